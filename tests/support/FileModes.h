#pragma once
#include <QString>

// The permission bits of files, where the system keeps them (not on Windows, whose files take
// their folder's access list).
namespace FileModes {

constexpr bool Available =
#ifdef Q_OS_WIN
    false;
#else
    true;
#endif
constexpr const char *Unavailable = "Windows keeps no permission bits: a file takes its folder's access list";

// The bits of the file (0600 for its owner alone), or -1 when it cannot be read.
int of(const QString &path);

// The umask of a user on a shared machine (022: new files readable by all) for one test.
class SharedUmask {
public:
    SharedUmask();
    ~SharedUmask();
    SharedUmask(const SharedUmask &) = delete;
    SharedUmask &operator=(const SharedUmask &) = delete;

private:
    int m_old = 0;
};

} // namespace FileModes
