#include "ui/ProgressWindow.h"

#include <QCoreApplication>

ProgressWindow::ProgressWindow(const QString &title, const QString &text, QWidget *parent)
    : QProgressDialog(text, QString(), 0, 0, parent)
{
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setCancelButton(nullptr);
    setAutoClose(false);
    setAutoReset(false);
    setMinimumWidth(360);
    // The toolkit would show the window by itself a few seconds after it is made, even over the
    // question that starts the work, and block that question; it is shown only when the work reports.
    reset();
    m_started.start();
}

void ProgressWindow::step(int done, int steps)
{
    setMaximum(steps);
    setValue(done);
    if (!isVisible())
        show();
    drawn();
}

void ProgressWindow::step(const QString &name)
{
    setLabelText(name + QStringLiteral("..."));
    if (!isVisible() && m_started.elapsed() >= MomentMs)
        show();
    if (isVisible())
        drawn();
}

void ProgressWindow::allowCancel()
{
    m_cancellable = true;
    setCancelButtonText(tr("Cancel"));
}

bool ProgressWindow::cancelledAt(qint64 done, qint64 steps)
{
    constexpr int DrawnEveryMs = 100;
    constexpr int Scale = 1000;
    if (m_started.elapsed() < MomentMs || (m_drawn.isValid() && m_drawn.elapsed() < DrawnEveryMs))
        return cancelled();
    m_drawn.start();
    step(steps > 0 ? int(done * Scale / steps) : 0, Scale);
    return cancelled();
}

// A window that can be cancelled takes the user's clicks and keys too: the window is modal, so
// they reach it alone.
void ProgressWindow::drawn()
{
    QCoreApplication::processEvents(m_cancellable ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}
