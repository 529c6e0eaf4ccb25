#pragma once
#include <QHeaderView>
#include <QTableView>

namespace ui {

// Sizes a list's columns to their headings and its first rows, in the font the list is shown in:
// measuring every row of a long list is slow, and the first rows show what the column holds.
inline void fitColumns(QTableView *grid)
{
    grid->ensurePolished();
    grid->horizontalHeader()->setResizeContentsPrecision(200);
    grid->resizeColumnsToContents();
}

} // namespace ui
