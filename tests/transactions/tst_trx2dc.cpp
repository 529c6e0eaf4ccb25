#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "data/DateCodec.h"
#include "data/Sql.h"
#include "transactions/TBTrx2Dc.h"
#include "ui/HelpPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace {

// Rows added to the fixture: central funds of another year, without donations, retired and of
// another parish, and a second local account; two names carry an apostrophe.
const QString PetersPence = "Peter's Pence";        // previous year, donations 37.16 + 1197.40
// Last year's money is not sent by mistake for this year's: the fund box names its year.
const QString PetersPenceShown = QString("Peter's Pence (%1)").arg(Fixture::PreviousYear);
const QString Trocaire = "Trócaire Lent";           // no donations
const QString BuildingAccount = "St. Brigid's Building Account";

int insert(TestEnv &env, const QString &statement, const QVariantList &values)
{
    return Fixture::insert(env.data.db(), statement, values);
}

int addAccount(TestEnv &env, const QString &name, int parish, bool local, bool active)
{
    return insert(env, "INSERT INTO Accounts (AccName, ParishID, ParishMaintained, Active) VALUES (?, ?, ?, ?)",
                  {name, parish, local ? 1 : 0, active ? 1 : 0});
}

int addFund(TestEnv &env, const QString &name, int parish, int year, int account, bool active)
{
    return insert(env, "INSERT INTO Funds (Name, ParishID, AccountPeriod, AccountID, Active) VALUES (?, ?, ?, ?, ?)",
                  {name, parish, year, account, active ? 1 : 0});
}

void addDonation(TestEnv &env, int fund, int envNo, double amount)
{
    insert(env, "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (?, ?, ?, ?, ?)",
           {Fixture::Parish, fund, envNo, DateCodec::toDb(QDate(Fixture::PreviousYear, 6, 29)), amount});
}

int transactionCount(TestEnv &env)
{
    return Sql(env.data.db(), "SELECT COUNT(*) FROM \"Transaction\"").scalar().toInt();
}

QStringList items(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

void choose(QWidget &screen, const char *comboName, const QString &text)
{
    auto *combo = child<QComboBox>(screen, comboName);
    combo->setCurrentIndex(combo->findText(text));
    QCOMPARE(combo->currentText(), text);
}

} // namespace

class TestTrx2Dc : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    std::unique_ptr<TTBTrx2Dc> screen;
    int buildingAccount = 0;

    TTBTrx2Dc &open()
    {
        screen = std::make_unique<TTBTrx2Dc>(env->session);
        screen->show();
        return *screen;
    }
    void create() { child<QPushButton>(*screen, "BitBtn1")->click(); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        buildingAccount = addAccount(*env, BuildingAccount, Fixture::Parish, true, true);
        addAccount(*env, "Closed Local Account", Fixture::Parish, true, false);
        const int otherDiocesan = addAccount(*env, "Holy Cross Diocesan", Fixture::OtherParish, false, true);
        const int pence = addFund(*env, PetersPence, Fixture::Parish, Fixture::PreviousYear, Fixture::AccDiocesan, true);
        addDonation(*env, pence, Fixture::EnvSean, 37.16);
        addDonation(*env, pence, -1, 1197.40);
        addFund(*env, Trocaire, Fixture::Parish, Fixture::Year, Fixture::AccDiocesan, true);
        addFund(*env, "Retired Levy", Fixture::Parish, Fixture::Year, Fixture::AccDiocesan, false);
        addFund(*env, "Holy Cross Levy", Fixture::OtherParish, Fixture::Year, otherDiocesan, true);
    }
    void cleanup()
    {
        screen.reset();
        env.reset();
    }

    // An archive's central funds still show their totals; no transfer is made from one.
    void archiveMakesNoTransfer()
    {
        env->data.openArchive(env->dbPath, 2025);
        open();
        choose(*screen, "FundNameCombo", PetersPence + " (2025)");
        QCOMPARE(child<QLabel>(*screen, "TrxAmount")->text(), QString::fromUtf8("€1234.56"));
        for (const char *name : {"ChqRBtn", "TrxRBtn", "AccountsNameCombo", "BitBtn1"})
            QVERIFY2(!child<QWidget>(*screen, name)->isEnabled(), name);
        QVERIFY(child<QLineEdit>(*screen, "ChqNoEdit")->isReadOnly());
    }

    void opensOnCentralFundsOfEveryYearAndLocalAccounts()
    {
        open();
        QCOMPARE(items(child<QComboBox>(*screen, "FundNameCombo")),
                 QStringList({"Diocesan Collection", PetersPenceShown, Trocaire}));
        QCOMPARE(items(child<QComboBox>(*screen, "AccountsNameCombo")),
                 QStringList({"Parish Current Account", BuildingAccount}));
        QCOMPARE(child<QComboBox>(*screen, "FundNameCombo")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(*screen, "AccountsNameCombo")->currentIndex(), -1);
    }

    void choosingAFundShowsTheTotalOfAllItsDonations_data()
    {
        QTest::addColumn<QString>("fund");
        QTest::addColumn<QString>("shown");
        QTest::newRow("envelope and aggregated donations") << PetersPenceShown << QString::fromUtf8("€1234.56");
        QTest::newRow("fund of the current year") << "Diocesan Collection" << QString::fromUtf8("€15.00");
        QTest::newRow("no donations") << Trocaire << "";
    }

    void choosingAFundShowsTheTotalOfAllItsDonations()
    {
        QFETCH(QString, fund);
        QFETCH(QString, shown);
        open();
        choose(*screen, "FundNameCombo", fund);
        QCOMPARE(child<QLabel>(*screen, "TrxAmount")->text(), shown);
    }

    void createsTheDebitOnTheLocalAccount_data()
    {
        QTest::addColumn<bool>("byCheque");
        QTest::addColumn<int>("chequeNo");
        QTest::newRow("cheque") << true << 42;
        QTest::newRow("transfer") << false << -2;
    }

    void createsTheDebitOnTheLocalAccount()
    {
        QFETCH(bool, byCheque);
        QFETCH(int, chequeNo);
        env->session.CurrentAccountPeriod = Fixture::Year - 6; // the entry is dated today all the same
        open();
        choose(*screen, "FundNameCombo", PetersPenceShown);
        choose(*screen, "AccountsNameCombo", BuildingAccount);
        if (byCheque)
            QTest::keyClicks(child<QLineEdit>(*screen, "ChqNoEdit"), QString::number(chequeNo));
        else
            child<QRadioButton>(*screen, "TrxRBtn")->click();
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        create();
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        Sql q(env->data.db(), "SELECT ParishID, AccountID, Credit, ChequeNo, Payee, Amount, Notes, TransactionDate,"
                              " ExpCatID FROM \"Transaction\" ORDER BY TransactionID DESC");
        q.exec();
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), Fixture::Parish);
        QCOMPARE(q.value(1).toInt(), buildingAccount);
        QCOMPARE(q.value(2).toInt(), 0);
        QCOMPARE(q.value(3).toInt(), chequeNo);
        QCOMPARE(q.value(4).toString(), PetersPence);  // the fund's name
        QVERIFY2(q.value(5).toDouble() == 1234.56, qPrintable(QString::number(q.value(5).toDouble(), 'g', 17)));
        QCOMPARE(q.value(6).toString(), "Funds transfer to Diocese");
        const QDateTime when = DateCodec::fromDb(q.value(7));
        QVERIFY2(when >= before && when <= after, qPrintable(q.value(7).toString()));
        QVERIFY(q.value(8).isNull());

        QCOMPARE(child<QComboBox>(*screen, "FundNameCombo")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(*screen, "AccountsNameCombo")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(*screen, "FundNameCombo")->count(), 3);
        QCOMPARE(child<QLabel>(*screen, "TrxAmount")->text(), QString::fromUtf8("€1234.56"));
    }

    void refusesWhatCannotBeTransferred_data()
    {
        QTest::addColumn<QString>("fund");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("cheque");
        QTest::addColumn<QString>("title"); // empty: the standard error box
        QTest::addColumn<QString>("text");
        const QString info = "Information required";
        QTest::newRow("no fund") << "" << BuildingAccount << "42" << info << "Select the fund to transfer.";
        QTest::newRow("no donations") << Trocaire << BuildingAccount << "42" << "Action not permitted"
                                      << "There is no sum to transfer for this fund.";
        QTest::newRow("no account") << PetersPenceShown << "" << "42" << info << "Select the account to debit.";
        QTest::newRow("cheque without number") << PetersPenceShown << BuildingAccount << "" << ""
                                               << "'' is not a valid integer value";
        QTest::newRow("cheque number with letters") << PetersPenceShown << BuildingAccount << "12a" << ""
                                                    << "'12a' is not a valid integer value";
        QTest::newRow("cheque number 0") << PetersPenceShown << BuildingAccount << "0" << ""
                                         << "'0' is not a valid cheque number";
    }

    void refusesWhatCannotBeTransferred()
    {
        QFETCH(QString, fund);
        QFETCH(QString, account);
        QFETCH(QString, cheque);
        QFETCH(QString, title);
        QFETCH(QString, text);
        open();
        if (!fund.isEmpty())
            choose(*screen, "FundNameCombo", fund);
        if (!account.isEmpty())
            choose(*screen, "AccountsNameCombo", account);
        QTest::keyClicks(child<QLineEdit>(*screen, "ChqNoEdit"), cheque);
        const int before = transactionCount(*env);
        env->messages.answer(Messages::Answer::Ok);
        create();
        QCOMPARE(env->messages.shown().size(), 1);
        QCOMPARE(env->messages.last().isError, title.isEmpty());
        QCOMPARE(env->messages.last().title, title);
        QCOMPARE(env->messages.last().text, text);
        QCOMPARE(transactionCount(*env), before);
    }

    void helpFollowsTheHelpLevel()
    {
        env->session.HelpLevel = Session::Minimal;
        open();
        auto *panel = child<HelpPanel>(*screen, "HelpPanel");
        QVERIFY(!panel->isVisible());
        child<QPushButton>(*screen, "BitBtn2")->click();
        QVERIFY(panel->isVisible());
        QVERIFY(panel->helpText().startsWith("Select fund name from the top dropdown box."));
        panel->moreHelpButton()->click();
        QCOMPARE(env->help.topics, QStringList{"TBTrx2Dc"});
        child<QPushButton>(*screen, "BitBtn3")->click();
        QCOMPARE(screen->result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestTrx2Dc)
#include "tst_trx2dc.moc"
