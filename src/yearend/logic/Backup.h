#pragma once
#include "core/StepReport.h"

#include <QString>

struct Session;

// A backup is a whole copy of the open database file under a name the user chose, or nothing:
// it is written beside that name, read back, and only then renamed over it. On a shared server it
// is the server's backup of the parish's rows (ServerBackup). Failures are FileErrors naming the
// file and the reason; the settings then stay as they were.
namespace Backup {

// Why no backup is made from here (on a shared server, the server's program for it is missing),
// before a name is asked; empty when one can be.
QString refusal(const Session &session);
// Copies and records "BackupDate" and "BackupFile"; gives the date recorded. The database file
// itself, one of its archives, or a file the program keeps beside them (and removes) is refused
// as the destination.
QString run(Session &session, const QString &destination, const StepReport &report);

} // namespace Backup

// Restoring puts a backup in the place of the current file, after keeping the current file as
// a safety copy beside it, and reopens on the restored data. On a shared server it puts the
// backup's rows of the open parish in the place of its current rows (ServerBackup).
namespace Restore {

// As Backup::refusal, for a restore.
QString refusal(const Session &session);
// Empty when the file is a sound database of this program and not one of the recorded archives
// (those are viewed, never restored); otherwise why it cannot be restored.
QString problem(const Session &session, const QString &backup);
// The confirmation: the backup's date, what it holds, and the years of the current data that
// the restore would take away.
QString question(const Session &session, const QString &backup);
// Where the current data is kept before a restore replaces it: named after the database file, or
// on a shared server after the backup restored, beside it.
QString safetyCopyName(const QString &current);
void run(Session &session, const QString &backup, const StepReport &report);

} // namespace Restore
