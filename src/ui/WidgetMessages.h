#pragma once
#include "core/Messages.h"

#include <memory>

class QMessageBox;
class QWidget;

// Real message boxes, parented to whatever window is active.
class WidgetMessages : public Messages {
public:
    Answer show(const QString &title, const QString &text, Buttons buttons, Default byDefault) override;
    void error(const QString &text) override;

    // The box that show() runs, ready to be shown; the screenshot tool draws it without running it.
    static std::unique_ptr<QMessageBox> makeBox(const QString &title, const QString &text, Buttons buttons,
                                                Default byDefault, QWidget *parent);
};
