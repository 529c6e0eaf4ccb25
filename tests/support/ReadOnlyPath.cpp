#include "ReadOnlyPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
constexpr QFile::Permissions Writable = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
}

ReadOnlyPath::ReadOnlyPath(QString path) : m_path(std::move(path))
{
    QFile::setPermissions(m_path, QFile::permissions(m_path) & ~Writable);
    if (geteuid() == 0)
        setImmutable(true);
}

ReadOnlyPath::~ReadOnlyPath()
{
    if (m_immutable)
        setImmutable(false);
    QFile::setPermissions(m_path, QFile::permissions(m_path) | QFile::WriteOwner);
}

void ReadOnlyPath::setImmutable(bool on)
{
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
