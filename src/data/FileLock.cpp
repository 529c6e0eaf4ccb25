#include "data/FileLock.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif

namespace {

// The file itself, whatever link it was reached by.
QString canonical(const QString &path)
{
    const QFileInfo info(path);
    const QString c = info.canonicalFilePath();
    return c.isEmpty() ? info.absoluteFilePath() : c;
}

LockHolder holderIn(QLockFile &lock)
{
    LockHolder h;
    QString app;
    if (!lock.getLockInfo(&h.pid, &h.host, &app)) {
        h.host = QSysInfo::machineHostName();
        h.pid = 0;
        return h;
    }
    // Computer names do not count case: on Windows the lock carries "PARISH-PC" where the
    // system's host name is "parish-pc". This computer is named one way only.
    if (h.host.isEmpty() || h.host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0)
        h.host = QSysInfo::machineHostName();
    else
        h.lockFile = lock.fileName();
    return h;
}

#ifdef Q_OS_UNIX
constexpr int HeldElsewhere = -2;

// The file's own lock, on its inode; -1 when the file cannot be opened for it.
int lockInode(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return fd;
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? HeldElsewhere : -1;
}

// Which process holds the inode lock of path, as the system lists its locks; 0 when unknown.
qint64 inodeHolder(const QString &path)
{
#ifndef Q_OS_LINUX
    Q_UNUSED(path);
    return 0;
#else
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return 0;
    const QString exact = QStringLiteral("%1:%2:%3")
                              .arg(major(st.st_dev), 2, 16, QLatin1Char('0'))
                              .arg(minor(st.st_dev), 2, 16, QLatin1Char('0'))
                              .arg(quint64(st.st_ino));
    const QString inode = QStringLiteral(":%1").arg(quint64(st.st_ino));
    qint64 byInode = 0;
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QStringList f = QString::fromLatin1(line).simplified().split(' ');
        // "1: FLOCK ADVISORY WRITE <pid> <maj:min:inode> 0 EOF"; waiters carry "->".
        if (f.size() < 6 || f.at(1) != QLatin1String("FLOCK"))
            continue;
        if (f.at(5) == exact)
            return f.at(4).toLongLong();
        if (f.at(5).endsWith(inode))
            byInode = f.at(4).toLongLong();
    }
    return byInode;
#endif
}

bool sameInode(int fd, const QString &path)
{
    struct stat held {}, other {};
    return ::fstat(fd, &held) == 0 && ::stat(QFile::encodeName(path).constData(), &other) == 0 &&
           held.st_dev == other.st_dev && held.st_ino == other.st_ino;
}
#endif

} // namespace

QString LockHolder::describe() const
{
    if (pid <= 0)
        return QStringLiteral("another program");
    return QStringLiteral("another copy of Tithebook on the computer \"%1\" (process %2)").arg(host).arg(pid);
}

FileLock::FileLock() = default;

FileLock::~FileLock() { release(); }

QString FileLock::lockFileName(const QString &path) { return canonical(path) + QStringLiteral(".lock"); }

bool FileLock::holds(const QString &path) const
{
    if (m_file.isEmpty())
        return false;
    if (canonical(path) == m_file)
        return true;
#ifdef Q_OS_UNIX
    return m_fd >= 0 && sameInode(m_fd, path);
#else
    return false;
#endif
}

void FileLock::release()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
    m_fd = -1;
    m_lockFile.reset();
    m_file.clear();
}

LockHolder FileLock::take(const QString &path)
{
    if (holds(path))
        return {};
    const QString file = canonical(path);
    auto next = std::make_unique<QLockFile>(lockFileName(file));
    // A lock is never stale by age, only when it names no live process.
    next->setStaleLockTime(0);
    if (!next->tryLock(0)) {
        // A folder that takes no lock file takes no journal either: nothing can change the file.
        if (next->error() != QLockFile::LockFailedError)
            return {};
        // An empty or unreadable lock file names nobody: what a power cut right after taking
        // the lock leaves.
        qint64 pid = 0;
        QString host, app;
        if (next->getLockInfo(&pid, &host, &app) || !next->removeStaleLockFile() || !next->tryLock(0))
            return holderIn(*next);
    }
#ifdef Q_OS_UNIX
    const int fd = lockInode(file);
    if (fd == HeldElsewhere)
        return {QSysInfo::machineHostName(), inodeHolder(file), {}};
#else
    const int fd = -1;
#endif
    release();
    m_lockFile = std::move(next);
    m_file = file;
    m_fd = fd;
    return {};
}

LockHolder FileLock::holderOf(const QString &path) const
{
    if (holds(path))
        return {};
    const QString file = canonical(path);
    QLockFile probe(lockFileName(file));
    probe.setStaleLockTime(0);
    if (!probe.tryLock(0)) {
        if (probe.error() != QLockFile::LockFailedError)
            return {};
        qint64 pid = 0;
        QString host, app;
        // An unreadable lock is taken over when the file is opened.
        if (probe.getLockInfo(&pid, &host, &app))
            return holderIn(probe);
    }
    probe.unlock();
#ifdef Q_OS_UNIX
    const int fd = lockInode(file);
    if (fd == HeldElsewhere)
        return {QSysInfo::machineHostName(), inodeHolder(file), {}};
    if (fd >= 0)
        ::close(fd);
#endif
    return {};
}
