#pragma once
#include <QByteArray>
#include <QtGlobal>

// Which engine a test program's stores run on: the database file, or (TITHEBOOK_TEST_ENGINE=server,
// set by CTest for the second run of the same tests) a database of a private PostgreSQL cluster.
namespace TestEngine {

inline bool onServer() { return qgetenv("TITHEBOOK_TEST_ENGINE") == "server"; }

} // namespace TestEngine
