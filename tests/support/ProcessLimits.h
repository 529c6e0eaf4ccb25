#pragma once
#include <QtGlobal>

// What the crash and full-disk tests do to their own process, in each system's form.

// Ends this process at once, as a power cut or `kill -9` would: nothing of its own runs after.
[[noreturn]] void killThisProcess();

// Lowers the largest file this process may write, so the next write that grows a file past it
// fails as on a full disk; puts the old limit back when it goes.
class FileSizeLimit {
public:
    // Windows has no such limit for one process, and no other way to fill a disk for one test.
    static constexpr bool Available =
#ifdef Q_OS_WIN
        false;
#else
        true;
#endif
    static constexpr const char *Unavailable = "Windows has no file-size limit for one process to stand in for a full disk";

    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    quint64 m_old = 0;
};
