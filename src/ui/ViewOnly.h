#pragma once
#include <QList>

class QWidget;

namespace ui {

// Shows what the boxes hold without taking a change: text boxes and grids read-only, so their
// text can still be read, selected and copied; ticks, choices, lists and buttons disabled.
// For a file that takes no changes (an archive, a read-only file).
void viewOnly(const QList<QWidget *> &widgets);

} // namespace ui
