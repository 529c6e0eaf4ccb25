#pragma once
#include "exchange/logic/CsvFile.h"

#include <QString>

struct Session;

// "Save as CSV..." on the list screens: asks where, then writes the list's lines there, as private
// as the database file. False when the user cancels.
namespace ListFile {

bool save(Session &session, const QString &suggestedName, const CsvFile::Table &table);

} // namespace ListFile
