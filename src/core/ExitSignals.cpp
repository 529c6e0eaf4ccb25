#include "core/ExitSignals.h"

#include <QSocketNotifier>

#include <csignal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

int ExitSignals::s_received = 0;

namespace {

#ifdef Q_OS_UNIX
const int Handled[] = {SIGTERM, SIGINT, SIGHUP};
int pipeEnds[2] = {-1, -1};

extern "C" void onExitSignal(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const auto written = ::write(pipeEnds[1], &number, 1);
}
#endif

} // namespace

ExitSignals::ExitSignals(QObject *parent) : QObject(parent)
{
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
    if (::pipe(pipeEnds) != 0)
        return;
    for (const int end : pipeEnds)
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    // A signal that comes while the pipe is full is one more of the same request.
    ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ExitSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = onExitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int s : Handled)
        ::sigaction(s, &action, nullptr);
#endif
}

ExitSignals::~ExitSignals()
{
#ifdef Q_OS_UNIX
    if (!m_notifier)
        return;
    // A signal after this point ends the program at once, as it would without us.
    for (const int s : Handled)
        std::signal(s, SIG_DFL);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
#endif
}

void ExitSignals::readSignal()
{
#ifdef Q_OS_UNIX
    unsigned char number = 0;
    if (::read(pipeEnds[0], &number, 1) != 1)
        return;
    // The first request is the one obeyed; the exit it started is under way.
    if (s_received != 0)
        return;
    s_received = number;
    emit exitRequested(number);
#endif
}

void ExitSignals::endAsAsked()
{
#ifdef Q_OS_UNIX
    if (s_received == 0)
        return;
    std::signal(s_received, SIG_DFL);
    std::raise(s_received);
#endif
}
