#include "ui/DateBox.h"

#include <QTest>

// Up and Down step the part of the date the cursor stands in or beside: a cursor just after a
// part's last digit still counts as in that part, not in the next.
class TestDateBox : public QObject {
    Q_OBJECT

private slots:
    void arrowsStepThePartUnderTheCursor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stepped");
        QTest::addColumn<int>("cursorAfter");

        const QString day = "16/06/2026", month = "15/07/2026", year = "15/06/2027";
        const QStringList parts = {day, day, day, month, month, month, year, year, year, year, year};
        // Every place in "15/06/2026": before, inside and after each part, and on both sides of each slash.
        for (int cursor = 0; cursor <= 10; ++cursor) {
            const int part = cursor <= 2 ? 0 : cursor <= 5 ? 1 : 2;
            QTest::addRow("Up at %d", cursor) << "15/06/2026" << cursor << int(Qt::Key_Up) << parts[cursor]
                                              << (part == 0 ? 2 : part == 1 ? 5 : 10);
        }
        QTest::newRow("Down at the end of the day") << "15/06/2026" << 2 << int(Qt::Key_Down) << "14/06/2026" << 2;
        QTest::newRow("Down at the end of the month") << "15/06/2026" << 5 << int(Qt::Key_Down) << "15/05/2026" << 5;
        QTest::newRow("Down at the start of the year") << "15/06/2026" << 6 << int(Qt::Key_Down) << "15/06/2025" << 10;
        QTest::newRow("the day runs over the month end") << "30/06/2026" << 0 << int(Qt::Key_Up) << "01/07/2026" << 2;
        // Short forms are read as typed and written out in full.
        QTest::newRow("short form, end of the day") << "5/6/2026" << 1 << int(Qt::Key_Up) << "06/06/2026" << 2;
        QTest::newRow("short form, end of the month") << "5/6/2026" << 3 << int(Qt::Key_Up) << "05/07/2026" << 5;
        QTest::newRow("short form, start of the year") << "5/6/2026" << 4 << int(Qt::Key_Up) << "05/06/2027" << 10;
        // A space typed before the date counts for nothing; the time of day stays as it was.
        QTest::newRow("space in front, end of the day") << " 15/06/2026" << 3 << int(Qt::Key_Up) << day << 2;
        QTest::newRow("space in front, end of the month") << " 15/06/2026" << 6 << int(Qt::Key_Up) << month << 5;
        QTest::newRow("time of day kept") << "15/06/2026 18:30" << 5 << int(Qt::Key_Up) << "15/07/2026 18:30" << 5;
        QTest::newRow("not a date: nothing moves") << "31/02/2026" << 0 << int(Qt::Key_Up) << "31/02/2026" << 0;
    }

    void arrowsStepThePartUnderTheCursor()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, key);
        QFETCH(QString, stepped);
        QFETCH(int, cursorAfter);

        DateBox box;
        box.setText(text);
        box.setCursorPosition(cursor);
        QTest::keyClick(&box, Qt::Key(key));
        QCOMPARE(box.text(), stepped);
        QCOMPARE(box.cursorPosition(), cursorAfter);
    }

    void dateIsReadWithoutTheSpacesAround_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("as shown") << "20/12/2026" << QDate(2026, 12, 20);
        QTest::newRow("space in front") << " 20/12/2026" << QDate(2026, 12, 20);
        QTest::newRow("spaces around") << "  20/12/2026  " << QDate(2026, 12, 20);
        QTest::newRow("with a time of day") << " 20/12/2026 18:30" << QDate(2026, 12, 20);
        QTest::newRow("no such day") << "31/02/2026" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }

    void dateIsReadWithoutTheSpacesAround()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        DateBox box;
        box.setText(text);
        QCOMPARE(box.date(), date);
    }
};

QTEST_MAIN(TestDateBox)
#include "tst_datebox.moc"
