#pragma once
#include <QtGlobal>

// What the crash, full-disk and lost-file tests do, in each system's form, and what one system
// does not allow at all.

// Windows lets no program delete or rename a file that a program holds open, so a test that takes
// the open database file away cannot apply there.
constexpr bool OpenFilesMove =
#ifdef Q_OS_WIN
    false;
#else
    true;
#endif
constexpr const char *OpenFilesStay = "Windows lets no program delete or rename a database file while it is open";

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
