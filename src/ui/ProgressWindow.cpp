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
    setMinimumDuration(0);
    setMinimumWidth(360);
}

void ProgressWindow::step(int done, int steps)
{
    setMaximum(steps);
    setValue(done);
    if (!isVisible())
        show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
