#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

class QLockFile;

// Who holds a database file's lock, as far as can be told; nobody when host is empty.
struct LockHolder {
    QString host;
    qint64 pid = 0;
    // The lock file, named only when its holder runs on another computer: it cannot be told from
    // here whether that copy still runs, so removing the lock is left to the user.
    QString lockFile;

    bool isNobody() const { return host.isEmpty(); }
    // "another copy of Tithebook on the computer "x" (process n)".
    QString describe() const;
};

// One program per database file. The lock belongs to the file itself, whatever name it was
// reached by: a lock file beside its canonical path, which names the holder, and where the
// system has them, a lock on the file (its device and inode), which a hard link meets too.
// A lock that names no live process (its owner gone, or a power cut that left the lock file
// empty or unreadable) is stale and taken over.
class FileLock {
public:
    FileLock();
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Takes the lock of the file, giving it up on the file held before; nobody when it was taken
    // (also when the file's folder takes no lock file: nothing can change the file there then).
    // Otherwise who holds it, and the lock held before stays.
    LockHolder take(const QString &path);
    // Who holds the file's lock when it is not this one; takes nothing.
    LockHolder holderOf(const QString &path) const;
    bool holds(const QString &path) const;

    static QString lockFileName(const QString &path);

private:
    void release();

    std::unique_ptr<QLockFile> m_lockFile;
    QString m_file;
    int m_fd = -1;
};
