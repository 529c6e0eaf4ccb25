#pragma once
#include "core/Messages.h"

#include <QCoreApplication>
#include <QString>
#include <exception>

namespace ui {

// Runs a handler body; a refusal of the database, a conversion or the settings is shown in
// the standard error box and the program keeps running. No exception crosses the event loop.
template <typename F>
bool guarded(Messages &messages, F &&body)
{
    try {
        body();
        return true;
    } catch (const std::exception &e) {
        messages.error(QString::fromUtf8(e.what()));
    } catch (...) {
        messages.error(QCoreApplication::translate("Guarded", "An unexpected error occurred."));
    }
    return false;
}

} // namespace ui
