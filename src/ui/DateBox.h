#pragma once
#include <QDateTime>
#include <QLineEdit>

class QCalendarWidget;

// The screens' date box: day first (dd/MM/yyyy, where a screen keeps the time of day, followed by
// it), typed freely and read strictly by FieldText, so a day that does not exist is refused rather
// than turned into another. One Tab leaves it; the arrow keys and typing reach the day, month and
// year (Up and Down step the part under the cursor); Alt+Down, F4 or the button opens a calendar.
// In a .ui file it is a QLineEdit promoted to DateBox (header "ui/DateBox.h").
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget *parent = nullptr);

    void setDate(const QDate &date);
    // The time of day is shown only when it is not midnight.
    void setMoment(const QDateTime &moment);
    // The day typed, spaces around it ignored; null while the text is not a date.
    QDate date() const;
    void showCalendar();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The text as typed: spaces before the date, the date, and what follows it (the time of day).
    struct Typed {
        int lead;
        QString datePart;
        QString rest;
    };
    Typed typed() const;
    // Moves the day, month or year under the cursor by one; the time of day stays.
    void step(int by);
    void calendarChose(const QDate &date);

    QCalendarWidget *m_calendar = nullptr;
};
