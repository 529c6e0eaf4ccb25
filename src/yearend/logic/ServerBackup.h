#pragma once
#include "core/StepReport.h"

#include <QList>
#include <QString>

struct Session;

// Backup and restore of the books on a shared server: the parish's rows, written by the server's
// pg_dump as the program's own login (so a parish's login takes exactly the rows it may see) and
// read back by pg_restore into the program's own statements, for the open parish alone, in one
// transaction. The backup file is never run: it is outside input.
namespace ServerBackup {

// Why a backup, or a restore, is not made from here: the server's program for it is missing, and
// the server's administrator keeps the backups. Empty when it can be made.
QString backupRefusal(const Session &session);
QString restoreRefusal(const Session &session);

// Writes the backup beside destination, as private as the books' files, reads it back and puts
// it in place. A FileError says why not; nothing under that name then changes.
void write(Session &session, const QString &destination, const StepReport &report);

// Empty when the file is a server backup of the books that holds the open parish's rows and
// nothing else than rows of the books; otherwise why it cannot be restored.
QString problem(const Session &session, const QString &backup);
// What the confirmation tells of the backup: what it holds for the open parish, and how many
// other parishes' books it holds besides (a backup made by the diocese's login), which are left out.
struct Summary {
    int parishioners = 0;
    int donations = 0;
    QList<int> years;
    int otherParishes = 0;
};
Summary summary(const Session &session, const QString &backup);
// Puts the open parish's rows of the backup in the place of its current rows, in one transaction,
// once the backup is found sound and the current books are written as a backup under safety: on
// any failure nothing has changed.
void restore(Session &session, const QString &backup, const QString &safety, const StepReport &report);

} // namespace ServerBackup
