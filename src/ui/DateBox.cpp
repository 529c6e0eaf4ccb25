#include "ui/DateBox.h"

#include "data/DateCodec.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QStyle>

DateBox::DateBox(QWidget *parent) : QLineEdit(parent)
{
    setPlaceholderText(tr("dd/mm/yyyy"));
    QAction *open = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    open->setToolTip(tr("Calendar (Alt+Down)"));
    connect(open, &QAction::triggered, this, &DateBox::showCalendar);
}

void DateBox::setDate(const QDate &date) { setText(DateCodec::display(date)); }

void DateBox::setMoment(const QDateTime &moment) { setText(DateCodec::displayMoment(moment)); }

DateBox::Typed DateBox::typed() const
{
    const QString t = text();
    qsizetype lead = 0;
    while (lead < t.size() && t[lead].isSpace())
        ++lead;
    const QString datePart = t.mid(lead).section(' ', 0, 0);
    return {int(lead), datePart, t.mid(lead + datePart.size())};
}

QDate DateBox::date() const { return DateCodec::parseDisplay(typed().datePart).value_or(QDate()); }

void DateBox::keyPressEvent(QKeyEvent *event)
{
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (event->key() == Qt::Key_F4 || (alt && event->key() == Qt::Key_Down)) {
        showCalendar();
        return;
    }
    if (!alt && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        step(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateBox::step(int by)
{
    const QDate day = date();
    if (!day.isValid())
        return;
    const Typed t = typed();
    // A part runs from just before its first digit to just after its last.
    const int cursor = cursorPosition() - t.lead;
    const int firstSlash = int(t.datePart.indexOf('/'));
    const int secondSlash = int(t.datePart.indexOf('/', firstSlash + 1));
    const int part = cursor <= firstSlash ? 0 : cursor <= secondSlash ? 1 : 2;
    const QDate moved = part == 0 ? day.addDays(by) : part == 1 ? day.addMonths(by) : day.addYears(by);
    setText(DateCodec::display(moved) + t.rest);
    // The cursor stays in the part it was in: dd/MM/yyyy puts the parts at fixed places.
    setCursorPosition(part == 0 ? 2 : part == 1 ? 5 : 10);
}

void DateBox::showCalendar()
{
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlag(Qt::Popup);
        m_calendar->setFirstDayOfWeek(Qt::Monday);
        connect(m_calendar, &QCalendarWidget::activated, this, &DateBox::calendarChose);
        connect(m_calendar, &QCalendarWidget::clicked, this, &DateBox::calendarChose);
    }
    const QDate day = date();
    m_calendar->setSelectedDate(day.isValid() ? day : QDate::currentDate());
    m_calendar->adjustSize();
    m_calendar->move(mapToGlobal(QPoint(0, height())));
    m_calendar->show();
    m_calendar->setFocus();
}

void DateBox::calendarChose(const QDate &date)
{
    m_calendar->hide();
    setText(DateCodec::display(date) + typed().rest);
    setFocus(Qt::PopupFocusReason);
}
