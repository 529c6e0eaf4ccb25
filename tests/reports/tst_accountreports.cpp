#include "reports/ParishReports.h"
#include "reports/engine/PdfReport.h"
#include "reports/engine/ReportCanvas.h"
#include "support/DrawnReport.h"
#include "support/MoneyText.h"
#include "support/TestEnv.h"

#include "data/AccountReportStore.h"
#include "data/DateCodec.h"
#include "data/Sql.h"

#include <QProcess>
#include <QTest>

namespace {

const QString Parish = "St. Brigid's, Kilmore";
const QString Footer = "Confidential, Diocese of Ardnavell";

// The fixture's accounts and transactions, and beside them: a direct debit without a category in
// the diocesan account, a debit on the year's last evening, another on the next year's first
// day, and a debit of the retired account; none of parish 2's counts.
void addTransactions(TestEnv &env)
{
    const QString tx = "INSERT INTO \"Transaction\" (ParishID, AccountID, Credit, ChequeNo, Payee, Amount, Notes,"
                       " TransactionDate, ExpCatID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
    const auto at = [](int y, int m, int d, int h = 0) { return DateCodec::toDb(QDateTime(QDate(y, m, d), QTime(h, 0))); };
    const QVariant none = QVariant(QMetaType(QMetaType::Int));
    Fixture::insert(env.data.db(), tx, {Fixture::Parish, Fixture::AccDiocesan, 0, -2, "Diocese", 60.10, "Dues",
                                        at(Fixture::Year, 3, 20), none});
    Fixture::insert(env.data.db(), tx, {Fixture::Parish, Fixture::AccParish, 0, 8, "Kilmore Oil Ltd", 100.20, "",
                                        at(Fixture::Year, 12, 31, 23), 1});
    Fixture::insert(env.data.db(), tx, {Fixture::Parish, Fixture::AccParish, 0, 9, "Kilmore Oil Ltd", 80.0, "",
                                        at(Fixture::Year + 1, 1, 1), 1});
    Fixture::insert(env.data.db(), tx, {Fixture::Parish, Fixture::AccRetired, 0, 3, "Builder", 500.0, "",
                                        at(Fixture::Year, 5, 5), 3});
    Fixture::insert(env.data.db(), tx, {Fixture::Parish, Fixture::AccParish, 1, 0, "Church gate", 12.30, "",
                                        at(Fixture::Year, 3, 20), none});
}

struct Amounts {
    Money credits;
    Money debits;
};

// The same rows added up here: every transaction of the parish's active accounts dated in the
// period, by account name.
QMap<QString, Amounts> summedHere(TestEnv &env, int year, int month = 0)
{
    Sql q(env.data.db(), "SELECT a.AccName, t.Credit, t.Amount, t.TransactionDate FROM \"Transaction\" t, Accounts a"
                         " WHERE a.AccountID = t.AccountID AND a.Active = 1 AND t.ParishID = :p");
    q.bind(":p", Fixture::Parish).exec();
    QMap<QString, Amounts> sums;
    while (q.next()) {
        const QDate day = DateCodec::fromDb(q.value(3)).date();
        if (day.year() != year || (month && day.month() != month))
            continue;
        (q.value(1).toInt() ? sums[q.value(0).toString()].credits : sums[q.value(0).toString()].debits) +=
            Money::fromDouble(q.value(2).toDouble());
    }
    return sums;
}

// The donations to the funds of the parish's accounting year, by the name of the account each
// fund pays into.
QMap<QString, Money> donationsHere(TestEnv &env, int year)
{
    Sql q(env.data.db(), "SELECT a.AccName, d.Amount FROM Donations d, Funds f, Accounts a"
                         " WHERE f.FundID = d.FundID AND a.AccountID = f.AccountID AND f.ParishID = :p"
                         " AND f.AccountPeriod = :y");
    q.bind(":p", Fixture::Parish).bind(":y", year).exec();
    QMap<QString, Money> sums;
    while (q.next())
        sums[q.value(0).toString()] += Money::fromDouble(q.value(1).toDouble());
    return sums;
}

QString today() { return DateCodec::display(QDate::currentDate()); }

} // namespace

class TestAccountReports : public QObject {
    Q_OBJECT
private slots:
    void totalsAreTheRowsSummed()
    {
        TestEnv env;
        addTransactions(env);
        const QList<AccountTotalRow> rows = AccountReportStore(env.data).totals(Fixture::Parish, Fixture::Year);
        const QMap<QString, Amounts> expected = summedHere(env, Fixture::Year);
        const QMap<QString, Money> donations = donationsHere(env, Fixture::Year);
        // Every active account of the parish, the one without transactions too, by name.
        QStringList names;
        for (const AccountTotalRow &r : rows) {
            names << r.accountName;
            QCOMPARE(r.credits, expected.value(r.accountName).credits);
            QCOMPARE(r.debits, expected.value(r.accountName).debits);
            QCOMPARE(r.donations, donations.value(r.accountName));
        }
        QCOMPARE(names, QStringList({"Diocesan Account", "Parish Current Account"}));
        // 320.50 + 95 + 100.20 paid out of the current account; 450 + 12.30 paid in.
        QCOMPARE(rows[1].debits, Money::fromCents(515'70));
        QCOMPARE(rows[1].credits, Money::fromCents(462'30));
        QCOMPARE(rows[0].credits, Money());
        // The diocesan collection brought in €15 without a transaction of its account; the
        // current account's funds of this year €240 (last year's funds are not counted).
        QCOMPARE(rows[0].donations, Money::fromCents(15'00));
        QCOMPARE(rows[1].donations, Money::fromCents(240'00));
    }

    void expenditure_data()
    {
        QTest::addColumn<int>("account");  // 0: every account
        QTest::addColumn<int>("month");
        QTest::addColumn<QStringList>("categories");  // of each debit, in order
        QTest::addColumn<QList<double>>("amounts");

        QTest::newRow("every account, the year")
            << 0 << 0 << QStringList{"Heating", "Heating", "Insurance", ""} << QList<double>{320.5, 100.2, 95.0, 60.1};
        QTest::newRow("one account, the year") << int(Fixture::AccParish) << 0
                                               << QStringList{"Heating", "Heating", "Insurance"}
                                               << QList<double>{320.5, 100.2, 95.0};
        QTest::newRow("a debit without a category") << int(Fixture::AccDiocesan) << 0 << QStringList{""}
                                                    << QList<double>{60.1};
        QTest::newRow("one month") << 0 << 3 << QStringList{""} << QList<double>{60.1};
        QTest::newRow("the year's last evening") << 0 << 12 << QStringList{"Heating"} << QList<double>{100.2};
        QTest::newRow("a month with no debits") << 0 << 6 << QStringList{} << QList<double>{};
        QTest::newRow("an account without debits in the month") << int(Fixture::AccDiocesan) << 2 << QStringList{}
                                                                << QList<double>{};
    }

    void expenditure()
    {
        QFETCH(int, account);
        QFETCH(int, month);
        QFETCH(QStringList, categories);
        QFETCH(QList<double>, amounts);
        TestEnv env;
        addTransactions(env);
        const QList<ExpenditureRow> rows = AccountReportStore(env.data).expenditure(
            Fixture::Parish, Fixture::Year, month, account ? std::optional<int>(account) : std::nullopt);
        QStringList gotCategories;
        QList<double> gotAmounts;
        for (const ExpenditureRow &r : rows) {
            gotCategories << r.category;
            gotAmounts << r.amount.toDouble();
        }
        QCOMPARE(gotCategories, categories);
        QCOMPARE(gotAmounts, amounts);
        // The debits listed are those the summary adds up.
        Money total;
        for (double a : amounts)
            total += Money::fromDouble(a);
        Money expected;
        for (const auto &[name, sums] : summedHere(env, Fixture::Year, month).asKeyValueRange())
            if (!account || name == (account == Fixture::AccParish ? "Parish Current Account" : "Diocesan Account"))
                expected += sums.debits;
        QCOMPARE(total, expected);
    }

    void summaryLayout()
    {
        TestEnv env;
        addTransactions(env);
        const PreparedReport report = ParishReports::accountSummary(env.session);
        QCOMPARE(report.name, QString("Account Summary"));
        const DrawnReport d(report.draw);
        const QStringList expected = {
            "Account Summary Report", "for the Parish of", Parish + ", 2026", today(),
            "Credits, Debits: the account's own transactions dated in 2026.",
            "Balance: the account's credits less its debits.",
            "Donations to its funds: all donations to the funds of 2026 paid into the account; not in its balance.",
            "Account", "Credits", "Debits", "Balance",
            "Diocesan Account", "€0.00", "€60.10", "€-60.10",
            "Donations to its funds", "€15.00",
            "Parish Current Account", "€462.30", "€515.70", "€-53.40",
            "Donations to its funds", "€240.00",
            "Total", "€462.30", "€575.80", "€-113.50",
            "Donations to the funds", "€255.00",
            Footer, "Page 1 of 1"};
        QCOMPARE(d.strings(), expected);
        QCOMPARE(d.find("Account Summary Report")->size, 15.0);
        QCOMPARE(d.find(today())->size, 13.0);
        QCOMPARE(d.find("Parish Current Account")->x, 0.85);
        QVERIFY(d.find("Account")->bold && d.find("Total")->bold && !d.find("Diocesan Account")->bold);
        QVERIFY(d.find("Donations to the funds")->bold && !d.find("Donations to its funds")->bold);
        // Amounts right-aligned in their columns, the donations under the credits; the donations
        // line indented below its account, the total below an empty line.
        const DrawnText *debits = d.find("€575.80");
        QVERIFY(debits->x > 5.15 && debits->x < 6.35);
        const DrawnText *donations = d.find("€240.00");
        QVERIFY(donations->x > 3.95 && donations->x < 5.15);
        const double lh = d.find("€15.00")->y - d.find("Diocesan Account")->y;
        QVERIFY(lh > 0.1);
        QVERIFY(d.find("Donations to its funds")->x > 0.85 + 0.1);
        QVERIFY(qAbs(d.find("Parish Current Account")->y - (d.find("Diocesan Account")->y + 2 * lh)) < 1e-9);
        QVERIFY(qAbs(d.find("Total")->y - (d.find("Parish Current Account")->y + 3 * lh)) < 1e-9);
    }

    void expenditureLayout()
    {
        TestEnv env;
        addTransactions(env);
        const PreparedReport report = ParishReports::accountExpenditure(env.session, {});
        QCOMPARE(report.name, QString("Account Detail"));
        const DrawnReport d(report.draw);
        const QStringList expected = {
            "Account Expenditure Report", "for the Parish of", Parish + ", 2026", "Every account", today(),
            "Date", "Paid by", "Payee", "Account", "Amount", "Notes",
            "Heating",
            "10/02/2026", "07", "Kilmore Oil Ltd", "Parish Current Account", "€320.50", "Heating oil",
            "31/12/2026", "08", "Kilmore Oil Ltd", "Parish Current Account", "€100.20",
            "Total for Heating", "€420.70",
            "Insurance",
            "01/04/2026", "Direct debit", "Insurance Ireland", "Parish Current Account", "€95.00",
            "Total for Insurance", "€95.00",
            "Uncategorised",
            "20/03/2026", "Transfer", "Diocese", "Diocesan Account", "€60.10", "Dues",
            "Total for Uncategorised", "€60.10",
            // What the summary gives as the year's debits.
            "Total expenditure", "€575.80",
            Footer, "Page 1 of 1"};
        QCOMPARE(d.strings(), expected);
        QVERIFY(d.find("Heating")->bold && d.find("Total for Heating")->bold && !d.find("Kilmore Oil Ltd")->bold);
        // A category's debits right below its name, a debit's notes indented below its payee,
        // an empty line before the next category.
        const double lh = d.find("Heating oil")->y - d.find("10/02/2026")->y;
        QVERIFY(qAbs(d.find("10/02/2026")->y - (d.find("Heating")->y + lh)) < 1e-9);
        QVERIFY(qAbs(d.find("31/12/2026")->y - (d.find("Heating oil")->y + lh)) < 1e-9);
        QVERIFY(d.find("Heating oil")->x > d.find("Kilmore Oil Ltd")->x);
        QVERIFY(qAbs(d.find("Insurance")->y - (d.find("Total for Heating")->y + 2 * lh)) < 1e-9);
        QVERIFY(d.find("€420.70")->x > 6.8 && d.find("€420.70")->x < 7.75);
    }

    void oneAccountOfOneMonth()
    {
        TestEnv env;
        addTransactions(env);
        const DrawnReport d(ParishReports::accountExpenditure(env.session, {Fixture::AccParish, "Parish Current Account", 6}).draw);
        const QStringList expected = {
            "Account Expenditure Report", "for the Parish of", Parish + ", June 2026",
            "Account: Parish Current Account", today(),
            "Date", "Paid by", "Payee", "Amount", "Notes",
            "Total expenditure", "€0.00",
            Footer, "Page 1 of 1"};
        QCOMPARE(d.strings(), expected);
    }

    // Payees and notes longer than their room go on over the lines below, word by word; nothing
    // is cut, and a debit's lines stay on one page.
    void longPayeesAndNotesWrap_data()
    {
        QTest::addColumn<int>("account");  // 0: every account
        QTest::newRow("every account") << 0;
        QTest::newRow("one account") << int(Fixture::AccParish);
    }

    void longPayeesAndNotesWrap()
    {
        QFETCH(int, account);
        TestEnv env;
        const QString payee = "Church and grounds maintenance contractors of the south-east, Wexford and Waterford";
        const QString notes = "Church and grounds: the yearly service of the boiler, gutters cleared, hedges and "
                              "lawns cut, the car park swept and the railings painted before the winter";
        const QString tx = "INSERT INTO \"Transaction\" (ParishID, AccountID, Credit, ChequeNo, Payee, Amount, Notes,"
                           " TransactionDate, ExpCatID) VALUES (?, ?, 0, ?, ?, ?, ?, ?, 4)";
        for (int i = 0; i < 30; ++i)
            Fixture::insert(env.data.db(), tx, {Fixture::Parish, Fixture::AccParish, 500 + i, payee, 10.0 + i, notes,
                                                DateCodec::toDb(QDate(Fixture::Year, 5, 1).addDays(i))});
        const DrawnReport d(ParishReports::accountExpenditure(
            env.session, {account ? std::optional<int>(account) : std::nullopt, "Parish Current Account", 0}).draw);
        QVERIFY(d.pages >= 2);
        QString payeeShown, notesShown;
        for (const DrawnText &t : d.texts) {
            QVERIFY2(!t.text.contains(QChar(0x2026)), qPrintable(t.text));
            QVERIFY2(t.x + 1e-9 >= 0.85 && t.x < 8.27 - 0.5, qPrintable(t.text));
        }
        // The first debit's lines, read down the page, give the payee and the notes whole.
        const qsizetype first = d.strings().indexOf("500");
        QVERIFY(first > 0);
        int at = int(first) + 1;
        const double payeeX = d.texts[at].x;
        while (at < d.texts.size() && !payeeShown.endsWith("Waterford")) {
            if (d.texts[at].x == payeeX)
                payeeShown += (payeeShown.isEmpty() ? "" : " ") + d.texts[at].text;
            ++at;
        }
        QCOMPARE(payeeShown, payee);
        while (at < d.texts.size() && !notesShown.endsWith("winter")) {
            if (d.texts[at].x > payeeX) {
                QCOMPARE(d.texts[at].page, d.texts[first].page);
                notesShown += (notesShown.isEmpty() ? "" : " ") + d.texts[at].text;
            }
            ++at;
        }
        QCOMPARE(notesShown, notes);
        QCOMPARE(d.strings().count("Church and grounds maintenance contractors of the"), 0);
    }

    // Many debits over several categories: no category name is left at the foot of a page, and
    // every page has the footer and its number.
    void expenditureBreaksPages()
    {
        TestEnv env;
        const QString tx = "INSERT INTO \"Transaction\" (ParishID, AccountID, Credit, ChequeNo, Payee, Amount, Notes,"
                           " TransactionDate, ExpCatID) VALUES (?, ?, 0, ?, ?, 1.5, '', ?, ?)";
        for (int i = 0; i < 150; ++i)
            Fixture::insert(env.data.db(), tx, {Fixture::Parish, Fixture::AccParish, 100 + i, QString("Payee %1").arg(i),
                                                DateCodec::toDb(QDate(Fixture::Year, 1, 1).addDays(i)), 1 + i % 4});
        const DrawnReport d(ParishReports::accountExpenditure(env.session, {}).draw);
        QVERIFY(d.pages >= 3);
        QCOMPARE(d.strings().filter(QRegularExpression("^Payee \\d+$")).size(), 150);
        QCOMPARE(d.strings().count("Account Expenditure Report"), 1);
        for (int p = 1; p <= d.pages; ++p) {
            const QList<DrawnText> page = d.page(p);
            QCOMPARE(page[page.size() - 2].text, Footer);
            QCOMPARE(page.last().text, QString("Page %1 of %2").arg(p).arg(d.pages));
            // What stands last above the footer is a debit or a total, never a category's name.
            const QString last = page[page.size() - 3].text;
            QVERIFY2(!QStringList({"Heating", "Insurance", "Repairs", "Stationery"}).contains(last), qPrintable(last));
        }
        // 150 debits of €1.50 and the fixture's €320.50 and €95.00.
        QVERIFY(d.find("Total expenditure"));
        QCOMPARE(d.texts[d.strings().indexOf("Total expenditure") + 1].text, QString("€640.50"));
    }

    void pdfShowsBothReports_data()
    {
        QTest::addColumn<bool>("detail");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("summary") << false << QStringList{"Account Summary Report", "Parish Current Account", "€462.30",
                                                        "€-113.50", "Donations to its funds", "€255.00", Footer,
                                                        "Page 1 of 1"};
        QTest::newRow("expenditure") << true << QStringList{"Account Expenditure Report", "Total for Heating",
                                                            "Uncategorised", "€575.80", Footer, "Page 1 of 1"};
    }

    void pdfShowsBothReports()
    {
        QFETCH(bool, detail);
        QFETCH(QStringList, expected);
        TestEnv env;
        addTransactions(env);
        const PreparedReport report = detail ? ParishReports::accountExpenditure(env.session, {})
                                             : ParishReports::accountSummary(env.session);
        const QString file = env.path("accounts.pdf");
        PdfReport::Options options;
        options.title = report.name;
        QCOMPARE(PdfReport::write(file, options, report.draw), 1);
        QProcess p;
        p.start("pdftotext", {"-layout", "-enc", "UTF-8", file, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const QString &e : expected)
            QVERIFY2(text.contains(e), qPrintable(e));
    }
};

QTEST_MAIN(TestAccountReports)
#include "tst_accountreports.moc"
