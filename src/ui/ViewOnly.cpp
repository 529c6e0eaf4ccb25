#include "ui/ViewOnly.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

void viewOnly(const QList<QWidget *> &widgets)
{
    for (QWidget *w : widgets) {
        if (auto *line = qobject_cast<QLineEdit *>(w))
            line->setReadOnly(true);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->setReadOnly(true);
        else if (auto *text = qobject_cast<QTextEdit *>(w))
            text->setReadOnly(true);
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            spin->setReadOnly(true);
        else if (auto *grid = qobject_cast<QAbstractItemView *>(w))
            grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        else
            w->setEnabled(false);
    }
}

} // namespace ui
