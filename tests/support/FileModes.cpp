#include "FileModes.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <aclapi.h>
#include <sddl.h>
#include <memory>
#include <stdexcept>
#else
#include <sys/stat.h>
#endif

namespace FileModes {

#ifdef Q_OS_WIN
namespace {

const wchar_t *native(const QString &path)
{
    static thread_local QString held;
    held = QDir::toNativeSeparators(path);
    return reinterpret_cast<const wchar_t *>(held.utf16());
}

QString userSid()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        throw std::runtime_error("the process's token cannot be read");
    alignas(TOKEN_USER) char buffer[256];
    DWORD size = 0;
    const bool got = GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size);
    CloseHandle(token);
    LPWSTR text = nullptr;
    if (!got || !ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer)->User.Sid, &text))
        throw std::runtime_error("the user's SID cannot be read");
    const QString sid = QString::fromWCharArray(text);
    LocalFree(text);
    return sid;
}

void setList(const QString &path, const QString &sddl)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(reinterpret_cast<LPCWSTR>(sddl.utf16()), SDDL_REVISION_1,
                                                              &descriptor, nullptr))
        throw std::runtime_error("bad access list");
    const bool set = SetFileSecurityW(native(path), DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
    if (!set)
        throw std::runtime_error("the access list cannot be set");
}

struct List {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    PACL dacl = nullptr;
    explicit List(const QString &path)
    {
        if (GetNamedSecurityInfoW(native(path), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl,
                                  nullptr, &descriptor) != ERROR_SUCCESS)
            descriptor = nullptr;
    }
    ~List() { LocalFree(descriptor); }
    List(const List &) = delete;
    List &operator=(const List &) = delete;
};

} // namespace

int of(const QString &path)
{
    Q_UNUSED(path);
    return -1;
}

void makePrivate(const QString &path) { setList(path, QStringLiteral("D:P(A;;FA;;;SY)(A;;FA;;;%1)").arg(userSid())); }

void letOthersRead(const QString &path)
{
    setList(path, QStringLiteral("D:P(A;;FA;;;SY)(A;;FA;;;%1)(A;;FR;;;WD)").arg(userSid()));
}

bool othersMayRead(const QString &path)
{
    const List list(path);
    if (!list.descriptor)
        return true;
    if (!list.dacl)
        return true; // no list: everyone may do anything
    PSID user = nullptr;
    ConvertStringSidToSidW(reinterpret_cast<LPCWSTR>(userSid().utf16()), &user);
    const std::unique_ptr<void, decltype(&LocalFree)> userOwned(user, &LocalFree);
    for (DWORD i = 0; i < list.dacl->AceCount; ++i) {
        void *ace = nullptr;
        if (!GetAce(list.dacl, i, &ace) || static_cast<ACE_HEADER *>(ace)->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        const auto allowed = static_cast<ACCESS_ALLOWED_ACE *>(ace);
        const PSID sid = &allowed->SidStart;
        const bool trusted = EqualSid(sid, user) || IsWellKnownSid(sid, WinLocalSystemSid) ||
                             IsWellKnownSid(sid, WinBuiltinAdministratorsSid);
        if (!trusted && (allowed->Mask & (FILE_READ_DATA | GENERIC_READ | GENERIC_ALL)))
            return true;
    }
    return false;
}

QString access(const QString &path)
{
    const List list(path);
    LPWSTR text = nullptr;
    if (!list.descriptor ||
        !ConvertSecurityDescriptorToStringSecurityDescriptorW(list.descriptor, SDDL_REVISION_1,
                                                              DACL_SECURITY_INFORMATION, &text, nullptr))
        return {};
    const QString sddl = QString::fromWCharArray(text);
    LocalFree(text);
    return sddl;
}

SharedUmask::SharedUmask() = default;
SharedUmask::~SharedUmask() = default;
#else
int of(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

void makePrivate(const QString &path) { QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner); }

void letOthersRead(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
}

bool othersMayRead(const QString &path) { return (of(path) & 044) != 0; }

QString access(const QString &path) { return QString::number(of(path), 8); }

SharedUmask::SharedUmask() : m_old(int(::umask(022))) {}
SharedUmask::~SharedUmask() { ::umask(mode_t(m_old)); }
#endif

} // namespace FileModes
