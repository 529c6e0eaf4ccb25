#include "reports/drawing/StatementReport.h"
#include "reports/engine/PdfReport.h"
#include "reports/engine/ReportCanvas.h"
#include "support/DrawnReport.h"
#include "support/MoneyText.h"
#include "support/TestEnv.h"

#include "data/DateCodec.h"
#include "data/Sql.h"
#include "data/StatementStore.h"
#include "settings/ParishDetails.h"

#include <QProcess>
#include <QTest>

namespace {

const QDate PrintedOn(2027, 1, 15);
const QString Parish = "St. Brigid's, Kilmore";
const QString Footer = "Registered Charity: CHY0418 --- Tax Ref: 083215B";

QList<DrawnText> draw(const StatementRows &rows, int *lastPage = nullptr)
{
    const DrawnReport d([&](ReportCanvas &c) { StatementReport::printStatements(c, rows, Parish, ParishDetails(), PrintedOn); });
    if (lastPage)
        *lastPage = d.lastPage;
    return d.texts;
}

void addDonation(TestEnv &env, int fund, int envNo, const QDateTime &when, double amount)
{
    Sql q(env.data.db(), "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount)"
                         " VALUES (:p, :f, :e, :d, :a)");
    q.bind(":p", Fixture::Parish).bind(":f", fund).bind(":e", envNo).bind(":d", DateCodec::toDb(when)).bind(":a", amount);
    q.exec();
}

ParishionerRow person(const QString &second, const QString &secondLast)
{
    ParishionerRow p;
    p.firstName = "Mary";
    p.lastName = "Kelly";
    p.secondaryFirstName = second;
    p.secondaryLastName = secondLast;
    return p;
}

} // namespace

class TestStatements : public QObject {
    Q_OBJECT
private slots:
    void storeGivesYearsAndLinesByAccountingPeriod();
    void donationToFundOfAnotherPeriodFollowsTheFund();
    void aggregatedTotalsFollowItemisedLinesWithEmptyDate();
    void readerGivesEachEnvelopesLinesInTurn_data();
    void readerGivesEachEnvelopesLinesInTurn();
    void statementLayout();
    void twoYearsGiveTwoStatementsEachOnItsOwnPage();
    void longStatementContinuesAfterFooter();
    void envelopeWithoutDonationsDrawsNothing();
    void addresseeName_data();
    void addresseeName();
    void pdfShowsTheStatement();
};

void TestStatements::storeGivesYearsAndLinesByAccountingPeriod()
{
    TestEnv env;
    const StatementRows rows = StatementStore(env.data).statements(Fixture::Parish, Fixture::EnvAine);
    QCOMPARE(rows.parishioner.firstName, QString("Áine"));
    QCOMPARE(rows.years.size(), 2);
    QCOMPARE(rows.years[0].year, Fixture::PreviousYear);
    QCOMPARE(rows.years[0].itemised.size(), 0);
    QCOMPARE(rows.years[0].aggregated.size(), 1);
    QCOMPARE(rows.years[0].aggregated[0].fundName, QString("Christmas Dues"));
    QCOMPARE(rows.years[0].aggregated[0].amount, Money::fromCents(40'00));
    // The diocesan collection is not shown on reports.
    QCOMPARE(rows.years[1].year, Fixture::Year);
    QCOMPARE(rows.years[1].itemised.size(), 1);
    QCOMPARE(rows.years[1].itemised[0].amount, Money::fromCents(5'00));
    QCOMPARE(rows.years[1].itemised[0].dateStamp, QDateTime(QDate(Fixture::Year, 3, 1), QTime(0, 0)));
    QVERIFY(rows.years[1].aggregated.isEmpty());
    // Another parish's envelope of the same number is not this parish's.
    QVERIFY(StatementStore(env.data).statements(Fixture::OtherParish, Fixture::EnvAine).years.isEmpty());
}

void TestStatements::donationToFundOfAnotherPeriodFollowsTheFund()
{
    TestEnv env;
    // Dated in the previous year but given to this year's offertory.
    addDonation(env, Fixture::FundOffertory, Fixture::EnvSean, QDateTime(QDate(Fixture::PreviousYear, 12, 28), QTime(0, 0)), 7.0);
    const StatementRows rows = StatementStore(env.data).statements(Fixture::Parish, Fixture::EnvSean);
    QCOMPARE(rows.years.size(), 2);
    const auto amounts = [](const QList<StatementLine> &lines) {
        QList<double> a;
        for (const StatementLine &l : lines)
            a << l.amount.toDouble();
        return a;
    };
    QCOMPARE(amounts(rows.years[0].itemised), QList<double>({12.5}));
    QCOMPARE(amounts(rows.years[1].itemised), QList<double>({7.0, 10.0, 10.0}));
    QCOMPARE(rows.years[1].itemised[0].dateStamp.date(), QDate(Fixture::PreviousYear, 12, 28));
}

void TestStatements::aggregatedTotalsFollowItemisedLinesWithEmptyDate()
{
    TestEnv env;
    addDonation(env, Fixture::FundOffertory, Fixture::EnvSean, QDateTime(QDate(Fixture::Year, 12, 20), QTime(0, 0)), 10.0);
    const QList<DrawnText> d = draw(StatementStore(env.data).statements(Fixture::Parish, Fixture::EnvSean));
    const QList<DrawnText> page = onPage(d, 2);  // this year's statement
    const QStringList t = strings(page);
    const int heading = t.indexOf("Amount");
    QCOMPARE(t.mid(heading + 1, 10),
             QStringList({"01/03/2026", "Weekly Offertory", "€10.00", "08/03/2026", "Weekly Offertory", "€10.00",
                          "20/12/2026", "Weekly Offertory", "€10.00", "Christmas Dues"}));
    const DrawnText *total = find(page, "€75.00");
    const DrawnText *fund = find(page, "Christmas Dues");
    QVERIFY(total && fund);
    QCOMPARE(total->y, fund->y);
    for (const DrawnText &x : page)
        QVERIFY(x.y != fund->y || x.x > 1.3);  // nothing in the date column
}

void TestStatements::readerGivesEachEnvelopesLinesInTurn_data()
{
    QTest::addColumn<StatementLinesReader::Reading>("reading");
    QTest::newRow("one pass") << StatementLinesReader::Reading::OnePass;
    QTest::newRow("short reads") << StatementLinesReader::Reading::ShortReads;
}

// The letters' reader gives what the one-envelope queries give, envelope by envelope, for envelopes
// of its list, envelopes it was not told of, and one asked for again after a later one.
void TestStatements::readerGivesEachEnvelopesLinesInTurn()
{
    TestEnv env;
    addDonation(env, Fixture::FundOffertory, Fixture::EnvSean, QDateTime(QDate(Fixture::Year, 12, 20), QTime(0, 0)), 10.0);
    const auto listed = [](const QList<StatementLine> &lines) {
        QStringList l;
        for (const StatementLine &line : lines)
            l << QString("%1 %2 %3 %4").arg(line.envNo).arg(line.dateStamp.toString(Qt::ISODate), line.fundName,
                                             line.amount.euro());
        return l;
    };
    QFETCH(StatementLinesReader::Reading, reading);
    StatementStore store(env.data);
    StatementLinesReader reader(env.data, Fixture::Parish, Fixture::Year, {Fixture::EnvSean, Fixture::EnvPaye, 999},
                                reading);
    int withLines = 0;
    for (int envNo : {Fixture::EnvSean, Fixture::EnvPaye, Fixture::EnvQuay, 999, Fixture::EnvAine}) {
        const StatementYear year = reader.linesOf(envNo);
        QCOMPARE(std::pair(year.year, year.envNo), std::pair(Fixture::Year, envNo));
        QCOMPARE(listed(year.itemised), listed(store.itemisedLines(Fixture::Parish, envNo, Fixture::Year)));
        QCOMPARE(listed(year.aggregated), listed(store.aggregatedLines(Fixture::Parish, envNo, Fixture::Year)));
        withLines += !year.itemised.isEmpty() + !year.aggregated.isEmpty();
    }
    QVERIFY(withLines >= 3);
}

void TestStatements::statementLayout()
{
    TestEnv env;
    const QList<DrawnText> d = onPage(draw(StatementStore(env.data).statements(Fixture::Parish, Fixture::EnvSean)), 2);
    const QStringList expected = {
        "Statement of Donations Made", "to the Parish of", Parish,
        "Seán Ó Briain & Máire Ó Briain", "12 Main Street", "Kilmore", "Co. Wexford",
        "Statement Period: 2026", "Envelope Number: 1", "Date: 15/01/2027",
        "Date", "Fund", "Amount",
        "01/03/2026", "Weekly Offertory", "€10.00", "08/03/2026", "Weekly Offertory", "€10.00",
        "Christmas Dues", "€75.00",
        "Total donations for period", "€95.00",
        Footer, "Page 1 of 1"};
    QCOMPARE(strings(d), expected);

    const QList<double> sizes = {15, 15, 15, 13, 13, 13, 13, 10, 10, 10, 10, 10, 10};
    for (int i = 0; i < sizes.size(); ++i) {
        QCOMPARE(d[i].size, sizes[i]);
        QCOMPARE(d[i].font, QString("Arial"));
        QVERIFY2(d[i].x == 0.5 || i == 11 || i == 12, qPrintable(d[i].text));
        QCOMPARE(d[i].bold, i >= 10);
    }
    QVERIFY(!d[13].bold);
    // Lines: one blank above the heading, four below it and below the address, two below the
    // particulars, one before the column headings, then one per row.
    QVERIFY(d[0].y > 0.5);
    const double lh15 = d[1].y - d[0].y;
    const double lh13 = d[4].y - d[3].y;
    const double lh10 = d[8].y - d[7].y;
    QVERIFY(qAbs(d[0].y - (0.5 + lh15)) < 1e-9);
    QVERIFY(qAbs(d[3].y - (d[2].y + 4 * lh15)) < 1e-9);
    QVERIFY(qAbs(d[7].y - (d[6].y + lh13 + 4 * lh13)) < 1e-9);
    QVERIFY(qAbs(d[10].y - (d[9].y + 3 * lh10)) < 1e-9);
    QVERIFY(qAbs(d[13].y - (d[10].y + lh10)) < 1e-9);
    // Columns: 0.5, 1.4 and right-aligned to 5.8.
    QCOMPARE(d[13].x, 0.5);
    QCOMPARE(d[14].x, 1.4);
    QVERIFY(d[15].x > 4.9 && d[15].x < 5.8);
    QVERIFY(qAbs(d[12].x - d[15].x) > 0.01);  // "Amount" and "€10.00" share a right edge, not a left one
    // The year's total in bold below an empty line, its amount under the amounts.
    const DrawnText &total = d[d.size() - 3];
    QVERIFY(qAbs(d[d.size() - 4].y - (d[20].y + 2 * lh10)) < 1e-9);
    QVERIFY(total.bold && d[d.size() - 4].bold);
    QCOMPARE(d[d.size() - 4].x, 1.4);
    QVERIFY(total.x > 4.9 && total.x < 5.8);
    // Footer and page number: the last line above the 1-inch bottom margin.
    QVERIFY(qAbs(d[d.size() - 2].y - (297 / 25.4 - 1.0 - lh10)) < 1e-9);
    QCOMPARE(d.last().y, d[d.size() - 2].y);
}

void TestStatements::twoYearsGiveTwoStatementsEachOnItsOwnPage()
{
    TestEnv env;
    int lastPage = 0;
    const QList<DrawnText> d = draw(StatementStore(env.data).statements(Fixture::Parish, Fixture::EnvSean), &lastPage);
    QCOMPARE(onPage(d, 1).first().text, QString("Statement of Donations Made"));
    QVERIFY(find(onPage(d, 1), "Statement Period: 2025"));
    QCOMPARE(onPage(d, 2).first().text, QString("Statement of Donations Made"));
    QVERIFY(find(onPage(d, 2), "Statement Period: 2026"));
    // Each statement numbered on its own.
    QCOMPARE(strings(onPage(d, 1)).mid(onPage(d, 1).size() - 2), QStringList({Footer, "Page 1 of 1"}));
    QCOMPARE(strings(onPage(d, 2)).mid(onPage(d, 2).size() - 2), QStringList({Footer, "Page 1 of 1"}));
    // The page break after the last statement is made too.
    QCOMPARE(lastPage, 3);
    QVERIFY(onPage(d, 3).isEmpty());
}

void TestStatements::longStatementContinuesAfterFooter()
{
    StatementRows rows;
    rows.parishioner = person("", "");
    StatementYear year{Fixture::Year, 4, {}, {}};
    for (int i = 0; i < 80; ++i)
        year.itemised.append({4, QDateTime(QDate(Fixture::Year, 1, 1).addDays(i), QTime(0, 0)), "Weekly Offertory", Money::fromCents(100 * (1 + i))});
    year.aggregated.append({4, {}, "Christmas Dues", Money::fromCents(50'00)});
    rows.years = {year};

    int lastPage = 0;
    const QList<DrawnText> d = draw(rows, &lastPage);
    const QList<DrawnText> first = onPage(d, 1);
    const QList<DrawnText> second = onPage(d, 2);
    QVERIFY(!second.isEmpty());
    QCOMPARE(lastPage, 3);

    // Page one: the footer and its number, and the last row at least three lines above their line.
    QCOMPARE(strings(first).mid(first.size() - 2), QStringList({Footer, "Page 1 of 2"}));
    const DrawnText &footer = first[first.size() - 2];
    const DrawnText &lastRow = first[first.size() - 3];
    const double lh = second[4].y - second[1].y;
    QVERIFY(lastRow.y + 3 * lh <= footer.y + 1e-9);
    QVERIFY(lastRow.y + 4 * lh > footer.y);  // no room was wasted

    // Page two: whose statement it is on the top line, then after three lines the rows go on;
    // no headings again; the total, the footer and its number.
    QCOMPARE(second[0].text, QString("Mary Kelly, Envelope Number: 4, Statement Period: 2026 (continued)"));
    QCOMPARE(std::pair(second[0].x, second[0].y), std::pair(0.5, 0.5));
    QVERIFY(!find(second, "Statement of Donations Made"));
    QVERIFY(!find(second, "Date"));
    QVERIFY(qAbs(second[1].y - (0.5 + 3 * lh)) < 1e-9);
    const QString nextDate = DateCodec::display(QDate(Fixture::Year, 1, 1).addDays(strings(first).count("Weekly Offertory")));
    QCOMPARE(second[1].text, nextDate);
    QCOMPARE(strings(d).count("Weekly Offertory"), 80);
    // 1 + 2 + ... + 80, and the Christmas dues.
    QCOMPARE(strings(second).mid(second.size() - 6),
             QStringList({"Christmas Dues", "€50.00", "Total donations for period", "€3290.00", Footer, "Page 2 of 2"}));
    QVERIFY(!find(first, "Total donations for period"));
}

void TestStatements::envelopeWithoutDonationsDrawsNothing()
{
    TestEnv env;
    int lastPage = 0;
    const QList<DrawnText> d = draw(StatementStore(env.data).statements(Fixture::Parish, Fixture::EnvRetired), &lastPage);
    QVERIFY(d.isEmpty());
    QCOMPARE(lastPage, 1);
}

void TestStatements::addresseeName_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondLast");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no second donor") << "" << "" << "Mary Kelly";
    QTest::newRow("both secondary names") << "John" << "Kelly" << "Mary Kelly & John Kelly";
    QTest::newRow("only secondary last name") << "" << "Ryan" << "Mary Kelly &  Ryan";
    QTest::newRow("only secondary first name") << "John" << "" << "Mary Kelly & John ";
}

void TestStatements::addresseeName()
{
    QFETCH(QString, second);
    QFETCH(QString, secondLast);
    QFETCH(QString, expected);
    QCOMPARE(StatementReport::addresseeName(person(second, secondLast)), expected);
}

void TestStatements::pdfShowsTheStatement()
{
    TestEnv env;
    const StatementRows rows = StatementStore(env.data).statements(Fixture::Parish, Fixture::EnvSean);
    const QString file = env.path("statement.pdf");
    ParishDetails details;
    details.charityNumber = "CHY20577";
    details.taxReference = "9876543W";
    const int pages = PdfReport::write(file, {}, [&](ReportCanvas &c) {
        StatementReport::printStatements(c, rows, Parish, details, PrintedOn);
    });
    QCOMPARE(pages, 2);
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", file, "-"});
    QVERIFY(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString &expected : {QString("Statement of Donations Made"), QString("to the Parish of"), Parish,
                                    QString("Seán Ó Briain & Máire Ó Briain"), QString("Statement Period: 2025"),
                                    QString("Statement Period: 2026"), QString("Envelope Number: 1"),
                                    QString("Christmas Dues"), QString("€75.00"), QString("€12.50"),
                                    QString("Registered Charity: CHY20577 --- Tax Ref: 9876543W"),
                                    QString("Page 1 of 1")})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    QVERIFY(text.contains(QRegularExpression("01/03/2026\\s+Weekly Offertory\\s+€10.00")));
    QVERIFY(text.contains(QRegularExpression("Total donations for period\\s+€95.00")));
    QVERIFY(!text.contains("CHY0418"));
}

QTEST_MAIN(TestStatements)
#include "tst_statements.moc"
