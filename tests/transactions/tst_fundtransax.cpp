#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "data/DateCodec.h"
#include "data/Sql.h"
#include "transactions/TBFundTransaxFrm.h"
#include "ui/HelpPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

struct Stored {
    int parishId;
    int fundId;
    int envNo;
    QDateTime dateStamp;
    double amount;
    int statementLines; // donations of this row that a parishioner's statement would read
};

// The donations added after the fixture's, oldest first.
QList<Stored> addedDonations(TestEnv &env, int firstNewId)
{
    Sql q(env.data.db(), "SELECT d.ParishID, d.FundID, d.EnvNo, d.DateStamp, d.Amount,"
                         " (SELECT COUNT(*) FROM Parishioner p WHERE p.ParishID = d.ParishID AND p.EnvNo = d.EnvNo)"
                         " FROM Donations d WHERE d.DonationID >= :first ORDER BY d.DonationID");
    q.bind(":first", firstNewId).exec();
    QList<Stored> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), DateCodec::fromDb(q.value(3)),
                     q.value(4).toDouble(), q.value(5).toInt()});
    return rows;
}

int nextDonationId(TestEnv &env)
{
    return Sql(env.data.db(), "SELECT MAX(DonationID) FROM Donations").scalar().toInt() + 1;
}

} // namespace

class TestFundTransax : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    std::unique_ptr<TTBFundTransaxFrm> screen;

    TTBFundTransaxFrm &open()
    {
        screen = std::make_unique<TTBFundTransaxFrm>(env->session);
        screen->show();
        return *screen;
    }
    QComboBox *funds() { return child<QComboBox>(*screen, "FundNameCombo"); }
    QLineEdit *amount() { return child<QLineEdit>(*screen, "DBEdit1"); }
    void chooseFund(const QString &name) { funds()->setCurrentIndex(funds()->findText(name)); }
    void typeAmount(const QString &text)
    {
        amount()->clear();
        QTest::keyClicks(amount(), text);
    }
    void add() { child<QPushButton>(*screen, "AddThisBtn")->click(); }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        screen.reset();
        env.reset();
    }

    void archiveTakesNoTransaction()
    {
        env->data.openArchive(env->dbPath, 2025);
        open();
        chooseFund("Weekly Offertory");
        QVERIFY(!amount()->isEnabled());
        QVERIFY(!child<QPushButton>(*screen, "AddThisBtn")->isEnabled());
        QVERIFY(!child<QWidget>(*screen, "TransactionTypeRGrp")->isEnabled());
    }

    void opensOnTheActiveFundsOfTheYear()
    {
        open();
        QStringList names;
        for (int i = 0; i < funds()->count(); ++i)
            names << funds()->itemText(i);
        QCOMPARE(names, QStringList({"Christmas Dues", "Diocesan Collection", "Weekly Offertory"}));
        QCOMPARE(funds()->currentIndex(), -1);
        QVERIFY(!amount()->isEnabled());
        QVERIFY(!child<QPushButton>(*screen, "AddThisBtn")->isEnabled());
        QVERIFY(child<QRadioButton>(*screen, "AggrRBtn")->isChecked());
    }

    void addStoresADonationWithoutAnEnvelope_data()
    {
        QTest::addColumn<bool>("adjustment");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("envNo");
        QTest::addColumn<double>("stored");
        QTest::newRow("aggregated donations") << false << "120.50" << -1 << 120.5;
        QTest::newRow("fund adjustment of -20") << true << "-20" << -2 << -20.0;
        QTest::newRow("zero") << true << "0" << -2 << 0.0;
    }

    void addStoresADonationWithoutAnEnvelope()
    {
        QFETCH(bool, adjustment);
        QFETCH(QString, typed);
        QFETCH(int, envNo);
        QFETCH(double, stored);
        const int first = nextDonationId(*env);
        open();
        chooseFund("Weekly Offertory");
        if (adjustment)
            child<QRadioButton>(*screen, "AdjRBtn")->click();
        typeAmount(typed);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        add();
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        const QList<Stored> rows = addedDonations(*env, first);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].parishId, Fixture::Parish);
        QCOMPARE(rows[0].fundId, Fixture::FundOffertory);
        QCOMPARE(rows[0].envNo, envNo);
        QCOMPARE(rows[0].amount, stored);
        QVERIFY(rows[0].dateStamp >= before && rows[0].dateStamp <= after);
        QCOMPARE(rows[0].statementLines, 0);
        QCOMPARE(amount()->text(), QString());
    }

    void fundAndTypeStayForTheNextTransaction()
    {
        const int first = nextDonationId(*env);
        open();
        chooseFund("Christmas Dues");
        child<QRadioButton>(*screen, "AdjRBtn")->click();
        QList<QPair<QDateTime, QDateTime>> windows;
        for (const char *typed : {"10", "15"}) {
            typeAmount(typed);
            const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
            add();
            windows.append({before, QDateTime::currentDateTime().addSecs(1)});
        }

        const QList<Stored> rows = addedDonations(*env, first);
        QCOMPARE(rows.size(), 2);
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].fundId, Fixture::FundChristmas);
            QCOMPARE(rows[i].envNo, -2);
            QVERIFY(rows[i].dateStamp >= windows[i].first && rows[i].dateStamp <= windows[i].second);
        }
        QCOMPARE(rows[0].amount, 10.0);
        QCOMPARE(rows[1].amount, 15.0);
        QCOMPARE(funds()->currentText(), "Christmas Dues");
        QVERIFY(child<QRadioButton>(*screen, "AdjRBtn")->isChecked());
    }

    void anAmountNotAddedIsNotStored_data()
    {
        QTest::addColumn<bool>("changeFund");
        QTest::newRow("another fund chosen") << true;
        QTest::newRow("screen closed") << false;
    }

    void anAmountNotAddedIsNotStored()
    {
        QFETCH(bool, changeFund);
        const int first = nextDonationId(*env);
        open();
        chooseFund("Weekly Offertory");
        typeAmount("35");
        if (changeFund) {
            chooseFund("Christmas Dues");
            QCOMPARE(amount()->text(), QString());
        } else {
            child<QPushButton>(*screen, "FinBtn")->click();
            QCOMPARE(screen->result(), int(QDialog::Accepted));
        }
        QVERIFY(addedDonations(*env, first).isEmpty());
    }

    void anAmountThatIsNotANumberIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "" << false << "Enter amount.";
        QTest::newRow("words") << "ten euro" << true << "'ten euro' is not a valid floating point value";
        QTest::newRow("comma") << "1,000" << true
                               << "'1,000' is not a valid amount: type it without a comma, with a point before "
                                  "the cents, as in 1000.00";
    }

    void anAmountThatIsNotANumberIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(bool, isError);
        QFETCH(QString, text);
        const int first = nextDonationId(*env);
        open();
        chooseFund("Weekly Offertory");
        typeAmount(typed);
        env->messages.answer(Messages::Answer::Ok);
        add();
        QCOMPARE(env->messages.shown().size(), 1);
        QCOMPARE(env->messages.last().isError, isError);
        if (!isError)
            QCOMPARE(env->messages.last().title, "Information required");
        QCOMPARE(env->messages.last().text, text);
        QVERIFY(addedDonations(*env, first).isEmpty());
    }

    // Text that is not an amount is refused on leaving the box, and the cursor stays in it.
    void anAmountIsReadOnLeavingTheBox()
    {
        open();
        QApplication::setActiveWindow(screen.get());
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        chooseFund("Weekly Offertory");
        amount()->setFocus(Qt::MouseFocusReason);
        typeAmount("ten");
        env->messages.expectError();
        QTest::keyClick(amount(), Qt::Key_Tab);
        QCOMPARE(env->messages.shown().size(), 1);
        QCOMPARE(env->messages.last().text, QString("'ten' is not a valid floating point value"));
        QCOMPARE(QApplication::focusWidget(), amount());

        typeAmount("-20");
        QTest::keyClick(amount(), Qt::Key_Tab);
        QCOMPARE(env->messages.shown().size(), 1);
        QVERIFY(QApplication::focusWidget() != amount());
    }

    void helpFollowsTheHelpLevel()
    {
        env->session.HelpLevel = Session::Minimal;
        open();
        auto *panel = child<HelpPanel>(*screen, "HelpPanel");
        QVERIFY(!panel->isVisible());
        child<QPushButton>(*screen, "HelpBtn")->click();
        QVERIFY(panel->isVisible());
        QCOMPARE(screen->width(), 691);
        QVERIFY(panel->helpText().startsWith("This screen enables you to credit a fund with money received"));
        panel->moreHelpButton()->click();
        QCOMPARE(env->help.topics, QStringList{"TBFundTransaxFrm"});
    }
};

QTEST_MAIN(TestFundTransax)
#include "tst_fundtransax.moc"
