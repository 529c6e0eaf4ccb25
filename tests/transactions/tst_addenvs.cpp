#include "PgCluster.h"
#include "PlatformLimits.h"
#include "TestEngine.h"
#include "TestEnv.h"
#include "Widgets.h"
#include "MoneyText.h"
#include "ReadOnlyPath.h"
#include "RecordingChooser.h"

#include "data/DateCodec.h"
#include "data/Sql.h"
#include "transactions/TBAddEnvs.h"
#include "transactions/TBCxEnv.h"
#include "ui/DateBox.h"
#include "ui/HelpPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

const QString NoMatch = "No envelope matching this number.";
const QString CommaMsg = "'%1' is not a valid amount: type it without a comma, with a point before the cents, as in 1000.00";

struct Stored {
    int parishId;
    int fundId;
    int envNo;
    QString dateStamp;
    double amount;
    bool operator==(const Stored &) const = default;
};

QDebug operator<<(QDebug d, const Stored &s)
{
    return d << s.parishId << s.fundId << s.envNo << s.dateStamp << s.amount;
}

// The donations stored after the fixture's own, their dates in the form the file keeps.
QList<Stored> added(TestEnv &env)
{
    Sql q(env.data.db(), "SELECT ParishID, FundID, EnvNo, DateStamp, Amount FROM Donations"
                         " WHERE DonationID > 11 ORDER BY DonationID");
    q.exec();
    QList<Stored> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(),
                     DateCodec::toDb(DateCodec::fromDb(q.value(3))), q.value(4).toDouble()});
    return rows;
}

void chooseFund(TTBAddEnvs &w, const QString &name)
{
    auto *combo = child<QComboBox>(w, "FundsCombo");
    combo->setCurrentIndex(combo->findText(name));
}

// Puts the cursor in the envelope box, as a click on it would.
void startAtEnvelope(TTBAddEnvs &w) { child<QLineEdit>(w, "EnvNoEdit")->setFocus(Qt::MouseFocusReason); }

QString owner(TTBAddEnvs &w)
{
    return QStringList{child<QLabel>(w, "DBText1")->text(), child<QLabel>(w, "DBText2")->text(),
                       child<QLabel>(w, "DBText3")->text()}
        .join('|');
}

} // namespace

class TestAddEnvs : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheFundsOfTheYearAndToday()
    {
        TestEnv env;
        TTBAddEnvs w(env.session);
        auto *combo = child<QComboBox>(w, "FundsCombo");
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        // Parish 1, this year only; the deleted "Roof Appeal" is offered too.
        QCOMPARE(names, QStringList({"Christmas Dues", "Diocesan Collection", "Roof Appeal", "Weekly Offertory"}));
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->placeholderText(), QString("<Select fund>"));
        QCOMPARE(child<DateBox>(w, "EnvelopeDatePicker")->date(), QDate::currentDate());
        QCOMPARE(w.selectedFundId(), 0);

        w.helpPanel()->moreHelpButton()->click();
        QCOMPARE(env.help.topics, QStringList{"TBAddEnvs"});
    }

    void helpPanelByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Minimal") << int(Session::Minimal) << false;
        QTest::newRow("Basic") << int(Session::Basic) << true;
        QTest::newRow("Verbose") << int(Session::Verbose) << true;
    }

    void helpPanelByLevel()
    {
        QFETCH(int, level);
        QFETCH(bool, shown);
        TestEnv env;
        env.session.HelpLevel = level;
        TTBAddEnvs w(env.session);
        w.show();
        QCOMPARE(w.helpPanel()->isVisible(), shown);
        QVERIFY(w.helpPanel()->helpText().startsWith("Select the fund into which the \nenvelopes will be added."));
    }

    void keyboardLoopStoresEachEnvelope()
    {
        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        chooseFund(w, "Roof Appeal");
        child<DateBox>(w, "EnvelopeDatePicker")->setDate(QDate(Fixture::Year, 3, 8));
        startAtEnvelope(w);

        type("1\t");
        QCOMPARE(owner(w), QString("Seán|Ó Briain|12 Main Street"));
        type("10\n2\t5.50\n3\t1.49\n");

        const QString day = QString("%1-03-08 00:00:00").arg(Fixture::Year);
        QCOMPARE(added(env), (QList<Stored>{{Fixture::Parish, Fixture::FundRetired, 1, day, 10.0},
                                            {Fixture::Parish, Fixture::FundRetired, 2, day, 5.5},
                                            {Fixture::Parish, Fixture::FundRetired, 3, day, 1.49}}));
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "EnvNoEdit"));
        QVERIFY(child<QLineEdit>(w, "EnvNoEdit")->text().isEmpty());
        QVERIFY(child<QLineEdit>(w, "AmountDBEdit")->text().isEmpty());
        QCOMPARE(owner(w), QString("||"));

        // Typed but not added: dropped on closing, and closing looks nothing up.
        type("999");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(added(env).size(), 3);
        QVERIFY(env.messages.shown().isEmpty());
    }

    void amountRule_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("stored"); // 0: refused

        QTest::newRow("half a euro rounds to nothing") << "0.50" << 0.0;
        QTest::newRow("just over half a euro") << "0.51" << 0.51;
        QTest::newRow("kept as typed, not rounded") << "1.49" << 1.49;
        QTest::newRow("one and a half rounds to two") << "1.50" << 1.5;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("negative") << "-5" << 0.0;
    }

    void amountRule()
    {
        QFETCH(QString, amount);
        QFETCH(double, stored);

        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        chooseFund(w, "Weekly Offertory");
        startAtEnvelope(w);
        if (stored == 0)
            env.messages.answer(Messages::Answer::Ok);
        type("2\t" + amount + "\n");

        if (stored == 0) {
            QCOMPARE(env.messages.last().title, QString("Error!"));
            QCOMPARE(env.messages.last().text, QString("No amount specified."));
            QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "AmountDBEdit"));
            QVERIFY(added(env).isEmpty());
        } else {
            QVERIFY(env.messages.shown().isEmpty());
            QCOMPARE(added(env).size(), 1);
            QCOMPARE(added(env).constFirst().amount, stored);
        }
    }

    void ownerLookUp_data()
    {
        QTest::addColumn<QString>("envNo");
        QTest::addColumn<QString>("shown");  // owner texts after leaving the box
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("storedAs");

        QTest::newRow("active parishioner") << "2" << "Áine|O'Connor|3 Ballinacurra Road" << false << 2;
        QTest::newRow("removed parishioner") << "3" << "Patrick|Murphy|The Old Mill" << false << 3;
        QTest::newRow("another parish's envelope") << "5" << "||" << true << 5;
        QTest::newRow("unknown number") << "999" << "||" << true << 999;
        QTest::newRow("zero") << "0" << "||" << false << 0;
        QTest::newRow("negative") << "-7" << "||" << false << -7;
        QTest::newRow("empty") << "" << "||" << false << 0;
    }

    void ownerLookUp()
    {
        QFETCH(QString, envNo);
        QFETCH(QString, shown);
        QFETCH(bool, warned);
        QFETCH(int, storedAs);

        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        chooseFund(w, "Weekly Offertory");
        startAtEnvelope(w);
        if (warned)
            env.messages.answer(Messages::Answer::Ok);
        type(envNo + "\t");

        QCOMPARE(owner(w), shown);
        QCOMPARE(env.messages.shown().size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(env.messages.last().title, QString("Error!"));
            QCOMPARE(env.messages.last().text, NoMatch);
        }
        // A warning only: the focus moves on and the envelope is stored as typed.
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "AmountDBEdit"));
        type("4\n");
        QCOMPARE(added(env).size(), 1);
        QCOMPARE(added(env).constFirst().envNo, storedAs);
    }

    void enterInTheEnvelopeBoxLooksUpOnceAndAdds()
    {
        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        chooseFund(w, "Weekly Offertory");
        child<QLineEdit>(w, "AmountDBEdit")->setFocus(Qt::MouseFocusReason);
        type("5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        env.messages.answer(Messages::Answer::Ok);
        type("999\n");

        QCOMPARE(env.messages.shown().size(), 1);
        QCOMPARE(env.messages.last().text, NoMatch);
        QCOMPARE(added(env).size(), 1);
        QCOMPARE(std::pair(added(env)[0].envNo, added(env)[0].amount), std::pair(999, 5.0));
    }

    void ownerDisplayFollowsTheSetting_data()
    {
        QTest::addColumn<QString>("setting"); // "-": absent
        QTest::addColumn<bool>("shown");

        QTest::newRow("absent") << "-" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("Show") << "Show" << true;
        QTest::newRow("Hide") << "Hide" << false;
        QTest::newRow("show in lower case") << "show" << false;
        QTest::newRow("other text") << "Anonymous" << false;
    }

    void ownerDisplayFollowsTheSetting()
    {
        QFETCH(QString, setting);
        QFETCH(bool, shown);

        TestEnv env;
        if (setting != "-")
            env.settings.setEnvelopeOwner(setting);
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        startAtEnvelope(w);
        type("1\t");
        for (const char *name : {"DBText1", "DBText2", "DBText3"})
            QCOMPARE(child<QLabel>(w, name)->isVisible(), shown);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("fund");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("box");      // where the focus stays
        QTest::addColumn<QString>("title");    // empty: the standard error box
        QTest::addColumn<QString>("message");

        QTest::newRow("no fund chosen") << "" << "1\t10\n" << "FundsCombo" << "Error!"
                                        << "Select a fund before adding envelope information.";
        QTest::newRow("letters for an envelope") << "Weekly Offertory" << "1a\t" << "EnvNoEdit" << ""
                                                 << "'1a' is not a valid envelope number.";
        QTest::newRow("envelope with decimals") << "Weekly Offertory" << "1.5\t" << "EnvNoEdit" << ""
                                                << "'1.5' is not a valid envelope number.";
        QTest::newRow("letters for an amount") << "Weekly Offertory" << "1\tten\n" << "AmountDBEdit" << ""
                                               << "'ten' is not a valid floating point value";
        // Cents or thousands: a comma is not guessed at.
        QTest::newRow("comma in an amount") << "Weekly Offertory" << "1\t1,000\n" << "AmountDBEdit" << ""
                                            << CommaMsg.arg("1,000");
        QTest::newRow("decimal comma") << "Weekly Offertory" << "1\t2,50\t" << "AmountDBEdit" << ""
                                       << CommaMsg.arg("2,50");
    }

    void refusals()
    {
        QFETCH(QString, fund);
        QFETCH(QString, keys);
        QFETCH(QString, box);
        QFETCH(QString, title);
        QFETCH(QString, message);

        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        if (!fund.isEmpty())
            chooseFund(w, fund);
        startAtEnvelope(w);
        env.messages.answer(Messages::Answer::Ok);
        type(keys);

        QCOMPARE(env.messages.shown().size(), 1);
        QCOMPARE(env.messages.last().isError, title.isEmpty());
        QCOMPARE(env.messages.last().title, title);
        QCOMPARE(env.messages.last().text, message);
        QCOMPARE(QApplication::focusWidget()->objectName(), box);
        QVERIFY(added(env).isEmpty());
    }

    // A file (or the server) that refuses the write: the user reads why, and the envelope stays in
    // the boxes to be added again once the file is mended.
    void writeFailureKeepsTheEntry_data()
    {
        QTest::addColumn<bool>("readOnly"); // otherwise deleted while the screen is open
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("serverStops"); // the books on the server, which stops before the amount is stored
        // A file read-only from the start opens the screen view-only (archiveTakesNoEnvelope).
        QTest::newRow("file deleted") << false << "is no longer there" << false;
        QTest::newRow("server stopped") << false << "stopped while Tithebook was working with it" << true;
    }

    void writeFailureKeepsTheEntry()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, said);
        QFETCH(bool, serverStops);
        if (serverStops != TestEngine::onServer())
            QSKIP(serverStops ? "the books are in the file: no server to stop" : "the books are on the server: no file to delete");
        if (!serverStops && !readOnly && !OpenFilesMove)
            QSKIP(OpenFilesStay);
        TestEnv env;
        std::unique_ptr<ReadOnlyPath> locked;
        if (readOnly) {
            env.data.close();
            locked = std::make_unique<ReadOnlyPath>(env.dbPath);
            if (!locked->made())
                QSKIP("this machine lets the test write to a read-only file");
            env.data.open();
        }
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        chooseFund(w, "Weekly Offertory");
        if (!readOnly && !serverStops)
            QVERIFY(QFile::remove(env.dbPath));
        startAtEnvelope(w);
        env.messages.expectError();
        if (serverStops) {
            type("2\t");
            PgCluster::shared().restart();
            type("5.50\n");
        } else {
            type("2\t5.50\n");
        }

        QCOMPARE(env.messages.shown().size(), 1);
        QVERIFY(env.messages.last().isError);
        QVERIFY2(env.messages.last().text.contains(said), qPrintable(env.messages.last().text));
        QVERIFY(!env.messages.last().text.contains("INSERT"));
        QCOMPARE(child<QLineEdit>(w, "EnvNoEdit")->text(), QString("2"));
        QCOMPARE(child<QLineEdit>(w, "AmountDBEdit")->text(), QString("5.50"));
        if (serverStops)
            env.data.reopen();
        if (readOnly || serverStops)
            QVERIFY(added(env).isEmpty());
    }

    // Without a window manager the focus may never come back after a message box: the keys still
    // reach the boxes, but no box is ever left. What the boxes show is what is stored.
    void addThisReadsTheBoxesWhereverTheFocusIs()
    {
        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        chooseFund(w, "Weekly Offertory");
        child<DateBox>(w, "EnvelopeDatePicker")->setDate(QDate(Fixture::Year, 3, 8));
        startAtEnvelope(w);
        env.messages.expectError();
        type("abc\t");
        QCOMPARE(env.messages.last().text, QString("'abc' is not a valid envelope number."));

        QWidget elsewhere;
        QVERIFY(showActive(elsewhere));
        auto *envNo = child<QLineEdit>(w, "EnvNoEdit");
        auto *amount = child<QLineEdit>(w, "AmountDBEdit");
        for (const auto &[number, money] : {std::pair("1", "20.00"), std::pair("2", "21.00")}) {
            envNo->selectAll();
            QTest::keyClicks(envNo, number);
            QTest::keyClick(envNo, Qt::Key_Tab);
            QTest::keyClicks(amount, money);
            QTest::keyClick(amount, Qt::Key_Return);
        }

        const QString day = QString("%1-03-08 00:00:00").arg(Fixture::Year);
        QCOMPARE(added(env), (QList<Stored>{{Fixture::Parish, Fixture::FundOffertory, 1, day, 20.0},
                                            {Fixture::Parish, Fixture::FundOffertory, 2, day, 21.0}}));
        QCOMPARE(env.messages.shown().size(), 1);
    }

    void oneTabLeavesTheDateBox()
    {
        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        chooseFund(w, "Weekly Offertory");
        child<QComboBox>(w, "FundsCombo")->setFocus(Qt::MouseFocusReason);
        type("\t");
        auto *date = child<DateBox>(w, "EnvelopeDatePicker");
        QCOMPARE(QApplication::focusWidget(), date);
        // Its parts are reached by typing and by the arrow keys.
        date->selectAll();
        type(QString("15/06/%1").arg(Fixture::Year));
        QTest::keyClick(date, Qt::Key_Home);
        QTest::keyClick(date, Qt::Key_Right);
        QTest::keyClick(date, Qt::Key_Right);
        QTest::keyClick(date, Qt::Key_Right);
        QTest::keyClick(date, Qt::Key_Up);  // the month
        QCOMPARE(date->date(), QDate(Fixture::Year, 7, 15));
        type("\t");
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, "EnvNoEdit"));
        type("1\t10\n");
        QCOMPARE(added(env).constFirst().dateStamp, QString("%1-07-15 00:00:00").arg(Fixture::Year));
    }

    void aDayThatDoesNotExistIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("31 February") << "31/02/2026";
        QTest::newRow("29 February of a common year") << "29/02/2027";
        QTest::newRow("month first") << "1/13/2026";
        QTest::newRow("words") << "next Sunday";
    }

    void aDayThatDoesNotExistIsRefused()
    {
        QFETCH(QString, typed);
        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        chooseFund(w, "Weekly Offertory");
        auto *date = child<DateBox>(w, "EnvelopeDatePicker");
        date->setFocus(Qt::MouseFocusReason);
        date->selectAll();
        env.messages.expectError();
        type(typed + "\t");
        QCOMPARE(env.messages.last().isError, true);
        QCOMPARE(env.messages.last().text, QString("'%1' is not a valid date").arg(typed));
        QCOMPARE(QApplication::focusWidget(), date);

        // Nor is an envelope stored on it when the date box is not left first.
        child<QLineEdit>(w, "EnvNoEdit")->setText("1");
        child<QLineEdit>(w, "AmountDBEdit")->setText("10");
        env.messages.expectError();
        child<QPushButton>(w, "AddBtn")->click();
        QCOMPARE(env.messages.shown().size(), 2);
        QCOMPARE(QApplication::focusWidget(), date);
        QVERIFY(added(env).isEmpty());
        QVERIFY(env.messages.allAnswered());
    }

    // Enter on a button the user has tabbed to presses that button, not "Add This".
    void enterOnAButtonPressesIt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Finished") << "FinBtn";
        QTest::newRow("Help") << "HelpBtn";
        QTest::newRow("Print check sheet") << "BitBtn1";
        QTest::newRow("Make corrections") << "BitBtn2";
    }

    void enterOnAButtonPressesIt()
    {
        QFETCH(QString, button);
        TestEnv env;
        TTBAddEnvs w(env.session);
        RecordingChooser chooser;  // cancels
        w.setOutputChooser(&chooser);
        QVERIFY(showActive(w));
        chooseFund(w, "Weekly Offertory");
        startAtEnvelope(w);
        type("1\t10");
        bool correctionsShown = false;
        QTimer::singleShot(0, [&] {
            if (auto *cx = qobject_cast<TTBCxEnv *>(QApplication::activeModalWidget())) {
                correctionsShown = true;
                cx->accept();
            }
        });
        auto *pressed = child<QPushButton>(w, qPrintable(button));
        pressed->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pressed, Qt::Key_Return);

        QVERIFY(added(env).isEmpty());
        if (button == "FinBtn")
            QVERIFY(!w.isVisible());
        if (button == "HelpBtn")
            QVERIFY(!w.helpPanel()->isVisible());
        if (button == "BitBtn1")
            QCOMPARE(chooser.asked, QStringList{"Check sheet"});
        QCOMPARE(correctionsShown, button == "BitBtn2");
        // Back in a box, Enter adds again.
        if (w.isVisible()) {
            QVERIFY(showActive(w));
            startAtEnvelope(w);
            type("\n");
            QCOMPARE(added(env).size(), 1);
        }
    }

    void correctionsListTheDaysEnvelopesOfTheFund()
    {
        // A month-first system date format changes nothing: the day is found by its stored form.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        auto *corrections = child<QPushButton>(w, "BitBtn2");

        env.messages.answer(Messages::Answer::Ok);
        corrections->click();
        QCOMPARE(env.messages.last().text, QString("Select a fund before proceeding."));
        QCOMPARE(env.messages.last().title, QString("Error!"));

        chooseFund(w, "Weekly Offertory");
        const auto listed = [&](const QDate &day) {
            child<DateBox>(w, "EnvelopeDatePicker")->setDate(day);
            QList<int> envNos;
            QString fundName;
            QTimer::singleShot(0, [&] {
                auto *cx = qobject_cast<TTBCxEnv *>(QApplication::activeModalWidget());
                QVERIFY(cx);
                const QAbstractItemModel *grid = child<QTableView>(*cx, "DBGrid1")->model();
                for (int row = 0; row < grid->rowCount(); ++row)
                    envNos << grid->index(row, 0).data(Qt::EditRole).toInt();
                fundName = child<QLabel>(*cx, "DBText1")->text();
                cx->accept();
            });
            corrections->click();
            return std::pair(envNos, fundName);
        };
        // The aggregated row of 2 March has a time of day, and parish 2's row is its own.
        QCOMPARE(listed(QDate(Fixture::Year, 3, 1)), std::pair(QList<int>{1, 2, 4}, QString("Weekly Offertory")));
        QCOMPARE(listed(QDate(Fixture::Year, 3, 8)), std::pair(QList<int>{1}, QString("Weekly Offertory")));
        QCOMPARE(listed(QDate(Fixture::Year, 3, 2)), std::pair(QList<int>{}, QString()));

        // Entered now, listed after the day's earlier envelopes.
        QVERIFY(showActive(w));
        startAtEnvelope(w);
        child<DateBox>(w, "EnvelopeDatePicker")->setDate(QDate(Fixture::Year, 3, 1));
        type("3\t8\n");
        QCOMPARE(listed(QDate(Fixture::Year, 3, 1)).first, (QList<int>{1, 2, 4, 3}));
    }

    void batchTotals_data()
    {
        QTest::addColumn<QString>("fund");
        QTest::addColumn<int>("day");     // of March in the fixture's year
        QTest::addColumn<QString>("keys"); // typed from the envelope box
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("total");

        QTest::newRow("the fixture's Sunday") << "Weekly Offertory" << 1 << "" << "Envelopes: 3" << "Total: €35.00";
        QTest::newRow("two more added") << "Weekly Offertory" << 1 << "2\t5.50\n4\t1.49\n" << "Envelopes: 5"
                                        << "Total: €41.99";
        QTest::newRow("another date of the fund") << "Weekly Offertory" << 8 << "" << "Envelopes: 1" << "Total: €10.00";
        // Money credited on 2 March with a time of day is no envelope.
        QTest::newRow("aggregated money is not counted") << "Weekly Offertory" << 2 << "" << "Envelopes: 0"
                                                         << "Total: €0.00";
        QTest::newRow("another fund on the same date") << "Christmas Dues" << 1 << "" << "Envelopes: 0" << "Total: €0.00";
        QTest::newRow("added to another fund") << "Christmas Dues" << 1 << "1\t7\n" << "Envelopes: 1" << "Total: €7.00";
        QTest::newRow("no fund chosen") << "" << 1 << "" << "Envelopes: 0" << "Total: €0.00";
    }

    void batchTotals()
    {
        QFETCH(QString, fund);
        QFETCH(int, day);
        QFETCH(QString, keys);
        QFETCH(QString, count);
        QFETCH(QString, total);

        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        child<DateBox>(w, "EnvelopeDatePicker")->setDate(QDate(Fixture::Year, 3, day));
        if (!fund.isEmpty())
            chooseFund(w, fund);
        startAtEnvelope(w);
        type(keys);
        QCOMPARE(child<QLabel>(w, "BatchCountLbl")->text(), count);
        QCOMPARE(child<QLabel>(w, "BatchTotalLbl")->text(), total);
        QVERIFY(env.messages.shown().isEmpty());
    }

    void batchFollowsTheDateAndTheCorrections()
    {
        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        chooseFund(w, "Weekly Offertory");
        auto *date = child<DateBox>(w, "EnvelopeDatePicker");
        const auto batch = [&] {
            return child<QLabel>(w, "BatchCountLbl")->text() + " " + child<QLabel>(w, "BatchTotalLbl")->text();
        };
        date->setFocus(Qt::MouseFocusReason);
        date->selectAll();
        type(QString("08/03/%1").arg(Fixture::Year));
        QCOMPARE(batch(), QString("Envelopes: 1 Total: €10.00"));

        // 10.00 corrected to 12.50 in the corrections window.
        QTimer::singleShot(0, [&] {
            auto *cx = qobject_cast<TTBCxEnv *>(QApplication::activeModalWidget());
            QVERIFY(cx);
            QAbstractItemModel *cells = child<QTableView>(*cx, "DBGrid1")->model();
            cells->setData(cells->index(0, 1), QVariant::fromValue(Money::fromCents(12'50)), Qt::EditRole);
            child<QPushButton>(*cx, "BitBtn1")->click();
        });
        child<QPushButton>(w, "BitBtn2")->click();
        QCOMPARE(batch(), QString("Envelopes: 1 Total: €12.50"));
    }

    void countedTotalShowsTheDifference_data()
    {
        QTest::addColumn<QString>("counted");
        QTest::addColumn<QString>("difference");

        QTest::newRow("empty: nothing to compare") << "" << "";
        QTest::newRow("agree") << "35" << "Difference: €0.00 (the totals agree)";
        QTest::newRow("an envelope not entered") << "40" << "Difference: €5.00 (more counted than entered)";
        QTest::newRow("an amount typed too high") << "30.50" << "Difference: €4.50 (less counted than entered)";
    }

    void countedTotalShowsTheDifference()
    {
        QFETCH(QString, counted);
        QFETCH(QString, difference);

        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        child<DateBox>(w, "EnvelopeDatePicker")->setDate(QDate(Fixture::Year, 3, 1));
        chooseFund(w, "Weekly Offertory");
        auto *box = child<QLineEdit>(w, "CountedTotalEdit");
        box->setFocus(Qt::MouseFocusReason);
        type(counted + "\n");
        QCOMPARE(child<QLabel>(w, "DifferenceLbl")->text(), difference);
        // Enter there compares only: nothing is added, the cursor stays.
        QVERIFY(added(env).isEmpty());
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(env.messages.shown().isEmpty());
    }

    void countedTotalFollowsTheEntries()
    {
        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        child<DateBox>(w, "EnvelopeDatePicker")->setDate(QDate(Fixture::Year, 3, 1));
        chooseFund(w, "Weekly Offertory");
        child<QLineEdit>(w, "CountedTotalEdit")->setText("40");
        startAtEnvelope(w);
        type("3\t5\n");
        QCOMPARE(child<QLabel>(w, "DifferenceLbl")->text(), QString("Difference: €0.00 (the totals agree)"));

        // Leaving the box with text that is no amount is refused as the amount box refuses it.
        auto *box = child<QLineEdit>(w, "CountedTotalEdit");
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        env.messages.answer(Messages::Answer::Ok);
        type("1,000\t");
        QCOMPARE(env.messages.last().text, CommaMsg.arg("1,000"));
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // The totals count what "Add This" stores, however the date was typed.
    void batchOfADateTypedWithASpaceInFront()
    {
        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        chooseFund(w, "Weekly Offertory");
        auto *date = child<DateBox>(w, "EnvelopeDatePicker");
        date->setFocus(Qt::MouseFocusReason);
        date->selectAll();
        type(QString(" 08/03/%1\t").arg(Fixture::Year));
        QCOMPARE(child<QLabel>(w, "BatchCountLbl")->text(), QString("Envelopes: 1"));
        startAtEnvelope(w);
        type("2\t5\n");
        QCOMPARE(added(env).constFirst().dateStamp, QString("%1-03-08 00:00:00").arg(Fixture::Year));
        QCOMPARE(child<QLabel>(w, "BatchCountLbl")->text(), QString("Envelopes: 2"));
        QCOMPARE(child<QLabel>(w, "BatchTotalLbl")->text(), QString("Total: €15.00"));
    }

    void countedTotalGoesWithTheBatch_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("another fund") << "fund";
        QTest::newRow("another date") << "date";
    }

    void countedTotalGoesWithTheBatch()
    {
        QFETCH(QString, change);
        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        child<DateBox>(w, "EnvelopeDatePicker")->setDate(QDate(Fixture::Year, 3, 1));
        chooseFund(w, "Weekly Offertory");
        auto *counted = child<QLineEdit>(w, "CountedTotalEdit");
        counted->setText("238.50");
        QVERIFY(!child<QLabel>(w, "DifferenceLbl")->text().isEmpty());
        if (change == "fund")
            chooseFund(w, "Christmas Dues");
        else
            child<DateBox>(w, "EnvelopeDatePicker")->setDate(QDate(Fixture::Year, 3, 8));
        QVERIFY(counted->text().isEmpty());
        QVERIFY(child<QLabel>(w, "DifferenceLbl")->text().isEmpty());
    }

    // Enter in the counted box compares and never adds; "Add This" is the default button
    // everywhere else, and neither is nor looks it there.
    void enterInTheCountedBoxCompares()
    {
        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        child<DateBox>(w, "EnvelopeDatePicker")->setDate(QDate(Fixture::Year, 3, 1));
        chooseFund(w, "Weekly Offertory");
        auto *add = child<QPushButton>(w, "AddBtn");
        auto *counted = child<QLineEdit>(w, "CountedTotalEdit");
        startAtEnvelope(w);
        QVERIFY(add->isDefault());
        counted->setFocus(Qt::MouseFocusReason);
        QVERIFY(!add->isDefault());
        type("30\n");
        QCOMPARE(child<QLabel>(w, "DifferenceLbl")->text(), QString("Difference: €5.00 (less counted than entered)"));
        QCOMPARE(counted->selectedText(), QString("30"));
        // Not an amount: Enter says why, as leaving the box does.
        env.messages.answer(Messages::Answer::Ok);
        type("3,5\n");
        QCOMPARE(env.messages.last().text, CommaMsg.arg("3,5"));
        QVERIFY(child<QLabel>(w, "DifferenceLbl")->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), counted);
        QVERIFY(added(env).isEmpty());
        counted->clear();
        startAtEnvelope(w);
        QVERIFY(add->isDefault());
    }

    void archiveTakesNoEnvelope_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::newRow("archive") << true;
        QTest::newRow("read-only file") << false;
    }

    // An archive's envelopes, or a read-only file's, are looked at and counted; nothing can be
    // typed to add one.
    void archiveTakesNoEnvelope()
    {
        QFETCH(bool, archive);
        if (TestEngine::onServer())
            QSKIP("an archive file and a read-only file: the server keeps neither");
        TestEnv env;
        std::unique_ptr<ReadOnlyPath> locked;
        if (archive) {
            env.data.openArchive(env.dbPath, 2025);
        } else {
            env.data.close();
            locked = std::make_unique<ReadOnlyPath>(env.dbPath);
            if (!locked->made())
                QSKIP("this machine lets the test write to a read-only file");
            env.data.open();
        }
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        child<DateBox>(w, "EnvelopeDatePicker")->setDate(QDate(Fixture::Year, 3, 1));
        chooseFund(w, "Weekly Offertory");
        QCOMPARE(child<QLabel>(w, "BatchTotalLbl")->text(), QString("Total: €35.00"));
        QVERIFY(child<QLineEdit>(w, "EnvNoEdit")->isReadOnly());
        QVERIFY(child<QLineEdit>(w, "AmountDBEdit")->isReadOnly());
        QVERIFY(!child<QPushButton>(w, "AddBtn")->isEnabled());
        startAtEnvelope(w);
        type("2\t5\n");
        QVERIFY(added(env).isEmpty());
        QVERIFY(env.messages.shown().isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    void checkSheetOfTheDayAndFund()
    {
        TestEnv env;
        TTBAddEnvs w(env.session);
        RecordingChooser chooser;
        w.setOutputChooser(&chooser);
        chooseFund(w, "Weekly Offertory");
        child<DateBox>(w, "EnvelopeDatePicker")->setDate(QDate(Fixture::Year, 3, 1));
        auto *print = child<QPushButton>(w, "BitBtn1");
        QCOMPARE(print->toolTip(), QString("Print today's donations to check against envelopes"));

        chooser.choice.fileName = env.path("sheet.pdf");
        print->click();
        QProcess p;
        p.start("pdftotext", {"-layout", "-enc", "UTF-8", chooser.choice.fileName, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains("Weekly Offertory"), qPrintable(text));
        QVERIFY(text.contains(QString("Envelope entry date: 01/03/%1").arg(Fixture::Year)));
        QVERIFY(text.contains("Date report printed: " + QDate::currentDate().toString("dd/MM/yyyy")));
        // The aggregated money of 2 March and parish 2's envelope are not on it.
        QVERIFY2(text.contains(QRegularExpression("\\n\\s*1\\s+€10\\.00\\s+2\\s+€5\\.00\\s+4\\s+€20\\.00\\s*\\n")),
                 qPrintable(text));
        QVERIFY(!text.contains("€120.00") && !text.contains("€30.00"));

        chooser.choice.fileName.clear();  // cancelled: nothing drawn, nothing said
        print->click();
        QVERIFY(env.messages.shown().isEmpty());
    }

    void correctionsStoreNumbersAndAmounts()
    {
        TestEnv env;
        const QDate day(Fixture::Year, 3, 1);
        {
            TTBCxEnv cx(env.session, Fixture::FundOffertory, day);
            QVERIFY(showActive(cx));
            auto *grid = child<QTableView>(cx, "DBGrid1");
            QAbstractItemModel *cells = grid->model();
            QCOMPARE(cells->rowCount(), 3);
            const auto shown = [&](int row, int column) {
                const QVariant value = cells->index(row, column).data(Qt::DisplayRole);
                return static_cast<QStyledItemDelegate *>(grid->itemDelegate())->displayText(value, QLocale::German);
            };
            QCOMPARE(shown(1, 1), QString("5.00"));
            cells->setData(cells->index(0, 1), QVariant::fromValue(Money::fromCents(12'50)), Qt::EditRole);
            grid->setCurrentIndex(cells->index(1, 0));    // leaving the row stores it
            QCOMPARE(DonationStore(env.data).envelopesOfDay(Fixture::Parish, Fixture::FundOffertory, day)[0].amount,
                     Money::fromCents(12'50));
            cells->setData(cells->index(1, 1), QVariant::fromValue(Money::fromCents(6'00)), Qt::EditRole);
            type("3");                     // still in the cell's editor when the window closes
            child<QPushButton>(cx, "BitBtn1")->click();  // the last row's change is stored on closing
            QVERIFY(!cx.isVisible());
        }
        const QList<EnvelopeRow> rows = DonationStore(env.data).envelopesOfDay(Fixture::Parish, Fixture::FundOffertory, day);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(std::pair(rows[0].envNo, rows[0].amount), std::pair(1, Money::fromCents(12'50)));
        QCOMPARE(std::pair(rows[1].envNo, rows[1].amount), std::pair(3, Money::fromCents(6'00)));
        QCOMPARE(std::pair(rows[2].envNo, rows[2].amount), std::pair(4, Money::fromCents(20'00)));
        // The rows keep their fund, parish and date.
        QCOMPARE(rows[1].dateStamp, QDateTime(day, QTime(0, 0)));
    }

    void correctionsReadCellsAsTheEntryBoxes_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // empty: taken
        QTest::addColumn<QVariant>("stored");

        const QVariant was = QVariant::fromValue(Money::fromCents(10'00));  // envelope 1's amount on 1 March
        QTest::newRow("amount") << 1 << "12.5" << "" << QVariant::fromValue(Money::fromCents(12'50));
        QTest::newRow("decimal comma") << 1 << "12,50" << CommaMsg.arg("12,50") << was;
        QTest::newRow("exponent") << 1 << "1e300" << "'1e300' is not a valid floating point value" << was;
        QTest::newRow("a date") << 1 << "31/02/2026" << "'31/02/2026' is not a valid floating point value" << was;
        QTest::newRow("zero") << 1 << "0" << "No amount specified." << was;
        QTest::newRow("negative") << 1 << "-5" << "No amount specified." << was;
        QTest::newRow("beyond any parish") << 1 << "99999999999"
                                           << "'99999999999' is not a valid amount: an amount is less than 1000000000.00"
                                           << was;
        QTest::newRow("envelope number") << 0 << "7" << "" << QVariant(7);
        QTest::newRow("envelope with a comma") << 0 << "12,50" << "'12,50' is not a valid envelope number." << QVariant(1);
    }

    // The keys go to the cell's editor; leaving the row stores it.
    void correctionsReadCellsAsTheEntryBoxes()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QVariant, stored);

        TestEnv env;
        const QDate day(Fixture::Year, 3, 1);
        {
            TTBCxEnv cx(env.session, Fixture::FundOffertory, day);
            QVERIFY(showActive(cx));
            auto *grid = child<QTableView>(cx, "DBGrid1");
            grid->setCurrentIndex(grid->model()->index(0, column));
            grid->setFocus();
            if (!message.isEmpty())
                env.messages.answer(Messages::Answer::Ok);
            type(typed + "\n");
            QCoreApplication::processEvents();  // Enter ends the edit once the key is handled
            QCOMPARE(env.messages.shown().size(), message.isEmpty() ? 0 : 1);
            if (!message.isEmpty())
                QCOMPARE(env.messages.last().text, message);
            QCOMPARE(grid->model()->index(0, column).data(Qt::EditRole), stored);
            grid->setCurrentIndex(grid->model()->index(1, column));
        }
        const EnvelopeRow first =
            DonationStore(env.data).envelopesOfDay(Fixture::Parish, Fixture::FundOffertory, day).constFirst();
        QCOMPARE(column == 0 ? QVariant(first.envNo) : QVariant::fromValue(first.amount), stored);
    }

    void correctionsAreFinishedFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab to Finished, Enter") << int(Qt::Key_Tab);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void correctionsAreFinishedFromTheKeyboard()
    {
        QFETCH(int, key);
        TestEnv env;
        const QDate day(Fixture::Year, 3, 1);
        TTBCxEnv cx(env.session, Fixture::FundOffertory, day);
        QVERIFY(showActive(cx));
        QCOMPARE(child<QPushButton>(cx, "BitBtn1")->shortcut(), QKeySequence("Alt+F"));
        auto *grid = child<QTableView>(cx, "DBGrid1");
        grid->setFocus();
        type("15\n");
        QCoreApplication::processEvents();
        QTest::keyClick(grid, Qt::Key(key));
        if (key == Qt::Key_Tab) {
            QCOMPARE(QApplication::focusWidget(), child<QPushButton>(cx, "BitBtn1"));
            type("\n");
        }
        QVERIFY(!cx.isVisible());
        QCOMPARE(DonationStore(env.data).envelopesOfDay(Fixture::Parish, Fixture::FundOffertory, day)[0].amount,
                 Money::fromCents(15'00));
    }
};

QTEST_MAIN(TestAddEnvs)
#include "tst_addenvs.moc"
