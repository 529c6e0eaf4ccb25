#pragma once
#include <QString>

// Who may read a file: its permission bits, or on Windows its access list.
namespace FileModes {

constexpr bool Available =
#ifdef Q_OS_WIN
    false;
#else
    true;
#endif

// The bits of the file (0600 for its owner alone), or -1 when it cannot be read or, as on
// Windows, the system keeps none.
int of(const QString &path);

// The file for its owner alone (0600; on Windows a list of the user and the system alone).
void makePrivate(const QString &path);
// Everyone may read the file as well (0644; on Windows a list that also lets Everyone read).
void letOthersRead(const QString &path);
// Whether anyone but the owner (and, on Windows, the system and the administrators) may read it.
bool othersMayRead(const QString &path);
// Who may do what with the file, in a form two files can be compared in: the bits, or the list.
QString access(const QString &path);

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
