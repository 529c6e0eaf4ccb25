#include "ui/LeaveCheck.h"

#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QWidget>

bool LeaveCheck::s_quiet = false;

namespace {
bool movesOn(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason
           || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}
} // namespace

LeaveCheck::LeaveCheck(QWidget *box, std::function<bool()> check) : QObject(box), m_check(std::move(check))
{
    box->installEventFilter(this);
}

void LeaveCheck::install(QWidget *box, std::function<bool()> check) { new LeaveCheck(box, std::move(check)); }

bool LeaveCheck::passes(QWidget *box)
{
    const auto *own = box ? box->findChild<LeaveCheck *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return !own || own->m_check();
}

bool LeaveCheck::moveFocus(QWidget *from, QWidget *target)
{
    if (from != target && !passes(from)) {
        focusQuietly(from);
        return false;
    }
    focusQuietly(target);
    return true;
}

void LeaveCheck::focusQuietly(QWidget *box)
{
    const QScopedValueRollback quiet(s_quiet, true);
    box->setFocus();
}

bool LeaveCheck::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && !s_quiet
        && movesOn(static_cast<QFocusEvent *>(event)->reason()) && !m_check())
        focusQuietly(static_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}
