#include "ReadOnlyPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {
constexpr QFile::Permissions Writable = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
}

ReadOnlyPath::ReadOnlyPath(QString path) : m_path(std::move(path))
{
    QFile::setPermissions(m_path, QFile::permissions(m_path) & ~Writable);
#ifndef Q_OS_WIN
    if (geteuid() == 0)
        setImmutable(true);
#endif
}

ReadOnlyPath::~ReadOnlyPath()
{
    if (m_immutable)
        setImmutable(false);
    QFile::setPermissions(m_path, QFile::permissions(m_path) | QFile::WriteOwner);
}

void ReadOnlyPath::setImmutable(bool on)
{
#ifdef Q_OS_WIN
    // The read-only attribute binds every user there; a folder's is not a bar to writing.
    Q_UNUSED(on);
#else
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0)
            m_immutable = on;
    }
    ::close(fd);
#endif
}

bool ReadOnlyPath::made() const
{
    if (QFileInfo(m_path).isDir()) {
        QFile probe(QDir(m_path).filePath(".write-probe"));
        const bool wrote = probe.open(QIODevice::WriteOnly);
        if (wrote)
            probe.remove();
        return !wrote;
    }
    QFile f(m_path);
    return !f.open(QIODevice::ReadWrite | QIODevice::Append);
}
