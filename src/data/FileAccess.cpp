#include "data/FileAccess.h"
#include "data/FileError.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#endif

namespace FileAccess {

namespace {

#ifndef Q_OS_WIN
[[noreturn]] void fail(const QString &path, int error)
{
    throw FileError(QCoreApplication::translate("FileAccess", "The file \"%1\" could not be made as private as the database file: %2.")
                        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error))));
}

// The permission bits of the database file, set on the open file handle.
void copyPermissions(int handle, const QString &shownName, const QString &database)
{
    struct stat source {};
    if (database == OwnerOnly)
        source.st_mode = S_IRUSR | S_IWUSR;
    else if (::stat(QFile::encodeName(database).constData(), &source) != 0)
        fail(shownName, errno);
    if (::fchmod(handle, source.st_mode & 07777) == 0)
        return;
    const int error = errno;
    struct stat target {};
    // The owner may always change a file's permissions where the file system keeps them.
    const bool noPermissionsKept = (error == EPERM && ::fstat(handle, &target) == 0 && target.st_uid == ::geteuid()) ||
                                   error == ENOTSUP || error == EOPNOTSUPP;
    if (!noPermissionsKept)
        fail(shownName, error);
}
#endif

} // namespace

void likeDatabase(QFileDevice &file, const QString &database, const QString &shownName)
{
#ifdef Q_OS_WIN
    // A new file takes the access list of its folder; copying the database file's own list is
    // the Windows form still to be written here.
    Q_UNUSED(file);
    Q_UNUSED(database);
    Q_UNUSED(shownName);
#else
    copyPermissions(file.handle(), shownName.isEmpty() ? file.fileName() : shownName, database);
#endif
}

void createPrivate(const QString &path)
{
    QFile file(path);
    // Made with its permissions, so it is never readable by others, not even while empty.
    if (!file.open(QIODevice::NewOnly | QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw FileError(QCoreApplication::translate("FileAccess", "The file \"%1\" could not be created: %2.")
                            .arg(QDir::toNativeSeparators(path), file.errorString()));
}

} // namespace FileAccess
