#include "data/DbFailure.h"
#include "data/Dialect.h"
#include "data/SafeCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>
#include <QCoreApplication>

namespace DbFailure {

namespace {

// The engine's result codes; the driver hands back the extended ones.
enum Code {
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADb = 26,
    IoErrorWrite = IoError | (3 << 8),
    ReadOnlyMoved = ReadOnly | (4 << 8),
    ReadOnlyDirectory = ReadOnly | (6 << 8),
};

bool folderWritable(const QString &path) { return QFileInfo(QFileInfo(path).absolutePath()).isWritable(); }

// The engine cannot write: the file itself, or the folder where its journal goes.
DbError::Kind cannotWrite(const QString &path)
{
    if (!QFileInfo::exists(path))
        return DbError::Kind::Gone;
    return folderWritable(path) && !QFileInfo(path).isWritable() ? DbError::Kind::ReadOnlyFile
                                                                 : DbError::Kind::ReadOnlyFolder;
}

} // namespace

DbError::Kind kind(const QSqlError &error, const QString &path)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    if (!ok)
        return DbError::Kind::Refused;
    switch (code) {
    case ReadOnlyMoved:
        return QFileInfo::exists(path) ? DbError::Kind::Replaced : DbError::Kind::Gone;
    case ReadOnlyDirectory:
        return DbError::Kind::ReadOnlyFolder;
    case IoErrorWrite:
        return QFileInfo::exists(path) ? DbError::Kind::NoRoom : DbError::Kind::Gone;
    }
    switch (code & 0xff) {
    case ReadOnly:
    case CantOpen: // the journal cannot be made
        return cannotWrite(path);
    case Full:
        return DbError::Kind::NoRoom;
    case IoError:
        return QFileInfo::exists(path) ? DbError::Kind::DiskFault : DbError::Kind::Gone;
    case Corrupt:
        return DbError::Kind::Damaged;
    case NotADb:
        return DbError::Kind::NotADatabase;
    case Busy:
    case Locked:
        return DbError::Kind::Locked;
    }
    return DbError::Kind::Refused;
}

QString message(DbError::Kind kind, const QString &path)
{
    const QString file = QDir::toNativeSeparators(SafeCopy::shownName(path));
    switch (kind) {
    case DbError::Kind::ReadOnlyFile:
        return QCoreApplication::translate("DbFailure", "The database file \"%1\" is read-only, so nothing can be stored in it. What you entered has not "
                   "been stored.\r\n\r\nAllow changes to the file (or ask whoever looks after this computer to), "
                   "then try again.").arg(file);
    case DbError::Kind::ReadOnlyFolder:
        return QCoreApplication::translate("DbFailure", "The folder of the database file \"%1\" does not allow changes, so nothing can be stored in the "
                   "file. What you entered has not been stored.\r\n\r\nAllow changes to the folder (or ask whoever "
                   "looks after this computer to), then try again.").arg(file);
    case DbError::Kind::NoRoom:
        return QCoreApplication::translate("DbFailure", "There is no room for the database file \"%1\" to grow: its disk is full, or takes no larger "
                   "file. What you entered has not been stored.\r\n\r\nMake room on the disk (remove files you no "
                   "longer need), then try again.").arg(file);
    case DbError::Kind::DiskFault:
        return QCoreApplication::translate("DbFailure", "The disk that holds the database file \"%1\" could not be read or written; it may have been "
                   "removed, or be failing. What you entered may not have been stored.\r\n\r\nCheck that the disk "
                   "is in place, then try again. If this keeps happening, restore your last backup to another "
                   "disk.").arg(file);
    case DbError::Kind::Gone:
        return QCoreApplication::translate("DbFailure", "The database file \"%1\" is no longer there: it was deleted or moved while Tithebook was using "
                   "it. What you entered has not been stored.\r\n\r\nClose Tithebook, put the file back (or restore "
                   "your last backup in its place), then start Tithebook again.").arg(file);
    case DbError::Kind::Replaced:
        return QCoreApplication::translate("DbFailure", "The database file \"%1\" was replaced by another file while Tithebook was using it. What you "
                   "entered has not been stored.\r\n\r\nClose Tithebook and start it again to work in the file that "
                   "is there now.").arg(file);
    case DbError::Kind::Damaged:
    case DbError::Kind::NotADatabase:
        return QCoreApplication::translate("DbFailure", "The database file \"%1\" is damaged, so Tithebook cannot use it safely.\r\n\r\nRestore your "
                   "last backup under File / Restore... (File / Configure shows the backup's name and date); the "
                   "damaged file is kept beside it as a safety copy.").arg(file);
    case DbError::Kind::Locked:
        return QCoreApplication::translate("DbFailure", "The database file \"%1\" is in use by another program, so this could not be done just now.\r\n\r\n"
                   "Close the other program (or the other copy of Tithebook), then try again.").arg(file);
    case DbError::Kind::NotOpen:
        return QCoreApplication::translate("DbFailure", "No database file is open. Choose the database file under File / Configure.");
    case DbError::Kind::NoPassword:
    case DbError::Kind::NoServer:
    case DbError::Kind::Changed:
    case DbError::Kind::Refused:
        break;
    }
    return QCoreApplication::translate("DbFailure", "Tithebook could not do this in the database file \"%1\"; nothing was changed by this step.\r\n\r\n"
               "If it happens again, note what you were doing and contact Quillmont Technical Support.").arg(file);
}

QString reason(DbError::Kind kind)
{
    switch (kind) {
    case DbError::Kind::ReadOnlyFile:
        return QCoreApplication::translate("DbFailure", "the file is read-only");
    case DbError::Kind::ReadOnlyFolder:
        return QCoreApplication::translate("DbFailure", "its folder does not allow changes");
    case DbError::Kind::NoRoom:
        return QCoreApplication::translate("DbFailure", "the disk is full, or takes no larger file");
    case DbError::Kind::DiskFault:
        return QCoreApplication::translate("DbFailure", "the disk could not be read or written");
    case DbError::Kind::Gone:
        return QCoreApplication::translate("DbFailure", "the file is no longer there");
    case DbError::Kind::Replaced:
        return QCoreApplication::translate("DbFailure", "the file was replaced by another");
    case DbError::Kind::Damaged:
    case DbError::Kind::NotADatabase:
        return QCoreApplication::translate("DbFailure", "it is damaged");
    case DbError::Kind::Locked:
        return QCoreApplication::translate("DbFailure", "it is in use by another program");
    case DbError::Kind::NotOpen:
        return QCoreApplication::translate("DbFailure", "no database file is open");
    case DbError::Kind::NoPassword:
        return QCoreApplication::translate("DbFailure", "the server asks for a password");
    case DbError::Kind::NoServer:
        return QCoreApplication::translate("DbFailure", "the server cannot be reached");
    case DbError::Kind::Changed:
        return QCoreApplication::translate("DbFailure", "someone else changed it first");
    case DbError::Kind::Refused:
        break;
    }
    return QCoreApplication::translate("DbFailure", "the database engine refused the work");
}

DbError from(const QSqlError &error, const QString &path, const QString &statement)
{
    qWarning().noquote() << "database:" << error.text().trimmed() << "| code" << error.nativeErrorCode() << "|"
                         << statement.simplified().left(200);
    const DbError::Kind k = kind(error, path);
    return DbError(message(k, path), k);
}

QString serverMessage(DbError::Kind kind, const QString &where)
{
    switch (kind) {
    case DbError::Kind::ReadOnlyFile:
        return QCoreApplication::translate("DbFailure", "Nothing can be stored in %1 just now: it is open to be looked at only. "
                   "What you entered has not been stored.").arg(where);
    case DbError::Kind::NoServer:
        return QCoreApplication::translate("DbFailure", "The server that keeps the books (%1) cannot be reached, or stopped "
                   "while Tithebook was working with it. What you entered may not have been stored: look for it "
                   "once the server is back.\r\n\r\nCheck the network (or ask whoever looks after the server), "
                   "then try again.").arg(where);
    case DbError::Kind::NoPassword:
        return QCoreApplication::translate("DbFailure", "The server that keeps the books (%1) refused the login: the "
                   "password is missing or wrong.\r\n\r\nStart Tithebook again and give the password, or ask whoever "
                   "looks after the server for the login.").arg(where);
    case DbError::Kind::Locked:
        return QCoreApplication::translate("DbFailure", "Someone else is working on the same rows of %1 just now, so this "
                   "could not be done; nothing was changed by this step.\r\n\r\nTry again in a moment.").arg(where);
    case DbError::Kind::NoRoom:
        return QCoreApplication::translate("DbFailure", "The server that keeps the books (%1) has no room left. What you "
                   "entered has not been stored.\r\n\r\nAsk whoever looks after the server to make room.").arg(where);
    case DbError::Kind::NotOpen:
        return QCoreApplication::translate("DbFailure", "The books are not open. Choose where they are under File / Configure.");
    default:
        break;
    }
    return QCoreApplication::translate("DbFailure", "Tithebook could not do this in %1; nothing was changed by this step."
               "\r\n\r\nIf it happens again, note what you were doing and contact Quillmont Technical Support.").arg(where);
}

DbError fromServer(const QSqlError &error, const QString &where, const QString &statement)
{
    // The server's own text can quote a row's values (its names): only its code and bare words go out.
    qWarning().noquote() << "database:" << Dialect::serverErrorForLog(error) << "|" << statement.simplified().left(200);
    const DbError::Kind k = Dialect::serverKind(error);
    return DbError(serverMessage(k, where), k);
}

} // namespace DbFailure
