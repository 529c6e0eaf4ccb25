#include "InterruptCleanup.h"

#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstring>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace InterruptCleanup {

namespace {

constexpr std::size_t MaxPath = 4096;
char file[MaxPath];
char journal[MaxPath];
volatile std::sig_atomic_t armed = 0;

void removeFile(const char *path)
{
#ifdef Q_OS_UNIX
    ::unlink(path);
#else
    std::remove(path);
#endif
}

void say(const char *text)
{
#ifdef Q_OS_UNIX
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, text, std::strlen(text));
#else
    std::fputs(text, stderr);
#endif
}

// Only calls that are safe in a signal handler; then ends as the signal would have.
extern "C" void onSignal(int signal)
{
    if (armed) {
        removeFile(file);
        removeFile(journal);
        say("tithebook-setup: stopped; nothing was installed.\n");
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void copyInto(char *to, const QByteArray &from)
{
    const std::size_t n = std::min<std::size_t>(std::size_t(from.size()), MaxPath - 1);
    std::memcpy(to, from.constData(), n);
    to[n] = '\0';
}

} // namespace

void install()
{
    // On Windows the C runtime raises SIGINT for Ctrl+C and SIGBREAK for Ctrl+Break in the console.
    for (const int s : {SIGINT, SIGTERM
#ifdef SIGHUP
                        , SIGHUP
#endif
#ifdef SIGBREAK
                        , SIGBREAK
#endif
         })
        std::signal(s, onSignal);
}

void watch(const QString &building)
{
    armed = 0;
    if (building.isEmpty())
        return;
    copyInto(file, QFile::encodeName(building));
    copyInto(journal, QFile::encodeName(building + "-journal"));
    armed = 1;
}

} // namespace InterruptCleanup
