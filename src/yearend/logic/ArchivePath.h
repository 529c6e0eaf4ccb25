#pragma once
#include <QString>

// Archive files are named after the current file: the ".mdb" that ends its file name, whatever
// its case, becomes the year followed by ".mdb". The folders on the way are never renamed; a
// file name that does not end in ".mdb" has no archive name: empty.
namespace ArchivePath {
QString of(const QString &currentFile, int year);
} // namespace ArchivePath
