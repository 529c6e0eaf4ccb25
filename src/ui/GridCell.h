#pragma once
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

// Sizes the grid's columns to their contents and headings, in the font the grid is shown in.
inline void fitColumns(QTableWidget *grid)
{
    grid->ensurePolished();
    grid->resizeColumnsToContents();
}

} // namespace ui
