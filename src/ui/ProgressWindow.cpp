#include "ui/ProgressWindow.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

ProgressWindow::ProgressWindow(QWidget *parent, const QString &title) : m_dialog(std::make_unique<QDialog>(parent))
{
    m_dialog->setObjectName(QStringLiteral("ProgressWindow"));
    m_dialog->setWindowTitle(title);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    // Nothing to cancel: a step stopped halfway is what the operation guards against.
    m_dialog->setWindowFlags(m_dialog->windowFlags() & ~Qt::WindowCloseButtonHint);
    m_dialog->setMinimumWidth(380);
    auto *layout = new QVBoxLayout(m_dialog.get());
    m_step = new QLabel(m_dialog.get());
    m_step->setObjectName(QStringLiteral("StepLbl"));
    auto *bar = new QProgressBar(m_dialog.get());
    bar->setRange(0, 0); // steps of unknown length: a moving bar
    layout->addWidget(m_step);
    layout->addWidget(bar);
    m_started.start();
}

ProgressWindow::~ProgressWindow() = default;

bool ProgressWindow::isShown() const { return m_dialog->isVisible(); }

void ProgressWindow::step(const QString &name)
{
    m_step->setText(name + QStringLiteral("..."));
    if (!m_dialog->isVisible() && m_started.elapsed() >= ShowAfterMs)
        m_dialog->show();
    // The work runs on this thread: let the window paint, but take no input meanwhile.
    if (m_dialog->isVisible())
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
