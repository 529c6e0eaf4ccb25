#pragma once
#include <QHeaderView>
#include <algorithm>
#include <QScrollBar>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace ui {

// A read-only grid cell's item with its text placed as the column wants it.
inline QTableWidgetItem *cell(const QString &text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(align);
    return item;
}

// Makes the grid wide enough for its columns as their contents size them, so nothing is cut.
inline void fitWidth(QTableWidget *grid)
{
    grid->resizeColumnsToContents();
    int width = grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth() + 2;
    for (int c = 0; c < grid->columnCount(); ++c)
        width += grid->columnWidth(c);
    grid->setMinimumWidth(std::max(grid->minimumWidth(), width));
}

} // namespace ui
