#pragma once
#include <QObject>

class QSocketNotifier;

// SIGTERM (a logout, a shutdown), SIGINT and SIGHUP end the program through its ordinary exit
// rather than at once: the handler only writes the signal's number into a pipe, and the event
// loop reads it and tells received(). One at a time per program.
// A write past a file-size limit fails like a write to a full disk instead of ending the program.
// On Windows it does nothing: a desktop program is sent none of these signals there, and the end
// of a session reaches it as a message of the window system, on which Qt ends the event loop.
class ExitSignals : public QObject {
    Q_OBJECT
public:
    explicit ExitSignals(QObject *parent = nullptr);
    ~ExitSignals() override;

    // The signal that asked the program to end; 0 when none did.
    static int received() { return s_received; }
    // Once the program has ended its own way, ends the process as the signal asked, so whoever
    // sent it sees it obeyed; does nothing when no signal came.
    static void endAsAsked();

signals:
    void exitRequested(int signal);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    static int s_received;
};
