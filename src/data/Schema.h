#pragma once
#include "core/StepReport.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The database's schema as numbered steps, one per version, read from the program's schema
// file: a new file runs them all, a file of an older version the ones after its own.
namespace Schema {

// The version a file gets from this program.
constexpr int Version = 4;

// The statements of one step.
QStringList step(int version);
// Runs the steps up to the version given in one transaction, on the file or on an empty
// database of the server.
void create(const QSqlDatabase &db, int upToVersion = Version);

// The name the file is kept under before its upgrade: "<name> before upgrade.mdb" beside it.
QString keptBeforeUpgrade(const QString &path);
// Brings the file open on db from its version up to Version. A checked copy of the file is put
// beside it first, with the file's permissions; then every step runs in one transaction, so a
// stop at any moment leaves the file at its old version or the new one, whole. The steps are
// named to report as they start. Every failure is a DbError or a FileError naming the file.
void upgrade(const QSqlDatabase &db, const QString &path, int fromVersion, const StepReport &report = {});

} // namespace Schema
