#pragma once
#include <QString>

class QFileDevice;

// Files written from the database hold what it holds (names, addresses, RSI numbers), so each
// is as private as the database file: it takes that file's permissions the moment it is made,
// before a byte of the parish's data is in it.
namespace FileAccess {

// Stands for the database where it is no file (the books on a shared server): a file written from
// it is made readable and writable by its owner alone.
inline const QString OwnerOnly = QStringLiteral("\x01owner-only");

// Gives the open file the permissions of the file at database, or OwnerOnly's (on Windows its
// access list). A file system that keeps no permissions of its own (a memory stick's) decides them
// itself; any other failure is a FileError naming the file (as shownName, when it is written under
// a passing name).
void likeDatabase(QFileDevice &file, const QString &database, const QString &shownName = {});
// Opens a file that is written beside and renamed (a QSaveFile) so that, until it takes the
// database's permissions, its owner alone may open it: left to the process's umask, a new file
// would be readable by others from the start, and a reader who opened it then keeps it open.
bool openPrivately(QFileDevice &file);
// Makes a new, empty file that its owner alone can read and write; an existing file is refused
// with a FileError.
void createPrivate(const QString &path);

} // namespace FileAccess
