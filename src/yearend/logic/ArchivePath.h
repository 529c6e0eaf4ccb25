#pragma once
#include <QString>

// Archive files are named after the current file: every ".mdb", whatever its case, becomes the
// year followed by ".mdb". A path without ".mdb" has no archive name: empty.
namespace ArchivePath {
QString of(const QString &currentFile, int year);
} // namespace ArchivePath
