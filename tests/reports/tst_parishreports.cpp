#include "support/PdfText.h"
#include "reports/ParishReports.h"
#include "reports/drawing/DonationsSummary.h"
#include "reports/drawing/FundReports.h"
#include "reports/drawing/StatementLetters.h"
#include "reports/drawing/StatementReport.h"
#include "reports/engine/PdfReport.h"
#include "reports/engine/ReportCanvas.h"
#include "support/DrawnReport.h"
#include "support/TestEnv.h"

#include "data/DateCodec.h"
#include "data/DbError.h"
#include "data/DonorStore.h"
#include "data/Dialect.h"
#include "data/Sql.h"

#include <QTest>

Q_DECLARE_METATYPE(LetterSelection)

namespace {

const QString Parish = "St. Brigid's, Kilmore";
const QString Confidential = "Confidential, Diocese of Ardnavell";
const QString Footer = "Registered Charity: CHY0418 --- Tax Ref: 083215B";
const double A4Height = 297 / 25.4;

// A report drawn on A4 pages in memory; its page numbers are kept apart from its texts.
struct Drawn : DrawnReport {
    QList<DrawnText> numbers;

    explicit Drawn(const ReportOutput::Drawing &draw) : DrawnReport(draw)
    {
        static const QRegularExpression number("^Page \\d+ of \\d+$");
        QList<DrawnText> others;
        for (const DrawnText &t : std::as_const(texts))
            (number.match(t.text).hasMatch() ? numbers : others) << t;
        texts = others;
    }

    // "Page n of m" of each page, in order.
    QStringList pageNumbers() const { return ::strings(numbers); }
    int pagesWithText() const
    {
        int pages = 0;
        for (const DrawnText &t : texts)
            pages = std::max(pages, t.page);
        return pages;
    }
    // The envelope numbers the letters name, in order.
    QList<int> letterEnvelopes() const
    {
        QList<int> out;
        for (const DrawnText &t : texts)
            if (t.text.startsWith("Envelope Number: "))
                out << t.text.mid(17).toInt();
        return out;
    }
};

QString today() { return DateCodec::display(QDate::currentDate()); }

void exec(TestEnv &env, const QString &statement, const QVariantList &values = {})
{
    Fixture::insert(env.data.db(), statement, values);
}

int count(TestEnv &env, const QString &statement)
{
    return Sql(env.data.db(), statement).scalar().toInt();
}

// Parishioners of parish 1 with one donation each to this year's offertory.
void addDonors(TestEnv &env, int how_many)
{
    for (int i = 0; i < how_many; ++i) {
        const int envNo = Fixture::insert(env.data.db(),
                                          "INSERT INTO Parishioner (ParishID, FirstName, LastName, Addr1, Active)"
                                          " VALUES (?, ?, ?, ?, 1)",
                                          {Fixture::Parish, "Donor", QString("Zz%1").arg(i, 3, 10, QChar('0')), "Main St"});
        exec(env, "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (?, ?, ?, ?, ?)",
             {Fixture::Parish, Fixture::FundOffertory, envNo, DateCodec::toDb(QDate(Fixture::Year, 6, 1)), 1.0});
    }
}

void checkFooterOnEveryPage(const Drawn &d, const QString &footer)
{
    QVERIFY(d.pagesWithText() >= 1);
    for (int p = 1; p <= d.pagesWithText(); ++p) {
        const QList<DrawnText> page = d.page(p);
        QVERIFY2(!page.isEmpty() && page.last().text == footer, qPrintable(QString("page %1").arg(p)));
        // Nothing is drawn over or below the footer line, but the page's number at its right.
        for (const DrawnText &t : page.mid(0, page.size() - 1))
            QVERIFY2(t.y < page.last().y - 1e-9, qPrintable(t.text));
        const auto number = std::find_if(d.numbers.cbegin(), d.numbers.cend(), [&](const DrawnText &t) { return t.page == p; });
        QVERIFY2(number != d.numbers.cend(), qPrintable(QString("page %1 has no number").arg(p)));
        QCOMPARE(number->y, page.last().y);
        QVERIFY(number->x > page.last().x + 3);
    }
}

// The letters as the report draws them, each donor's lines given as its turn comes.
void drawLetters(ReportCanvas &canvas, const QList<StatementLetter> &letters, const QString &comment)
{
    QList<DonorRow> donors;
    for (const StatementLetter &l : letters)
        donors << l.donor;
    drawStatementLetters(
        canvas, donors,
        [&](const DonorRow &donor) {
            return std::find_if(letters.cbegin(), letters.cend(), [&](const StatementLetter &l) {
                       return l.donor.parishioner.envNo == donor.parishioner.envNo;
                   })->year;
        },
        Parish, ParishDetails(), comment, QDate(2027, 1, 15));
}

} // namespace

class TestParishReports : public QObject {
    Q_OBJECT
private slots:
    void summaryListsTheParishDonorsByName();
    void summaryBreaksPagesWithoutRepeatingHeadings();
    void summaryWrapsALongAddressClearOfTheEnvelopeNumber();
    void grandTotalsAreTheFileSummed_data();
    void grandTotalsAreTheFileSummed();
    void lettersSelect_data();
    void lettersSelect();
    void letterTotalsCountTheYearsShownFundsWhateverTheDate_data();
    void letterTotalsCountTheYearsShownFundsWhateverTheDate();
    void lettersStoppedWhileReadingGiveNoReport();
    void isZeroLeavesTheDatabaseUnchanged();
    void letterLayout();
    void letterShowsTheDateAloneOfADonationWithATime();
    void amountThatIsNotOneIsRefused_data();
    void amountThatIsNotOneIsRefused();
    void commentTooLongForThePageStartsTheNext();
    void commentLongerThanAPageGoesOnWithFooters();
    void fundSummaryGroupsByAccount();
    void fundDetailGivesOneLinePerDay();
    void fundReportsBreakPages_data();
    void fundReportsBreakPages();
    void fundDetailNeverLeavesAFundNameAtAPageFoot();
    void pdfShowsEachReport_data();
    void pdfShowsEachReport();
    void lettersNumberTheirPagesEachOnTheirOwn();
    void changedDetailsReachEveryReport_data();
    void changedDetailsReachEveryReport();
};

void TestParishReports::summaryListsTheParishDonorsByName()
{
    TestEnv env;
    Fixture::addQuay(env.data.db());
    const PreparedReport report = ParishReports::donationsSummary(env.session);
    QCOMPARE(report.name, QString("Parishioners Donations Summary Report"));
    const Drawn d(report.draw);
    // Parish 2's donor is not on parish 1's report; the retired Patrick Murphy gave nothing.
    const QStringList expected = {
        "Parishioners Donations Summary Report", Parish, "2026", today(),
        "Name", "Env. No.", "Address", "Total", "Donations",
        "D'Arcy, Siobhán", "7", "2 The Quay, , ", "€8.00",
        "Kelly, Mary", "4", "7 Church View, Kilmore, Co. Wexford", "€20.00",
        // Surnames as a name index sorts them: accents and case aside, a blank before an apostrophe.
        "Ó Briain, Seán", "1", "12 Main Street, Kilmore, Co. Wexford", "€95.00",
        "Ó Sé, Peadar", "8", "5 The Quay, Kilmore, ", "€0.00",
        "O'Connor, Áine", "2", "3 Ballinacurra Road, Kilmore, Co. Wexford", "€20.00",
        "Total", "€143.00",
        Confidential};
    QCOMPARE(d.strings(), expected);
    QCOMPARE(d.lastPage, 1);

    const DrawnText *name = d.find("Kelly, Mary");
    QCOMPARE(name->x, 0.85);
    QCOMPARE(d.find("Parishioners Donations Summary Report")->size, 15.0);
    QCOMPARE(d.find(Parish)->size, 13.0);
    QVERIFY(d.find("Name")->bold && !name->bold);
    // Envelope number, address and total are right-aligned in their columns.
    QVERIFY(d.find("4")->x > 2.85 && d.find("4")->x < 3.55);
    QVERIFY(d.find("2 The Quay, , ")->x > 4.5);
    QVERIFY(d.find("€8.00")->x > 6.85 && d.find("€8.00")->x < 7.75);
    // The total below an empty line, in bold, under the donors' totals.
    const double lh = d.find("Kelly, Mary")->y - d.find("D'Arcy, Siobhán")->y;
    const DrawnText &total = d.texts.at(d.strings().lastIndexOf("Total"));
    QVERIFY(qAbs(total.y - (d.find("O'Connor, Áine")->y + 2 * lh)) < 1e-9);
    QVERIFY(total.bold && d.find("€143.00")->bold);
    QVERIFY(d.find("€143.00")->x > 6.85 && d.find("€143.00")->x < 7.75);
}

void TestParishReports::summaryBreaksPagesWithoutRepeatingHeadings()
{
    TestEnv env;
    addDonors(env, 120);
    const Drawn d(ParishReports::donationsSummary(env.session).draw);
    QVERIFY(d.pagesWithText() >= 3);
    checkFooterOnEveryPage(d, Confidential);
    QCOMPARE(d.strings().count("Name"), 1);
    QCOMPARE(d.strings().count(Parish), 1);
    QCOMPARE(d.strings().filter(QRegularExpression("^Zz\\d+, Donor$")).size(), 120);

    const QList<DrawnText> first = d.page(1);
    const QList<DrawnText> second = d.page(2);
    const double lh = d.find("Zz001, Donor")->y - d.find("Zz000, Donor")->y;
    // Page one is full: the page breaks after the first row that leaves three lines or fewer.
    const DrawnText &lastRow = first[first.size() - 5];
    const int linesLeft = int((A4Height - 1.0 - lastRow.y) / lh + 1e-6) - 1;
    QCOMPARE(linesLeft, 3);
    // The next row stands on the fourth line of page two.
    QVERIFY(qAbs(second[0].y - (0.5 + 3 * lh)) < 1e-9);
    QCOMPARE(second[0].x, 0.85);
    // The last page holds rows, not the footer alone.
    QVERIFY(d.page(d.pagesWithText()).size() > 1);
}

void TestParishReports::summaryWrapsALongAddressClearOfTheEnvelopeNumber()
{
    DonorRow donor;
    donor.parishioner.envNo = 34;
    donor.parishioner.lastName = "Mac Giolla Phádraig-Fitzgerald";
    donor.parishioner.firstName = "Caoimhe Bríd";
    donor.parishioner.addr1 = "30 St. Brigid's Terrace, Upper Ballinacurra";
    donor.parishioner.addr2 = "Cnoc na Gréine";
    donor.parishioner.addr3 = "Co. Wexford";
    donor.total = Money::fromCents(225'00);
    DonorRow next = donor;
    next.parishioner.envNo = 35;
    next.parishioner.lastName = "Kelly";
    next.parishioner.firstName = "Mary";
    next.parishioner.addr1 = "7 Church View";
    const Drawn d([&](ReportCanvas &c) {
        drawDonationsSummary(c, {donor, next}, Parish, 2026, ParishDetails(), QDate(2026, 12, 24));
    });
    // Nothing is cut: the address goes on over the next line after a comma, the name word by
    // word; the donor's total on the first line, the next donor below them all.
    const DrawnText *first = d.find("30 St. Brigid's Terrace, Upper Ballinacurra,");
    const DrawnText *second = d.find("Cnoc na Gréine, Co. Wexford");
    QVERIFY(first && second);
    QCOMPARE(second->y, first->y + d.lineHeight);
    QCOMPARE(d.find("34")->y, first->y);
    QCOMPARE(d.find("€225.00")->y, first->y);
    QStringList name;
    double below = 0;
    for (const DrawnText &t : d.texts) {
        QVERIFY2(!t.text.contains(QChar(0x2026)), qPrintable(t.text));
        if (t.x == 0.85 && t.y >= first->y && t.text != "Kelly, Mary" && t.text != "Total") {
            name << t.text;
            below = std::max(below, t.y);
        }
    }
    QCOMPARE(name.join(' '), QString("Mac Giolla Phádraig-Fitzgerald, Caoimhe Bríd"));
    QVERIFY(name.size() > 1);
    QCOMPARE(d.find("Kelly, Mary")->y, below + d.lineHeight);
    // The address column starts where the envelope numbers end, at 3.55 inch: a long address
    // keeps a gap there, so "34" and "30 St. ..." do not read as one number.
    for (const DrawnText *line : {first, second})
        QVERIFY2(line->x >= 3.55 + 0.05, qPrintable(QString::number(line->x)));
}

void TestParishReports::lettersSelect_data()
{
    QTest::addColumn<LetterSelection>("selection");
    QTest::addColumn<QList<int>>("envelopes");
    QTest::addColumn<QStringList>("totals");

    const auto select = [](auto change) {
        LetterSelection s;
        change(s);
        return s;
    };
    QTest::newRow("every donor of the year") << LetterSelection() << QList<int>{1, 2, 4, 7, 8}
                                             << QStringList{"€95.00", "€5.00", "€20.00", "€8.00", "€0.00"};
    QTest::newRow("region") << select([](LetterSelection &s) { s.byRegion = true; s.regionName = "Kilmore Village"; })
                            << QList<int>{1} << QStringList{"€95.00"};
    QTest::newRow("region with an apostrophe and a fada")
        << select([](LetterSelection &s) { s.byRegion = true; s.regionName = "Cé an Phobail, St. Anne's Quay"; })
        << QList<int>{7, 8} << QStringList{"€8.00", "€0.00"};
    QTest::newRow("<Select Region> is no region")
        << select([](LetterSelection &s) { s.byRegion = true; s.regionName = "<Select Region>"; }) << QList<int>{}
        << QStringList{};
    QTest::newRow("another parish's region")
        << select([](LetterSelection &s) { s.byRegion = true; s.regionName = "Church Lane"; }) << QList<int>{}
        << QStringList{};
    QTest::newRow("greater or equal, the amount exactly")
        << select([](LetterSelection &s) { s.byValue = true; s.valueText = "20.00"; }) << QList<int>{1, 4}
        << QStringList{"€95.00", "€20.00"};
    QTest::newRow("greater or equal 0.00 is every donor")
        << select([](LetterSelection &s) { s.byValue = true; s.valueText = "0.00"; }) << QList<int>{1, 2, 4, 7, 8}
        << QStringList{"€95.00", "€5.00", "€20.00", "€8.00", "€0.00"};
    QTest::newRow("less than, typed with the euro sign")
        << select([](LetterSelection &s) { s.byValue = true; s.greaterOrEqual = false; s.valueText = "€8.50"; })
        << QList<int>{2, 7, 8} << QStringList{"€5.00", "€8.00", "€0.00"};
    QTest::newRow("less than, with a region")
        << select([](LetterSelection &s) {
               s.byValue = true; s.greaterOrEqual = false; s.valueText = "5";
               s.byRegion = true; s.regionName = "Cé an Phobail, St. Anne's Quay";
           })
        << QList<int>{8} << QStringList{"€0.00"};
    QTest::newRow("is zero, the amount box not read")
        << select([](LetterSelection &s) { s.byValue = true; s.isZero = true; s.valueText = "not an amount"; })
        << QList<int>{8} << QStringList{"€0.00"};
    QTest::newRow("is zero without contribution value") << select([](LetterSelection &s) { s.isZero = true; })
                                                        << QList<int>{8} << QStringList{"€0.00"};
    QTest::newRow("is zero in a region where everyone gave")
        << select([](LetterSelection &s) { s.isZero = true; s.byRegion = true; s.regionName = "Kilmore Village"; })
        << QList<int>{} << QStringList{};
}

void TestParishReports::lettersSelect()
{
    QFETCH(LetterSelection, selection);
    QFETCH(QList<int>, envelopes);
    QFETCH(QStringList, totals);
    TestEnv env;
    Fixture::addQuay(env.data.db());
    const PreparedReport report = ParishReports::statementLetters(env.session, selection);
    QCOMPARE(report.name, QString("Statement of Donations Made"));
    const Drawn d(report.draw);
    QCOMPARE(d.letterEnvelopes(), envelopes);
    QStringList shown;
    for (int i = 0; i + 1 < d.texts.size(); ++i)
        if (d.texts[i].text == "Total donations for period")
            shown << d.texts[i + 1].text;
    QCOMPARE(shown, totals);
    if (envelopes.isEmpty())
        QVERIFY(d.texts.isEmpty());
}

void TestParishReports::letterTotalsCountTheYearsShownFundsWhateverTheDate_data()
{
    QTest::addColumn<int>("parish");
    QTest::addColumn<int>("fund");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<bool>("counts");
    const int year = Fixture::Year;
    QTest::newRow("dated the year before") << Fixture::Parish << Fixture::FundOffertory
                                           << QDateTime(QDate(year - 1, 12, 31), QTime(23, 59, 59)) << true;
    QTest::newRow("dated the year after") << Fixture::Parish << Fixture::FundChristmas
                                          << QDateTime(QDate(year + 1, 1, 6), QTime()) << true;
    QTest::newRow("at a month's first moment") << Fixture::Parish << Fixture::FundOffertory
                                               << QDateTime(QDate(year, 4, 1), QTime()) << true;
    QTest::newRow("at a month's last moment") << Fixture::Parish << Fixture::FundOffertory
                                              << QDateTime(QDate(year, 3, 31), QTime(23, 59, 59)) << true;
    QTest::newRow("last year's fund") << Fixture::Parish << Fixture::FundOffertoryPrev
                                      << QDateTime(QDate(year, 5, 3), QTime()) << false;
    QTest::newRow("a fund not on statements") << Fixture::Parish << Fixture::FundDiocesan
                                              << QDateTime(QDate(year, 5, 3), QTime()) << false;
    QTest::newRow("the other parish's fund") << Fixture::Parish << Fixture::FundOther
                                             << QDateTime(QDate(year, 5, 3), QTime()) << false;
    QTest::newRow("recorded for the other parish") << Fixture::OtherParish << Fixture::FundOffertory
                                                   << QDateTime(QDate(year, 5, 3), QTime()) << false;
}

// The donors are totalled a part of the year at a time: a donation counts once, by its fund's year
// alone, wherever its date falls.
void TestParishReports::letterTotalsCountTheYearsShownFundsWhateverTheDate()
{
    QFETCH(int, parish);
    QFETCH(int, fund);
    QFETCH(QDateTime, date);
    QFETCH(bool, counts);
    TestEnv env;
    const auto totals = [&] {
        QMap<int, Money> byEnvelope;
        const std::optional<QList<DonorRow>> rows = DonorStore(env.data).ofAccountingYear(Fixture::Parish, Fixture::Year, {});
        for (const DonorRow &row : *rows)
            byEnvelope.insert(row.parishioner.envNo, row.total);
        return byEnvelope;
    };
    QMap<int, Money> expected = totals();
    QVERIFY(expected.contains(Fixture::EnvSean));
    exec(env, "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (?, ?, ?, ?, ?)",
         {parish, fund, Fixture::EnvSean, DateCodec::toDb(date), 12.34});
    if (counts)
        expected[Fixture::EnvSean] += Money::fromCents(1234);
    QCOMPARE(totals(), expected);
}

void TestParishReports::lettersStoppedWhileReadingGiveNoReport()
{
    TestEnv env;
    QList<qint64> told;
    qint64 steps = 0;
    const auto going = [&](qint64 done, qint64 total) {
        told << done;
        steps = total;
        return true;
    };
    QVERIFY(ParishReports::statementLetters(env.session, {}, going));
    QVERIFY(steps > 1);
    QCOMPARE(told.first(), 0);
    QCOMPARE(told.last(), steps - 1);
    QVERIFY(std::is_sorted(told.begin(), told.end()));
    for (const qint64 stopAt : {qint64(0), steps / 2, steps - 1})
        QVERIFY(!ParishReports::statementLetters(env.session, {}, [&](qint64 done, qint64) { return done < stopAt; }));
}

void TestParishReports::isZeroLeavesTheDatabaseUnchanged()
{
    TestEnv env;
    Fixture::addQuay(env.data.db());
    const int before = count(env, "SELECT COUNT(*) FROM Donations");
    LetterSelection zero;
    zero.isZero = true;
    const Drawn d(ParishReports::statementLetters(env.session, zero).draw);
    QCOMPARE(count(env, "SELECT COUNT(*) FROM Donations"), before);
    QCOMPARE(count(env, "SELECT COUNT(*) FROM Donations WHERE Amount = 0"), 1);
    // The letter has its column headings and its total, and no donation lines.
    const QStringList t = d.strings();
    QCOMPARE(t.mid(t.indexOf("Amount") + 1), (QStringList{"Total donations for period", "€0.00",
                                                          Footer}));
}

void TestParishReports::letterLayout()
{
    TestEnv env;
    Fixture::addQuay(env.data.db());
    LetterSelection s;
    s.byValue = true;
    s.valueText = "8";
    s.comment = "Thank you for your support.\nGo raibh míle maith agaibh.";
    const Drawn d(ParishReports::statementLetters(env.session, s).draw);
    QCOMPARE(d.letterEnvelopes(), (QList<int>{1, 4, 7}));
    QCOMPARE(d.lastPage, 4);  // each letter ends with its page

    const QList<DrawnText> first = d.page(1);
    const QStringList expected = {
        "Statement of Donations Made", "to the Parish of", Parish,
        // The letter is addressed to the first donor only.
        "Seán Ó Briain", "12 Main Street", "Kilmore", "Co. Wexford",
        "Statement Period: 2026", "Envelope Number: 1", "Date: " + today(),
        "Date", "Fund", "Amount",
        "01/03/2026", "Weekly Offertory", "€10.00", "08/03/2026", "Weekly Offertory", "€10.00",
        "Christmas Dues", "€75.00",
        "Total donations for period", "€95.00",
        "Thank you for your support.", "Go raibh míle maith agaibh.",
        Footer};
    QCOMPARE(d.strings(1), expected);
    const QList<double> sizes = {15, 15, 15, 13, 13, 13, 13, 10, 10, 10};
    for (int i = 0; i < sizes.size(); ++i) {
        QCOMPARE(first[i].size, sizes[i]);
        QCOMPARE(first[i].x, 0.85);
    }
    // Columns from 0.85: date, fund at 1.75, amount right-aligned to 6.15.
    QCOMPARE(first[13].x, 0.85);
    QCOMPARE(first[14].x, 1.75);
    QVERIFY(first[15].x > 5.25 && first[15].x < 6.15);
    const double lh = first[16].y - first[13].y;
    // The total two lines below the last line, bold; the comment three lines below it.
    QVERIFY(first[21].bold && first[22].bold && !first[20].bold);
    QVERIFY(qAbs(first[21].y - (first[19].y + 2 * lh)) < 1e-9);
    QVERIFY(qAbs(first[23].y - (first[21].y + 3 * lh)) < 1e-9);
    QCOMPARE(first[23].x, 0.85);
    QVERIFY(qAbs(first[24].y - (first[23].y + lh)) < 1e-9);
    // The second letter begins a page of its own with its heading.
    QCOMPARE(d.page(2).first().text, QString("Statement of Donations Made"));
    QCOMPARE(d.strings(2).filter("Envelope Number").first(), QString("Envelope Number: 4"));
    checkFooterOnEveryPage(d, Footer);
}

void TestParishReports::letterShowsTheDateAloneOfADonationWithATime()
{
    TestEnv env;
    exec(env, "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (?, ?, ?, ?, ?)",
         {Fixture::Parish, Fixture::FundOffertory, Fixture::EnvPaye,
          DateCodec::toDb(QDateTime(QDate(Fixture::Year, 2, 1), QTime(18, 30))), 12.5});
    LetterSelection s;
    s.byRegion = true;
    s.regionName = "Ballinacurra Road";
    s.byValue = true;
    s.valueText = "30";
    const Drawn d(ParishReports::statementLetters(env.session, s).draw);
    QCOMPARE(d.letterEnvelopes(), QList<int>{Fixture::EnvPaye});
    const QStringList t = d.strings();
    QCOMPARE(t.mid(t.indexOf("Amount") + 1, 6),
             (QStringList{"01/02/2026", "Weekly Offertory", "€12.50", "01/03/2026", "Weekly Offertory", "€20.00"}));
    // The date stands whole in its column, clear of the fund's.
    const DrawnText *date = d.find("01/02/2026");
    QVERIFY(date->x + 0.9 <= d.find("Weekly Offertory")->x + 1e-9);
}

void TestParishReports::amountThatIsNotOneIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString notANumber = "'%1' is not a valid floating point value";
    QTest::newRow("letters") << "abc" << notANumber.arg("abc");
    QTest::newRow("empty") << "" << notANumber.arg("");
    QTest::newRow("SQL") << "0 OR 1=1" << notANumber.arg("0 OR 1=1");
    QTest::newRow("exponent") << "1e3" << notANumber.arg("1e3");
    QTest::newRow("comma") << "8,50"
                           << "'8,50' is not a valid amount: type it without a comma, with a point before the cents,"
                              " as in 1000.00";
}

void TestParishReports::amountThatIsNotOneIsRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    TestEnv env;
    LetterSelection s;
    s.byValue = true;
    s.valueText = text;
    try {
        ParishReports::statementLetters(env.session, s);
        QFAIL("the amount was taken");
    } catch (const ConversionError &e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
}

void TestParishReports::commentTooLongForThePageStartsTheNext()
{
    StatementLetter letter;
    letter.donor.parishioner.envNo = 4;
    letter.donor.parishioner.firstName = "Mary";
    letter.donor.parishioner.lastName = "Kelly";
    letter.donor.total = Money::fromCents(40'00);
    letter.year = {Fixture::Year, 4, {}, {}};
    for (int i = 0; i < 30; ++i)
        letter.year.itemised.append({4, QDateTime(QDate(Fixture::Year, 1, 1).addDays(7 * i), QTime(0, 0)),
                                     "Weekly Offertory", Money::fromCents(1'00)});
    const QString comment = QStringList(12, "A line of the comment.").join('\n');
    const Drawn d([&](ReportCanvas &c) { drawLetters(c, {letter}, comment); });
    // Page one ends with the total; the whole comment starts on page two, below the line that
    // says whose letter goes on there and an empty line.
    QVERIFY(d.strings(1).contains("Total donations for period"));
    QVERIFY(!d.strings(1).contains("A line of the comment."));
    const QList<DrawnText> second = d.page(2);
    QCOMPARE(second[0].text, QString("Mary Kelly, Envelope Number: 4, Statement Period: 2026 (continued)"));
    QCOMPARE(std::pair(second[0].x, second[0].y), std::pair(0.85, 0.5));
    QCOMPARE(second[1].text, QString("A line of the comment."));
    QVERIFY(qAbs(second[1].y - (0.5 + 2 * (second[2].y - second[1].y))) < 1e-9);
    QCOMPARE(d.pageNumbers(), QStringList({"Page 1 of 2", "Page 2 of 2"}));
    QCOMPARE(d.strings(2).count("A line of the comment."), 12);
    QCOMPARE(d.lastPage, 3);
    checkFooterOnEveryPage(d, Footer);
}

void TestParishReports::commentLongerThanAPageGoesOnWithFooters()
{
    StatementLetter letter;
    letter.donor.parishioner.envNo = 2;
    letter.year = {Fixture::Year, 2, {}, {}};
    const QString comment = QStringList(130, "Line").join('\n');
    const Drawn d([&](ReportCanvas &c) { drawLetters(c, {letter}, comment); });
    QCOMPARE(d.strings().count("Line"), 130);
    QVERIFY(d.pagesWithText() >= 3);
    checkFooterOnEveryPage(d, Footer);
}

void TestParishReports::fundSummaryGroupsByAccount()
{
    TestEnv env;
    const PreparedReport report = ParishReports::fundSummary(env.session);
    const Drawn d(report.draw);
    // Parish 2's fund and last year's funds are not there; the retired fund without donations is.
    const QStringList expected = {
        "Fund Summary Report", "for the Parish of", Parish + ", 2026", today(),
        "Account", "Fund", "Total",
        "Diocesan Account", "Diocesan Collection", "€15.00",
        "Parish Current Account", "Christmas Dues", "€75.00", "Roof Appeal", "Weekly Offertory", "€165.00",
        "Total", "€255.00",
        Confidential};
    QCOMPARE(d.strings(), expected);
    const DrawnText *account = d.find("Parish Current Account");
    const DrawnText *fund = d.find("Christmas Dues");
    QCOMPARE(account->x, 0.85);
    QCOMPARE(fund->x, 2.25);
    QVERIFY(!account->bold);
    QCOMPARE(d.find("Fund Summary Report")->size, 15.0);
    QCOMPARE(d.find(today())->size, 13.0);
    // A blank line above each account's name; its funds right below it.
    const double lh = d.find("Roof Appeal")->y - fund->y;
    QVERIFY(qAbs(account->y - (d.find("€15.00")->y + 2 * lh)) < 1e-9);
    QVERIFY(qAbs(fund->y - (account->y + lh)) < 1e-9);
}

void TestParishReports::grandTotalsAreTheFileSummed_data()
{
    QTest::addColumn<bool>("fundSummary");
    QTest::addColumn<QString>("statement");  // what the report counts, summed in cents by the database
    QTest::newRow("donations summary")
        << false << "SELECT SUM(ROUND(d.Amount * 100)) FROM Donations d, Parishioner p WHERE p.EnvNo = d.EnvNo"
                    " AND p.ParishID = d.ParishID AND d.ParishID = :p AND %1 = :y";
    QTest::newRow("fund summary")
        << true << "SELECT SUM(ROUND(d.Amount * 100)) FROM Donations d, Funds f, Accounts a WHERE f.FundID = d.FundID"
                   " AND a.AccountID = f.AccountID AND f.ParishID = :p AND f.AccountPeriod = :y";
}

// Amounts of ten cents and one cent by the thousand: the total is to the cent what the file holds.
void TestParishReports::grandTotalsAreTheFileSummed()
{
    QFETCH(bool, fundSummary);
    QFETCH(QString, statement);
    TestEnv env;
    Fixture::addQuay(env.data.db());
    {
        SqlTransaction tx(env.data.db());
        for (int i = 0; i < 2000; ++i)
            exec(env, "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (?, ?, ?, ?, ?)",
                 {Fixture::Parish, i % 3 ? Fixture::FundOffertory : Fixture::FundDiocesan, i % 2 ? Fixture::EnvAine : Fixture::EnvQuay,
                  DateCodec::toDb(QDate(Fixture::Year, 1, 1).addDays(i % 365)), i % 2 ? 0.10 : 0.01});
        tx.commit();
    }
    // The year of a stamp, as each engine tells it.
    Sql q(env.data.db(), fundSummary ? statement : statement.arg(Dialect::yearOf(env.data.db(), "d.DateStamp")));
    q.bind(":p", Fixture::Parish).bind(":y", fundSummary ? QVariant(Fixture::Year) : QVariant(QString::number(Fixture::Year)));
    const qint64 cents = q.scalar().toLongLong();
    QVERIFY(cents > 20000);
    const Drawn d(fundSummary ? ParishReports::fundSummary(env.session).draw : ParishReports::donationsSummary(env.session).draw);
    const QStringList t = d.strings();
    const qsizetype total = t.lastIndexOf("Total");
    QVERIFY(d.texts.at(total).bold);
    QCOMPARE(t.at(total + 1), Money::fromCents(cents).euro());
}

void TestParishReports::fundDetailGivesOneLinePerDay()
{
    TestEnv env;
    // Money credited at a time of day joins the envelopes of that day.
    exec(env, "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (?, ?, ?, ?, ?)",
         {Fixture::Parish, Fixture::FundOffertory, -2,
          DateCodec::toDb(QDateTime(QDate(Fixture::Year, 3, 8), QTime(18, 45))), 2.5});
    const Drawn d(ParishReports::fundDetail(env.session).draw);
    const QStringList expected = {
        "Fund Detail Report", "for the Parish of", Parish + ", 2026", today(),
        "Fund", "Date", "Total",
        "Christmas Dues", "06/12/2026", "€50.00", "13/12/2026", "€25.00", "Total", "75.00",
        "Diocesan Collection", "15/03/2026", "€15.00", "Total", "15.00",
        "Roof Appeal", "Total", "0.00",
        "Weekly Offertory", "01/03/2026", "€35.00", "02/03/2026", "€120.00", "08/03/2026", "€12.50",
        "Total", "167.50",
        Confidential};
    QCOMPARE(d.strings(), expected);
    QVERIFY(d.find("Christmas Dues")->bold);
    QVERIFY(!d.find("06/12/2026")->bold);
    QVERIFY(d.find("75.00")->bold);
    QCOMPARE(d.find("06/12/2026")->x, 2.25);
    // A fund's total comes after a blank line when the next fund's row brings it, right below the
    // last line for the last fund; the fund without donations has its empty line.
    const double lh = d.find("13/12/2026")->y - d.find("06/12/2026")->y;
    QVERIFY(qAbs(d.find("0.00")->y - (d.find("Roof Appeal")->y + 3 * lh)) < 1e-9);
    QVERIFY(qAbs(d.find("167.50")->y - (d.find("€12.50")->y + lh)) < 1e-9);
}

void TestParishReports::fundReportsBreakPages_data()
{
    QTest::addColumn<bool>("detail");
    QTest::newRow("summary") << false;
    QTest::newRow("detail") << true;
}

void TestParishReports::fundReportsBreakPages()
{
    QFETCH(bool, detail);
    TestEnv env;
    for (int i = 0; i < 40; ++i) {
        const int fund = Fixture::insert(env.data.db(),
                                         "INSERT INTO Funds (Name, ParishID, AccountPeriod, AccountID) VALUES (?, ?, ?, ?)",
                                         {QString("Fund %1").arg(i, 2, 10, QChar('0')), Fixture::Parish, Fixture::Year,
                                          i < 20 ? Fixture::AccParish : Fixture::AccRetired});
        exec(env, "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (?, ?, ?, ?, ?)",
             {Fixture::Parish, fund, Fixture::EnvSean, DateCodec::toDb(QDate(Fixture::Year, 5, 1)), 3.0});
    }
    const Drawn d(detail ? ParishReports::fundDetail(env.session).draw : ParishReports::fundSummary(env.session).draw);
    QVERIFY(d.pagesWithText() >= 2);
    checkFooterOnEveryPage(d, Confidential);
    const QString title = detail ? "Fund Detail Report" : "Fund Summary Report";
    QCOMPARE(d.strings().count(title), 1);
    QCOMPARE(d.strings().count("Fund"), 1);
    QCOMPARE(d.strings().filter(QRegularExpression("^Fund \\d\\d$")).size(), 40);
    // Every page is filled to within a few lines of its footer before it breaks.
    const DrawnText *first = d.find("Fund 00");
    double lh = 0;
    for (const DrawnText &t : d.texts)
        if (t.page == first->page && t.y > first->y + 1e-9 && (lh == 0 || t.y - first->y < lh))
            lh = t.y - first->y;
    for (int p = 1; p < d.pagesWithText(); ++p) {
        const QList<DrawnText> page = d.page(p);
        QVERIFY2(page.last().y - page[page.size() - 2].y < 7 * lh, qPrintable(QString("page %1").arg(p)));
    }
}

void TestParishReports::fundDetailNeverLeavesAFundNameAtAPageFoot()
{
    // However many days the first fund has, the next fund's name lands somewhere near a page's
    // foot; its first day must stand on the same page, or that page ends with a name whose lines
    // are on the next page without it.
    for (int days = 1; days <= 60; ++days) {
        QList<FundDayRow> rows;
        for (int i = 0; i < days; ++i)
            rows.append({"First Fund", QDate(2026, 1, 1).addDays(i), Money::fromCents(1'00)});
        for (int i = 0; i < 3; ++i)
            rows.append({"Second Fund", QDate(2026, 6, 1).addDays(i), Money::fromCents(2'00)});
        const Drawn d([&](ReportCanvas &c) { drawFundDetail(c, rows, Parish, 2026, ParishDetails(), QDate(2026, 12, 24)); });
        for (qsizetype i = 0; i + 1 < d.texts.size(); ++i) {
            const DrawnText &t = d.texts.at(i);
            if (t.text != "First Fund" && t.text != "Second Fund")
                continue;
            const DrawnText &next = d.texts.at(i + 1);
            QVERIFY2(next.page == t.page && next.text != Confidential,
                     qPrintable(QString("%1 days: %2 ends page %3").arg(days).arg(t.text).arg(t.page)));
        }
    }
}

void TestParishReports::pdfShowsEachReport_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("donations summary") << 0 << QStringList{"Parishioners Donations Summary Report", Parish,
                                                           "Ó Briain, Seán", "€95.00", Confidential};
    QTest::newRow("statement letters") << 1 << QStringList{"Statement of Donations Made", "Seán Ó Briain",
                                                           "Total donations for period", "€95.00", "A comment",
                                                           Footer};
    QTest::newRow("fund summary") << 2 << QStringList{"Fund Summary Report", "Parish Current Account",
                                                      "Weekly Offertory", "€165.00", Confidential};
    QTest::newRow("fund detail") << 3 << QStringList{"Fund Detail Report", "Christmas Dues", "13/12/2026",
                                                     "165.00", Confidential};
}

void TestParishReports::pdfShowsEachReport()
{
    QFETCH(int, report);
    QFETCH(QStringList, expected);
    TestEnv env;
    LetterSelection s;
    s.comment = "A comment";
    const PreparedReport prepared = report == 0   ? ParishReports::donationsSummary(env.session)
                                    : report == 1 ? ParishReports::statementLetters(env.session, s)
                                    : report == 2 ? ParishReports::fundSummary(env.session)
                                                  : ParishReports::fundDetail(env.session);
    const QString file = env.path("report.pdf");
    PdfReport::Options options;
    options.title = prepared.name;
    QVERIFY(PdfReport::write(file, options, prepared.draw) >= 1);
    const QString text = pdfText(file);
    for (const QString &e : expected)
        QVERIFY2(text.contains(e), qPrintable(e));
}

// A letter of two pages, then one of one page.
void TestParishReports::lettersNumberTheirPagesEachOnTheirOwn()
{
    QList<StatementLetter> letters(2);
    for (int i = 0; i < 2; ++i) {
        StatementLetter &l = letters[i];
        l.donor.parishioner.envNo = 4 + i;
        l.donor.parishioner.firstName = i ? "Áine" : "Mary";
        l.donor.parishioner.lastName = i ? "O'Connor" : "Kelly";
        l.year = {Fixture::Year, 4 + i, {}, {}};
        for (int n = 0; n < (i ? 3 : 60); ++n)
            l.year.itemised.append({4 + i, QDateTime(QDate(Fixture::Year, 1, 1).addDays(n), QTime(0, 0)),
                                    "Weekly Offertory", Money::fromCents(1'00)});
        l.donor.total = l.year.total();
    }
    const Drawn d([&](ReportCanvas &c) { drawLetters(c, letters, ""); });
    QCOMPARE(d.pagesWithText(), 3);
    QCOMPARE(d.pageNumbers(), QStringList({"Page 1 of 2", "Page 2 of 2", "Page 1 of 1"}));
    QCOMPARE(d.page(2).first().text, QString("Mary Kelly, Envelope Number: 4, Statement Period: 2026 (continued)"));
    QCOMPARE(d.page(3).first().text, QString("Statement of Donations Made"));
    QCOMPARE(d.strings().filter("(continued)").size(), 1);
    checkFooterOnEveryPage(d, Footer);
}

void TestParishReports::changedDetailsReachEveryReport_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<QString>("footer");
    const QString diocese = "Confidential, Diocese of Kilcarrig and Ross";
    QTest::newRow("donations summary") << 0 << diocese;
    QTest::newRow("statement letters") << 1 << "Registered Charity: CHY20577 --- Tax Ref: 9876543W";
    QTest::newRow("fund summary") << 2 << diocese;
    QTest::newRow("fund detail") << 3 << diocese;
}

void TestParishReports::changedDetailsReachEveryReport()
{
    QFETCH(int, report);
    QFETCH(QString, footer);
    TestEnv env;
    env.settings.setDiocese("Kilcarrig and Ross");
    env.settings.setCharityNumber("CHY20577");
    env.settings.setTaxReference("9876543W");
    const PreparedReport prepared = report == 0   ? ParishReports::donationsSummary(env.session)
                                    : report == 1 ? ParishReports::statementLetters(env.session, {})
                                    : report == 2 ? ParishReports::fundSummary(env.session)
                                                  : ParishReports::fundDetail(env.session);
    const Drawn d(prepared.draw);
    checkFooterOnEveryPage(d, footer);
    for (const QString &old : {Confidential, Footer})
        QVERIFY(!d.strings().contains(old));
    if (report != 1)
        QCOMPARE(d.pageNumbers(), QStringList({"Page 1 of 1"}));
}

QTEST_MAIN(TestParishReports)
#include "tst_parishreports.moc"
