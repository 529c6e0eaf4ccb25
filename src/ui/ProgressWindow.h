#pragma once
#include "core/StepReport.h"

#include <QElapsedTimer>
#include <QProgressDialog>

// A bar for long work that runs on this thread: the work reports its steps and the window is
// drawn as they come, since the event loop gets no other turn. It has no cancel button unless
// allowCancel() gives it one.
class ProgressWindow : public QProgressDialog {
    Q_OBJECT
public:
    ProgressWindow(const QString &title, const QString &text, QWidget *parent);

    // Shows the window at the first step.
    void step(int done, int steps);
    // Shows the step's name, once the work has taken longer than a moment: quick work never
    // flashes a window.
    void step(const QString &name);
    // A Cancel button (and Escape): the work asks cancelled() between its steps.
    void allowCancel();
    bool cancelled() const { return wasCanceled(); }
    // For work of very many small steps, told as often as it likes: the window shows once the
    // work has taken longer than a moment and is drawn (and its Cancel seen) a few times a second.
    // True when the user has cancelled.
    bool cancelledAt(qint64 done, qint64 steps);
    // What a long operation of the core is given to name its steps.
    StepReport reporter() { return [this](const QString &name) { step(name); }; }

    static constexpr int MomentMs = 400;

private:
    void drawn();
    QElapsedTimer m_started;
    QElapsedTimer m_drawn;
    bool m_cancellable = false;
};
