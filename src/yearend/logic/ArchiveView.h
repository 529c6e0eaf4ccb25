#pragma once
#include "data/TBDataMod.h"

struct Session;

// Switching the whole program to an archive and back. An archive is opened by its path,
// read-only; the data source keeps naming the current file, so a program that stops while an
// archive is in use starts again on the current data.
namespace ArchiveView {

// Moves to the archive of the year, told how far the archive's check has come. A missing or
// unsound file is refused with a DbError that says why, and the program stays on the file it
// was on.
void useArchive(Session &session, int year, const TTBDataMod::CheckProgress &progress = {});
// Back to the current file; nothing when no archive is in use.
void ArchiveResetToCurrentData(Session &session);

} // namespace ArchiveView
