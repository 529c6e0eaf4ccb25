#include "reports/ParishReports.h"
#include "reports/TBTaxStats.h"
#include "reports/drawing/CheckSheet.h"
#include "reports/drawing/StatementReport.h"
#include "support/DrawnReport.h"
#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "data/DateCodec.h"
#include "data/DonationStore.h"
#include "data/Sql.h"
#include "data/StatementStore.h"
#include "settings/ParishDetails.h"
#include "transactions/TBAddEnvs.h"
#include "transactions/TBTrx2Dc.h"
#include "ui/DateBox.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>

// Ten thousand amounts, five thousand of €0.10 and then five thousand of €0.01, come to €550.00
// exactly; added up as doubles in that order they drift below it (549.9999999999998), and a total
// cut to the cent would show €549.99. Every total a user sees of them, on a screen or a report,
// must be the exact one.
namespace {

constexpr int Amounts = 10'000;
const QDate Sunday(Fixture::Year, 5, 3);
const QString Itemised = "Tenths Itemised";      // shown donation by donation, paid into a diocesan account
const QString Aggregated = "Tenths Aggregated";  // shown as one line, paid into the parish's account
const QString ParishAccount = "Parish Tenths";
const QString DiocesanAccount = "Diocesan Tenths";
const QString Category = "Heating";               // ExpCat 1 of the fixture
const QString Exact = QString::fromUtf8("€550.00");
const QString BothFunds = QString::fromUtf8("€1100.00");

struct World {
    int envNo = 0;
    int itemisedFund = 0;
    int aggregatedFund = 0;
};

// The fixture's empty parish, given a donor, two funds and two accounts: each fund holds the ten
// thousand amounts, all from the donor on one Sunday; the parish's account has them as credits
// and again as debits.
World build(TestEnv &env)
{
    const QSqlDatabase db = env.data.db();
    const int parish = Fixture::EmptyParish;
    World w;
    w.envNo = Fixture::insert(db, "INSERT INTO Parishioner (ParishID, LastName, FirstName, Addr1) VALUES (?, ?, ?, ?)",
                              {parish, "Tithe", "Tomás", "1 Main Street"});
    const auto account = [&](const QString &name, bool local) {
        return Fixture::insert(db, "INSERT INTO Accounts (AccName, ParishID, ParishMaintained, Active) VALUES (?, ?, ?, 1)",
                               {name, parish, local ? 1 : 0});
    };
    const int local = account(ParishAccount, true);
    const int diocesan = account(DiocesanAccount, false);
    const auto fund = [&](const QString &name, int accountId, bool aggregated) {
        return Fixture::insert(db, "INSERT INTO Funds (Name, ParishID, AccountPeriod, AccountID, ShowOnRpt, AggrOnRpt)"
                                   " VALUES (?, ?, ?, ?, 1, ?)",
                               {name, parish, Fixture::Year, accountId, aggregated ? 1 : 0});
    };
    w.itemisedFund = fund(Itemised, diocesan, false);
    w.aggregatedFund = fund(Aggregated, local, true);

    SqlTransaction tx(db);
    Sql gift(db, "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount)"
                 " VALUES (:parish, :fund, :env, :day, :amount)");
    Sql entry(db, "INSERT INTO \"Transaction\" (ParishID, AccountID, Credit, ChequeNo, Payee, Amount, TransactionDate,"
                  " ExpCatID) VALUES (:parish, :account, :credit, -1, 'Payee', :amount, :day, 1)");
    for (int i = 0; i < Amounts; ++i) {
        const Money amount = Money::fromCents(i < Amounts / 2 ? 10 : 1);
        for (const int f : {w.itemisedFund, w.aggregatedFund})
            gift.bind(":parish", parish).bind(":fund", f).bind(":env", w.envNo).bind(":day", DateCodec::toDb(Sunday))
                .bind(":amount", amount)
                .exec();
        for (const int credit : {0, 1})
            entry.bind(":parish", parish).bind(":account", local).bind(":credit", credit).bind(":amount", amount)
                .bind(":day", DateCodec::toDb(Sunday))
                .exec();
    }
    tx.commit();
    env.session.CurrentParishID = parish;
    return w;
}

// The texts drawn after the first one equal to label, as many as asked.
QStringList after(const QStringList &texts, const QString &label, int count = 1)
{
    const qsizetype at = texts.indexOf(label);
    return at < 0 ? QStringList{"(no " + label + ")"} : texts.mid(at + 1, count);
}

QStringList drawn(const PreparedReport &report)
{
    if (!report.nothingToPrint.isEmpty())
        return {report.nothingToPrint};
    return DrawnReport(report.draw).strings();
}

} // namespace

class TestExactTotals : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    World world;

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnv>();
        world = build(*env);
    }
    void cleanupTestCase() { env.reset(); }

    void envelopeBatch()
    {
        TTBAddEnvs w(env->session);
        w.show();
        child<DateBox>(w, "EnvelopeDatePicker")->setDate(Sunday);
        auto *funds = child<QComboBox>(w, "FundsCombo");
        funds->setCurrentIndex(funds->findText(Itemised));
        QCOMPARE(child<QLabel>(w, "BatchCountLbl")->text(), QString("Envelopes: %1").arg(Amounts));
        QCOMPARE(child<QLabel>(w, "BatchTotalLbl")->text(), "Total: " + Exact);

        const QList<EnvelopeRow> rows =
            DonationStore(env->data).envelopesOfDay(Fixture::EmptyParish, world.itemisedFund, Sunday);
        const DrawnReport sheet([&](ReportCanvas &c) { drawCheckSheet(c, rows, Sunday); });
        QVERIFY(sheet.find(QString("Envelopes: %1   Total: %2").arg(Amounts).arg(Exact)));
    }

    void fundTotalToSendOn()
    {
        TTBTrx2Dc w(env->session);
        auto *funds = child<QComboBox>(w, "FundNameCombo");
        funds->setCurrentIndex(funds->findText(Itemised));
        QCOMPARE(funds->currentText(), Itemised);
        QCOMPARE(child<QLabel>(w, "TrxAmount")->text(), Exact);
    }

    void fundReports()
    {
        const QStringList summary = drawn(ParishReports::fundSummary(env->session));
        QCOMPARE(after(summary, Itemised), QStringList{Exact});
        QCOMPARE(after(summary, Aggregated), QStringList{Exact});
        const QStringList detail = drawn(ParishReports::fundDetail(env->session));
        const QString day = DateCodec::display(Sunday);
        QCOMPARE(after(detail.mid(detail.indexOf(Itemised)), day, 3), QStringList({Exact, "Total", "550.00"}));
        QCOMPARE(after(detail.mid(detail.indexOf(Aggregated)), day, 3), QStringList({Exact, "Total", "550.00"}));
    }

    void statement()
    {
        const StatementRows rows = StatementStore(env->data).statements(Fixture::EmptyParish, world.envNo);
        QCOMPARE(rows.years.size(), 1);
        QCOMPARE(rows.years[0].itemised.size(), Amounts);
        const DrawnReport d([&](ReportCanvas &c) {
            StatementReport::printStatements(c, rows, "Our Lady of Knock, Ardmore", ParishDetails(), Sunday);
        });
        const QStringList texts = d.strings();
        QCOMPARE(after(texts, Aggregated), QStringList{Exact});
        QCOMPARE(after(texts, "Total donations for period"), QStringList{BothFunds});
    }

    void donorTotals()
    {
        const QStringList summary = drawn(ParishReports::donationsSummary(env->session));
        QVERIFY2(summary.contains(BothFunds), qPrintable(summary.join('|')));

        LetterSelection all;
        QCOMPARE(after(drawn(ParishReports::statementLetters(env->session, all)), "Total donations for period"),
                 QStringList{BothFunds});
        // Chosen by the total to the cent: exactly €1100 is at least 1100, and not at least 1100.01.
        LetterSelection atLeast;
        atLeast.byValue = true;
        atLeast.valueText = "1100";
        QCOMPARE(after(drawn(ParishReports::statementLetters(env->session, atLeast)), "Total donations for period"),
                 QStringList{BothFunds});
        atLeast.valueText = "1100.01";
        QVERIFY(!ParishReports::statementLetters(env->session, atLeast).nothingToPrint.isEmpty());
        LetterSelection below = atLeast;
        below.greaterOrEqual = false;
        QCOMPARE(after(drawn(ParishReports::statementLetters(env->session, below)), "Total donations for period"),
                 QStringList{BothFunds});
    }

    void accountReports()
    {
        const QStringList summary = drawn(ParishReports::accountSummary(env->session));
        const QString none = QString::fromUtf8("€0.00");
        QCOMPARE(after(summary, ParishAccount, 5), QStringList({Exact, Exact, none, "Donations to its funds", Exact}));
        QCOMPARE(after(summary, DiocesanAccount, 5), QStringList({none, none, none, "Donations to its funds", Exact}));
        QCOMPARE(after(summary, "Total", 5), QStringList({Exact, Exact, none, "Donations to the funds", BothFunds}));

        const QStringList expenditure = drawn(ParishReports::accountExpenditure(env->session, {}));
        QCOMPARE(after(expenditure, "Total for " + Category), QStringList{Exact});
        QCOMPARE(after(expenditure, "Total expenditure"), QStringList{Exact});
    }

    // The whole file's donations: the fixture's €337.50 in eleven donations, and these.
    void taxStatistics()
    {
        TTBTaxStats w(env->session);
        QCOMPARE(child<QLabel>(w, "DBText5")->text(), QString::number(11 + 2 * Amounts));
        QCOMPARE(child<QLabel>(w, "DBText4")->text(), QString("1437.5"));
        QCOMPARE(child<QLabel>(w, "DBText6")->text(), QString("359.38"));
    }
};

QTEST_MAIN(TestExactTotals)
#include "tst_exacttotals.moc"
