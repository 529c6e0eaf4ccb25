#pragma once
#include "core/StepReport.h"

#include <QString>

// Byte copies of the files that hold the parish's history: written beside the final name,
// flushed to the disk, checked, and only then renamed into place. Every failure is a FileError.
namespace SafeCopy {

// The name a copy is written under before it is put in place: beside the final name, so the
// rename stays on one disk, and the same each time, so an interrupted copy is replaced.
QString besideName(const QString &finalName);
// The name the user knows a file by: for a copy written beside its final name, that final name.
QString shownName(const QString &path);

// Copies from to to (created, or emptied when it exists), which takes the permissions of the
// database file named, and flushes it to the disk. A short write (a full disk) is a failure; the
// step is named again as the copy goes.
void copy(const QString &from, const QString &to, const QString &database, const QString &step,
          const StepReport &report);
// Both files hold the same bytes.
bool sameBytes(const QString &a, const QString &b);
// Flushes a file written by another hand (the database engine) to the disk.
void sync(const QString &path);
// Gives the file a second name beside it: a hard link where the file system has them, else a
// copy flushed to the disk.
void secondName(const QString &file, const QString &name);
// Renames the copy over the final name and flushes the folder, so the new name outlives a power cut.
void putInPlace(const QString &copy, const QString &finalName);
// Removes what an interrupted or refused copy left beside the final name.
void discard(const QString &copy);
// Both names lead to one file.
bool sameFile(const QString &a, const QString &b);

} // namespace SafeCopy
