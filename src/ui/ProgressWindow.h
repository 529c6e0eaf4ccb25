#pragma once
#include <QProgressDialog>

// A bar for long work that runs on this thread: the work reports its steps and the window is
// drawn as they come, since the event loop gets no other turn. It has no cancel button.
class ProgressWindow : public QProgressDialog {
    Q_OBJECT
public:
    ProgressWindow(const QString &title, const QString &text, QWidget *parent);

    // Shows the window at the first step.
    void step(int done, int steps);
};
