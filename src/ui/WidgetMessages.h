#pragma once
#include "core/Messages.h"

// Real message boxes, parented to whatever window is active.
class WidgetMessages : public Messages {
public:
    Answer show(const QString &title, const QString &text, Buttons buttons) override;
    void error(const QString &text) override;
};
