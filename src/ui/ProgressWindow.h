#pragma once
#include "core/StepReport.h"

#include <QElapsedTimer>
#include <memory>

class QDialog;
class QLabel;
class QWidget;

// Shows the step a long operation is at, once it has taken longer than a moment; a quick one
// never flashes a window. Lives for one operation; reporter() is what the operation is given.
class ProgressWindow {
public:
    ProgressWindow(QWidget *parent, const QString &title);
    ~ProgressWindow();

    void step(const QString &name);
    StepReport reporter() { return [this](const QString &name) { step(name); }; }
    bool isShown() const;

    static constexpr int ShowAfterMs = 400;

private:
    std::unique_ptr<QDialog> m_dialog;
    QLabel *m_step = nullptr;
    QElapsedTimer m_started;
};
