#include "data/FileAccess.h"
#include "data/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <aclapi.h>
#include <cstring>
#include <io.h>
#include <memory>
#include <vector>
#else
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FileAccess {

namespace {

[[noreturn]] void fail(const QString &path, int error)
{
    throw FileError(QCoreApplication::translate("FileAccess", "The file \"%1\" could not be made as private as the database file: %2.")
                        .arg(QDir::toNativeSeparators(path), qt_error_string(error)));
}

#ifdef Q_OS_WIN
// The database file's access list made the open file's own: what the database inherits from its
// folder is written out, and the written file inherits nothing from its own folder.
void copyAccessList(HANDLE handle, const QString &shownName, const QString &database)
{
    DWORD volumeFlags = 0;
    if (!GetVolumeInformationByHandleW(handle, nullptr, 0, nullptr, nullptr, &volumeFlags, nullptr, 0))
        fail(shownName, int(GetLastError()));
    if (!(volumeFlags & FILE_PERSISTENT_ACLS))
        return; // a memory stick's file system keeps no access list
    PACL source = nullptr;
    PSECURITY_DESCRIPTOR sourceDescriptor = nullptr;
    const DWORD got = GetNamedSecurityInfoW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(database).utf16()),
                                            SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &source,
                                            nullptr, &sourceDescriptor);
    if (got != ERROR_SUCCESS)
        fail(shownName, int(got));
    const std::unique_ptr<void, decltype(&LocalFree)> sourceOwned(sourceDescriptor, &LocalFree);
    if (!source)
        return; // nor does the database's: there is no list to follow
    ACL_SIZE_INFORMATION size {};
    if (!GetAclInformation(source, &size, sizeof size, AclSizeInformation))
        fail(shownName, int(GetLastError()));
    std::vector<DWORD> copy((size.AclBytesInUse + sizeof(DWORD) - 1) / sizeof(DWORD));
    std::memcpy(copy.data(), source, size.AclBytesInUse);
    const auto list = reinterpret_cast<PACL>(copy.data());
    list->AclSize = WORD(copy.size() * sizeof(DWORD));
    for (DWORD i = 0; i < size.AceCount; ++i) {
        void *ace = nullptr;
        if (GetAce(list, i, &ace))
            static_cast<ACE_HEADER *>(ace)->AceFlags &= ~INHERITED_ACE;
    }
    SECURITY_DESCRIPTOR descriptor {};
    if (!InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorDacl(&descriptor, TRUE, list, FALSE) ||
        !SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
        fail(shownName, int(GetLastError()));
    // Set by the open file's own name, as Qt's handle may not change the list. While the handle is
    // open nobody may rename or delete the file, so the name is this file's; a QSaveFile's file
    // cannot even be opened by another, and a plain file is made for its owner alone.
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(handle, name.data(), DWORD(name.size()), FILE_NAME_NORMALIZED);
        if (length == 0)
            fail(shownName, int(GetLastError()));
        if (length < name.size())
            break;
        name.resize(length + 1);
    }
    if (!SetFileSecurityW(name.data(), DACL_SECURITY_INFORMATION, &descriptor))
        fail(shownName, int(GetLastError()));
}
#else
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
    const QString name = shownName.isEmpty() ? file.fileName() : shownName;
#ifdef Q_OS_WIN
    // With no file to copy from, the new file keeps the access list its folder gives it.
    if (database == OwnerOnly)
        return;
    copyAccessList(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())), name, database);
#else
    copyPermissions(file.handle(), name, database);
#endif
}

bool openPrivately(QFileDevice &file)
{
#ifdef Q_OS_WIN
    // The temporary file of a QSaveFile is opened unshared: nobody else can open it meanwhile.
    return file.open(QIODevice::WriteOnly);
#else
    const mode_t before = ::umask(S_IRWXG | S_IRWXO);
    const bool opened = file.open(QIODevice::WriteOnly);
    ::umask(before);
    return opened;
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
