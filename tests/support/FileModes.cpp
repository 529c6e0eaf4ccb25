#include "FileModes.h"

#include <QFile>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace FileModes {

int of(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return -1;
#else
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
#endif
}

#ifdef Q_OS_WIN
SharedUmask::SharedUmask() = default;
SharedUmask::~SharedUmask() = default;
#else
SharedUmask::SharedUmask() : m_old(int(::umask(022))) {}
SharedUmask::~SharedUmask() { ::umask(mode_t(m_old)); }
#endif

} // namespace FileModes
