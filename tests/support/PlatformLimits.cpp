#include "PlatformLimits.h"

#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

void killThisProcess()
{
#ifdef Q_OS_WIN
    // The exit code QProcess::kill() gives, which QProcess reads as a crash.
    ::TerminateProcess(::GetCurrentProcess(), 0xf291);
#else
    ::kill(::getpid(), SIGKILL);
#endif
    std::abort();
}

#ifdef Q_OS_WIN
FileSizeLimit::FileSizeLimit(qint64) {}
FileSizeLimit::~FileSizeLimit() {}
#else
FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    m_old = old.rlim_cur;
    // A write past the limit then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit lowered{rlim_t(bytes), old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit now{};
    getrlimit(RLIMIT_FSIZE, &now);
    const rlimit restored{rlim_t(m_old), now.rlim_max};
    setrlimit(RLIMIT_FSIZE, &restored);
    std::signal(SIGXFSZ, SIG_DFL);
}
#endif
