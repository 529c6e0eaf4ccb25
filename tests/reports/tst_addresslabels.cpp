#include "reports/drawing/AddressLabels.h"
#include "support/DrawnReport.h"
#include "support/TestEnv.h"

#include "data/ParishionerStore.h"
#include "reports/engine/PdfReport.h"
#include "reports/engine/ReportCanvas.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

constexpr double MmPerInch = 25.4;
using Regions = ParishionerStore::LabelRegions;
using Order = ParishionerStore::Order;

LabelRow label(int envNo, const QString &first, const QString &last, const QStringList &address = {},
               const QString &region = {})
{
    LabelRow r;
    r.parishioner.envNo = envNo;
    r.parishioner.firstName = first;
    r.parishioner.lastName = last;
    r.parishioner.addr1 = address.value(0);
    r.parishioner.addr2 = address.value(1);
    r.parishioner.addr3 = address.value(2);
    r.regionName = region;
    return r;
}

// Labels numbered 101, 102, ... each with three address lines.
QList<LabelRow> labels(int count)
{
    QList<LabelRow> rows;
    for (int i = 1; i <= count; ++i)
        rows << label(100 + i, "Name", QString::number(i), {"Street", "Town", "County"});
    return rows;
}

// The labels drawn onto A4 in memory: positions in millimetres.
struct Drawn : DrawnReport {
    Drawn(const QList<LabelRow> &rows, const LabelSheet &sheet, bool showRegion = false)
        : DrawnReport([&](ReportCanvas &c) { printAddressLabels(c, rows, sheet, showRegion); })
    {
        for (DrawnText &t : texts) {
            t.x *= MmPerInch;
            t.y *= MmPerInch;
        }
    }

    // The lines of the label whose first line is at that corner, top to bottom.
    QStringList linesAt(int page, double x, double y) const
    {
        QStringList lines;
        for (const DrawnText &t : texts)
            if (t.page == page && qAbs(t.x - x) < 1e-6 && t.y >= y - 1e-6 && t.y < y + 6 * lineHeight)
                lines << t.text;
        return lines;
    }
};

// A label sheet as it is cut, in millimetres on A4.
struct RealSheet {
    double top, left, width, height, pitchAcross, pitchDown;
    int rows, cols;
};

struct Box {
    double xMin, yMin, xMax, yMax;
    QString word;
};

QList<Box> wordBoxes(const QString &pdf, int page)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", "-enc", "UTF-8", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Box> boxes;
    const double mm = MmPerInch / 72;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        boxes.append({m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm, m.captured(3).toDouble() * mm,
                      m.captured(4).toDouble() * mm, m.captured(5)});
    }
    return boxes;
}

// The label of the sheet that holds the whole box, as row * cols + column; -1 when none does.
int labelHolding(const RealSheet &s, const Box &b)
{
    for (int r = 0; r < s.rows; ++r)
        for (int c = 0; c < s.cols; ++c) {
            const double x = s.left + c * s.pitchAcross;
            const double y = s.top + r * s.pitchDown;
            if (b.xMin >= x && b.xMax <= x + s.width && b.yMin >= y && b.yMax <= y + s.height)
                return r * s.cols + c;
        }
    return -1;
}

} // namespace

class TestAddressLabels : public QObject {
    Q_OBJECT
private slots:
    void whoGetsALabel_data();
    void whoGetsALabel();
    void sheetFillsAcrossThenDown();
    void linesOfALabel_data();
    void linesOfALabel();
    void oneColumnOrOneRow_data();
    void oneColumnOrOneRow();
    void longLinesAreShortenedBeforeTheNextLabel();
    void textLiesInsideTheLabelsOfRealSheets_data();
    void textLiesInsideTheLabelsOfRealSheets();
};

void TestAddressLabels::whoGetsALabel_data()
{
    QTest::addColumn<int>("parish");
    QTest::addColumn<int>("regions");
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("bySurname");
    QTest::addColumn<QList<int>>("envelopes");
    // The fixture's active parishioners 1 (Ó Briain, Kilmore Village), 2 (O'Connor, Ballinacurra Road),
    // 4 (Kelly, Ballinacurra Road), 7 (D'Arcy) and 8 (Ó Sé) of "Cé an Phobail, St. Anne's Quay"; added
    // here 9 (Brennan, no region) and 10 (Daly, a region that is gone).
    const auto all = int(Regions::All), sorted = int(Regions::SortedByRegion), one = int(Regions::OneRegion);
    QTest::newRow("all, by envelope") << 1 << all << "" << false << QList<int>{1, 2, 4, 7, 8, 9, 10};
#ifdef Q_OS_WIN
    // Windows' collation leaves the apostrophe out: D'Arcy files as "DArcy", after Daly.
    QTest::newRow("all, by surname") << 1 << all << "" << true << QList<int>{9, 10, 7, 4, 1, 8, 2};
#else
    QTest::newRow("all, by surname") << 1 << all << "" << true << QList<int>{9, 7, 10, 4, 1, 8, 2};
#endif
    QTest::newRow("sorted by region, then envelope") << 1 << sorted << "" << false
                                                     << QList<int>{2, 4, 7, 8, 1, 9, 10};
    QTest::newRow("sorted by region, then surname") << 1 << sorted << "" << true << QList<int>{4, 2, 7, 8, 1, 9, 10};
    QTest::newRow("a region with an apostrophe and a fada") << 1 << one << "Cé an Phobail, St. Anne's Quay" << false
                                                            << QList<int>{7, 8};
    QTest::newRow("one region, by surname") << 1 << one << "Ballinacurra Road" << true << QList<int>{4, 2};
    QTest::newRow("another parish's region") << 1 << one << "Church Lane" << false << QList<int>{};
    QTest::newRow("the list's first entry as a region name") << 1 << one << "All (Sorted by region)" << false
                                                             << QList<int>{};
    QTest::newRow("a parish without parishioners") << Fixture::EmptyParish << all << "" << false << QList<int>{};
}

void TestAddressLabels::whoGetsALabel()
{
    QFETCH(int, parish);
    QFETCH(int, regions);
    QFETCH(QString, region);
    QFETCH(bool, bySurname);
    QFETCH(QList<int>, envelopes);
    TestEnv env;
    const QSqlDatabase db = env.data.db();
    Fixture::addQuay(db);
    const QString person = "INSERT INTO Parishioner (EnvNo, ParishID, FirstName, LastName, Region, Active)"
                           " VALUES (?, ?, ?, ?, ?, 1)";
    Fixture::insert(db, person, {9, Fixture::Parish, "Tom", "Brennan", QVariant()});
    Fixture::insert(db, person, {10, Fixture::Parish, "Eoin", "Daly", 99});

    const QList<LabelRow> rows = ParishionerStore(env.data).labels(
        parish, bySurname ? Order::LastName : Order::EnvNo, Regions(regions), region);
    QList<int> got;
    for (const LabelRow &r : rows)
        got << r.parishioner.envNo;
    QCOMPARE(got, envelopes);
    for (const LabelRow &r : rows)
        if (r.parishioner.envNo == Fixture::EnvQuay)
            QCOMPARE(r.regionName, QString("Cé an Phobail, St. Anne's Quay"));
}

void TestAddressLabels::sheetFillsAcrossThenDown()
{
    const Drawn d(labels(15), LabelSheet());
    const double lh = d.lineHeight;
    QCOMPARE(d.linesAt(1, 15, 25), QStringList({"Name 1", "Street", "Town", "County", "101"}));
    QCOMPARE(d.find("Street")->y, 25 + lh);
    QCOMPARE(d.linesAt(1, 122, 25).value(0), QString("Name 2"));
    QCOMPARE(d.linesAt(1, 15, 63).value(0), QString("Name 3"));
    QCOMPARE(d.linesAt(1, 122, 25 + 6 * 38).value(0), QString("Name 14"));
    // The 15th starts the second sheet, in the first label's place.
    QCOMPARE(d.find("Name 15")->page, 2);
    QCOMPARE(d.find("Name 15")->x, 15.0);
    QCOMPARE(d.find("Name 15")->y, 25.0);
    QCOMPARE(d.pages, 2);
    // A full sheet leaves no empty page behind.
    QCOMPARE(Drawn(labels(14), LabelSheet()).pages, 1);
}

void TestAddressLabels::linesOfALabel_data()
{
    QTest::addColumn<LabelRow>("row");
    QTest::addColumn<bool>("showRegion");
    QTest::addColumn<QStringList>("lines");
    LabelRow couple = label(1, "Seán", "Ó Briain", {"12 Main Street", "Kilmore", "Co. Wexford"}, "Kilmore Village");
    couple.parishioner.secondaryFirstName = "Máire";
    couple.parishioner.secondaryLastName = "Ó Briain";
    QTest::newRow("two donors, three address lines")
        << couple << false << QStringList{"Seán Ó Briain & Máire Ó Briain", "12 Main Street", "Kilmore", "Co. Wexford", "1"};
    QTest::newRow("no address lines") << label(7, "Bríd", "Ní Shé") << false << QStringList{"Bríd Ní Shé", "7"};
    QTest::newRow("an empty line leaves no gap")
        << label(5, "Tom", "Brennan", {"The Mill", "", "Co. Wexford"}) << false
        << QStringList{"Tom Brennan", "The Mill", "Co. Wexford", "5"};
    QTest::newRow("with the region") << label(214, "Eoin", "Daly", {"Church Road"}, "North") << true
                                     << QStringList{"Eoin Daly", "Church Road", "214 (North)"};
    QTest::newRow("region asked for, none set") << label(8, "Tom", "Brennan", {"The Mill"}) << true
                                                << QStringList{"Tom Brennan", "The Mill", "8"};
}

void TestAddressLabels::linesOfALabel()
{
    QFETCH(LabelRow, row);
    QFETCH(bool, showRegion);
    QFETCH(QStringList, lines);
    const Drawn d({row}, LabelSheet(), showRegion);
    QCOMPARE(d.linesAt(1, 15, 25), lines);
    for (int k = 0; k < lines.size(); ++k)
        QCOMPARE(d.find(lines[k])->y, 25 + k * d.lineHeight);
}

void TestAddressLabels::oneColumnOrOneRow_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("pages");     // of labels 1 to 4
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<double>>("ys");
    QTest::newRow("one across") << 1 << 7 << QList<int>{1, 1, 1, 1} << QList<double>{15, 15, 15, 15}
                                << QList<double>{25, 63, 101, 139};
    QTest::newRow("none across") << 0 << 7 << QList<int>{1, 1, 1, 1} << QList<double>{15, 15, 15, 15}
                                 << QList<double>{25, 63, 101, 139};
    QTest::newRow("one down") << 2 << 1 << QList<int>{1, 1, 2, 2} << QList<double>{15, 122, 15, 122}
                              << QList<double>{25, 25, 25, 25};
    QTest::newRow("none down") << 2 << -1 << QList<int>{1, 1, 2, 2} << QList<double>{15, 122, 15, 122}
                               << QList<double>{25, 25, 25, 25};
}

void TestAddressLabels::oneColumnOrOneRow()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(QList<int>, pages);
    QFETCH(QList<double>, xs);
    QFETCH(QList<double>, ys);
    LabelSheet sheet;
    sheet.LblCols = cols;
    sheet.LblRows = rows;
    const Drawn d(labels(4), sheet);
    for (int i = 0; i < 4; ++i) {
        const auto *t = d.find(QString("Name %1").arg(i + 1));
        QVERIFY(t);
        QCOMPARE(t->page, pages[i]);
        QCOMPARE(t->x, xs[i]);
        QCOMPARE(t->y, ys[i]);
    }
}

void TestAddressLabels::longLinesAreShortenedBeforeTheNextLabel()
{
    const QString longName = "Bartholomew Fitzgerald-O'Sullivan & Christabel Fitzgerald-O'Sullivan";
    const Drawn d({label(1, "Bartholomew", "Fitzgerald-O'Sullivan & Christabel Fitzgerald-O'Sullivan"),
                   label(2, "Bartholomew", "Fitzgerald-O'Sullivan & Christabel Fitzgerald-O'Sullivan"),
                   label(3, "Ann", "Ryan")},
                  LabelSheet());
    QCOMPARE(d.texts.size(), 6);
    for (const int i : {0, 2}) {
        const QString shown = d.texts[i].text;
        QVERIFY2(shown.endsWith(QChar(0x2026)) && longName.startsWith(shown.chopped(1)), qPrintable(shown));
    }
    QCOMPARE(d.find("Ann Ryan")->x, 15.0);
}

void TestAddressLabels::textLiesInsideTheLabelsOfRealSheets_data()
{
    QTest::addColumn<bool>("eightDown");
    QTest::addColumn<RealSheet>("sheet");
    QTest::newRow("2x7, 99.1 x 38.1 mm") << false << RealSheet{15.15, 4.65, 99.1, 38.1, 101.6, 38.1, 7, 2};
    QTest::newRow("2x8, 99.1 x 33.9 mm") << true << RealSheet{12.9, 4.65, 99.1, 33.9, 101.6, 33.9, 8, 2};
}

void TestAddressLabels::textLiesInsideTheLabelsOfRealSheets()
{
    QFETCH(bool, eightDown);
    QFETCH(RealSheet, sheet);
    LabelSheet values;
    if (eightDown) {
        values.LblHeight = 33;
        values.LblRows = 8;
    }
    // A full sheet of the longest labels: two donors with long names, three address lines and a region.
    QList<LabelRow> rows;
    for (int i = 0; i < sheet.rows * sheet.cols; ++i) {
        LabelRow r = label(1001 + i, "Bartholomew", "Fitzgerald-O'Sullivan",
                           {"Apartment 14, The Old Granary Buildings, Quay Street", "Ballinacurra Upper, Kilmore",
                            "County Wexford, Y35 XK82"},
                           "Ballinacurra and Kilmore Village North");
        r.parishioner.secondaryFirstName = "Christabel";
        r.parishioner.secondaryLastName = "Fitzgerald-O'Sullivan";
        rows << r;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("labels.pdf");
    PdfReport::Options options;
    options.title = "Address Labels";
    QCOMPARE(PdfReport::write(pdf, options, [&](ReportCanvas &c) { printAddressLabels(c, rows, values, true); }), 1);

    const QList<Box> boxes = wordBoxes(pdf, 1);
    QVERIFY(boxes.size() > 20 * rows.size());
    for (const Box &b : boxes)
        QVERIFY2(labelHolding(sheet, b) >= 0,
                 qPrintable(QString("'%1' at %2,%3 - %4,%5 mm").arg(b.word).arg(b.xMin).arg(b.yMin).arg(b.xMax).arg(b.yMax)));
    // Each label's number lies on the label it belongs to.
    for (const Box &b : boxes)
        if (b.word.toInt() > 1000)
            QCOMPARE(labelHolding(sheet, b), b.word.toInt() - 1001);
}

QTEST_MAIN(TestAddressLabels)
#include "tst_addresslabels.moc"
