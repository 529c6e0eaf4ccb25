#include "PlatformLimits.h"

#include "reports/engine/PageStore.h"
#include "reports/engine/PdfReport.h"
#include "reports/engine/ReportCanvas.h"
#include "reports/engine/ReportFonts.h"
#include "support/DrawnReport.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using Justify = ReportCanvas::Justify;

namespace {

// An A4 PDF in memory: the device the canvas draws on in these tests.
struct Sheet {
    QBuffer buffer;
    QPdfWriter writer{&buffer};
    Sheet()
    {
        buffer.open(QIODevice::WriteOnly);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    }
    double width(const QString &text, double points = 10, bool bold = false)
    {
        QFont font(ReportFonts::family("Arial"));
        font.setPointSizeF(points);
        font.setBold(bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        return QFontMetricsF(font, &writer).horizontalAdvance(text) / writer.logicalDpiX();
    }
};

const double A4Height = 297 / 25.4;
const double A4Width = 210 / 25.4;

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestReportCanvas : public QObject {
    Q_OBJECT
private slots:
    void tabColumns_data();
    void tabColumns();
    void tabAfterPreviousStartsAtLeftMargin();
    void tabTextTooWideIsShortened();
    void linesLeftCountsWholeLinesAboveBottomMargin();
    void footerSitsOnLastLineAboveBottomMargin();
    void cursorMovesPastPrintedText();
    void millimetresAndMarginsMoveCursorAtPageStart();
    void memoWrapsWithinItsBlock();
    void memoPrintsInParts();
    void wrappedTakesWordsAsTheyCome_data();
    void wrappedTakesWordsAsTheyCome();
    void finalNewPageLeavesNoEmptyPage();
    void pageRangeDrawsOnlyChosenPages();
    void pageNumbersCountThePagesOfEachNumbering_data();
    void pageNumbersCountThePagesOfEachNumbering();
    void numberedPagesGoOutOnceTheirCountIsKnown();
    void heldPagesGoOutExactlyAsLaidOut();
    void pageStoreGivesEveryPageBack();
    void pdfEmbedsFontsAndShowsEuroAndFadas();
    void pdfFailureLeavesNothingUnderTheName_data();
    void pdfFailureLeavesNothingUnderTheName();
    void pdfFullDiskKeepsTheOldFile();
};

void TestReportCanvas::tabColumns_data()
{
    QTest::addColumn<int>("justify");
    QTest::addColumn<double>("margin");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expectedLeftEdge");  // -1: computed from the right or the centre
    QTest::addColumn<double>("expectedRightEdge");
    QTest::addColumn<double>("expectedCentre");

    QTest::newRow("left") << int(Justify::Left) << 0.0 << "Fund" << 1.4 << -1.0 << -1.0;
    QTest::newRow("left with margin") << int(Justify::Left) << 0.1 << "Fund" << 1.5 << -1.0 << -1.0;
    QTest::newRow("right") << int(Justify::Right) << 0.0 << "€12.50" << -1.0 << 4.9 << -1.0;
    QTest::newRow("right with margin") << int(Justify::Right) << 0.1 << "€12.50" << -1.0 << 4.8 << -1.0;
    QTest::newRow("centre") << int(Justify::Center) << 0.0 << "Fund" << -1.0 << -1.0 << 3.15;
}

// Second of three columns (0.5 wide 0.9, then 3.5 after it), so "after the previous column" is
// part of every row.
void TestReportCanvas::tabColumns()
{
    QFETCH(int, justify);
    QFETCH(double, margin);
    QFETCH(QString, text);
    QFETCH(double, expectedLeftEdge);
    QFETCH(double, expectedRightEdge);
    QFETCH(double, expectedCentre);

    Sheet sheet;
    ReportCanvas c(sheet.writer);
    c.setFont("Arial", 10);
    c.setTab(0.5, Justify::Left, 0.9);
    c.setTab(ReportCanvas::AfterPrevious, Justify(justify), 3.5, margin);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 0.9);
    c.printTab("first");
    c.printTab(text);
    c.printTab("€100.00");
    c.newLine();
    c.printTab("again");

    const auto &d = c.drawn();
    QCOMPARE(d.size(), 4);
    QCOMPARE(d[0].x, 0.5);
    const double w = sheet.width(text);
    if (expectedLeftEdge >= 0)
        QVERIFY(qAbs(d[1].x - expectedLeftEdge) < 1e-6);
    if (expectedRightEdge >= 0)
        QVERIFY(qAbs(d[1].x + w - expectedRightEdge) < 1e-6);
    if (expectedCentre >= 0)
        QVERIFY(qAbs(d[1].x + w / 2 - expectedCentre) < 1e-6);
    QVERIFY(qAbs(d[2].x + sheet.width("€100.00") - 5.8) < 1e-6);
    // A new line starts again at the first column, one line lower.
    QCOMPARE(d[3].x, 0.5);
    QVERIFY(d[3].y > d[0].y);
}

void TestReportCanvas::tabAfterPreviousStartsAtLeftMargin()
{
    Sheet sheet;
    ReportCanvas c(sheet.writer);
    c.setMarginLeft(0.75);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Left, 1.0);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Left, 1.0);
    c.printTab("a");
    c.printTab("b");
    c.printTab("no third column");
    QCOMPARE(c.drawn().size(), 2);
    QCOMPARE(c.drawn()[0].x, 0.75);
    QCOMPARE(c.drawn()[1].x, 1.75);
}

void TestReportCanvas::tabTextTooWideIsShortened()
{
    Sheet sheet;
    ReportCanvas c(sheet.writer);
    c.setTab(1.0, Justify::Left, 1.0);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 1.0);
    const QString name = "The Parish Hall Restoration and Roof Appeal";
    c.printTab(name);
    c.printTab("€5.00");
    const QString shown = c.drawn()[0].text;
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(name.startsWith(shown.chopped(1)));
    QVERIFY(sheet.width(shown) <= 1.0 + 1e-6);
    QVERIFY(c.drawn()[1].x > 1.0 + sheet.width(shown));
}

void TestReportCanvas::linesLeftCountsWholeLinesAboveBottomMargin()
{
    Sheet sheet;
    ReportCanvas c(sheet.writer);
    c.setMarginTop(0.5);
    c.setMarginBottom(1.0);
    c.setFont("Arial", 10);
    const double lh = c.lineHeight();
    const double limit = A4Height - 1.0;
    QCOMPARE(c.linesLeft(), int((limit - 0.5 - lh) / lh));

    int lines = 1;
    while (c.linesLeft() > 0) {
        c.newLine();
        ++lines;
    }
    // The cursor's line is the last that ends above the bottom margin.
    QVERIFY(c.yPos() + lh <= limit + 1e-9);
    QVERIFY(c.yPos() + 2 * lh > limit);
    QCOMPARE(lines, int((limit - 0.5) / lh));

    // A larger font leaves fewer lines on the same space.
    c.newPage();
    const int small = c.linesLeft();
    c.setFont("Arial", 20);
    QVERIFY(c.linesLeft() < small);
    QCOMPARE(c.yPos(), 0.5);
    QCOMPARE(c.page(), 2);
}

void TestReportCanvas::footerSitsOnLastLineAboveBottomMargin()
{
    Sheet sheet;
    ReportCanvas c(sheet.writer);
    c.setMarginLeft(0.5);
    c.setMarginRight(0.5);
    c.setMarginBottom(1.0);
    c.setFont("Arial", 10);
    c.newLine();
    const double cursor = c.yPos();
    const QString text = "Registered charity";
    c.printFooter(text, Justify::Center);
    c.printFooter("left", Justify::Left);
    c.printFooter("right", Justify::Right);

    const auto &d = c.drawn();
    QVERIFY(qAbs(d[0].y - (A4Height - 1.0 - c.lineHeight())) < 1e-9);
    QVERIFY(qAbs(d[0].x + sheet.width(text) / 2 - A4Width / 2) < 1e-6);
    QCOMPARE(d[1].x, 0.5);
    QVERIFY(qAbs(d[2].x + sheet.width("right") - (A4Width - 0.5)) < 1e-6);
    QCOMPARE(c.yPos(), cursor);
}

void TestReportCanvas::cursorMovesPastPrintedText()
{
    Sheet sheet;
    ReportCanvas c(sheet.writer);
    c.setFont("Arial", 12);
    c.gotoXY(2.0, 3.0);
    c.print("Envelope ");
    c.setBold(true);
    c.print("42");
    c.printLeft("Total", 5.0);

    const auto &d = c.drawn();
    QCOMPARE(d[0].x, 2.0);
    QCOMPARE(d[0].y, 3.0);
    QVERIFY(qAbs(d[1].x - (2.0 + sheet.width("Envelope ", 12))) < 1e-6);
    QVERIFY(d[1].bold);
    QVERIFY(!d[0].bold);
    QCOMPARE(d[1].font, QString("Arial"));
    QCOMPARE(d[1].size, 12.0);
    QCOMPARE(d[2].x, 5.0);
    QVERIFY(qAbs(c.xPos() - (5.0 + sheet.width("Total", 12, true))) < 1e-6);
}

void TestReportCanvas::millimetresAndMarginsMoveCursorAtPageStart()
{
    Sheet sheet;
    ReportCanvas c(sheet.writer);
    c.setUnits(ReportCanvas::Units::Millimetres);
    c.setMarginLeft(25.4);
    c.setMarginTop(12.7);
    c.print("corner");
    c.setTab(50.8, Justify::Left, 25.4);
    c.printTab("column");
    c.gotoXY(127, 254);
    c.print("place");
    QCOMPARE(c.drawn()[0].x, 1.0);
    QCOMPARE(c.drawn()[0].y, 0.5);
    QCOMPARE(c.drawn()[1].x, 2.0);
    QCOMPARE(c.drawn()[2].x, 5.0);
    QCOMPARE(c.drawn()[2].y, 10.0);
    const double lineInMm = c.lineHeight();
    c.setUnits(ReportCanvas::Units::Inches);
    QVERIFY(qAbs(lineInMm / 25.4 - c.lineHeight()) < 1e-9);
}

void TestReportCanvas::memoWrapsWithinItsBlock()
{
    Sheet sheet;
    ReportCanvas c(sheet.writer);
    c.setFont("Arial", 10);
    MemoBuf memo;
    memo.printStart = 1.0;
    memo.printEnd = 3.0;
    memo.text = "Thank you for your generous support of the parish during the year.\n\n"
                "Supercalifragilisticexpialidociousnessesnesses and more";
    const int needed = c.memoLines(memo);
    const double top = c.yPos();
    c.printMemo(memo);

    const auto &d = c.drawn();
    QStringList words;
    for (const DrawnText &t : d) {
        QCOMPARE(t.x, 1.0);
        QVERIFY(sheet.width(t.text) <= 2.0 + 1e-6);
        words << t.text;
    }
    // Every line is used, the empty one included; the cursor ends below the block.
    QVERIFY(needed > 4);
    QCOMPARE(d.size(), needed - 1);
    QVERIFY(qAbs(c.yPos() - (top + needed * c.lineHeight())) < 1e-9);
    QVERIFY(qAbs(d.last().y - (top + (needed - 1) * c.lineHeight())) < 1e-9);
    QCOMPARE(words.join("").remove(' '), QString(memo.text).remove(' ').remove('\n'));
    QCOMPARE(c.memoLines(memo), 0);
}

void TestReportCanvas::memoPrintsInParts()
{
    Sheet sheet;
    ReportCanvas c(sheet.writer);
    MemoBuf memo;
    memo.printStart = 0.5;
    memo.printEnd = 1.5;
    memo.text = "one two three four five six seven eight nine ten";
    const int all = c.memoLines(memo);
    c.printMemo(memo, 2);
    QCOMPARE(c.memoLines(memo), all - 2);
    c.newPage();
    c.printMemo(memo);
    QCOMPARE(c.memoLines(memo), 0);
    QCOMPARE(c.drawn().size(), all);
    QCOMPARE(c.drawn()[2].page, 2);
    QCOMPARE(c.drawn().last().text.split(' ').last(), QString("ten"));
}

// A text that fits whole comes back as one line only as the words would make it: spaces between
// them single, none at the ends, a line break kept.
void TestReportCanvas::wrappedTakesWordsAsTheyCome_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits whole") << "12 Main Street, Kilmore" << 5.0 << QStringList{"12 Main Street, Kilmore"};
    QTest::newRow("double space") << "12  Main Street" << 5.0 << QStringList{"12 Main Street"};
    QTest::newRow("spaces at the ends") << " Main Street " << 5.0 << QStringList{"Main Street"};
    QTest::newRow("line break") << "Main Street\r\nKilmore" << 5.0 << QStringList{"Main Street", "Kilmore"};
    QTest::newRow("a word a line") << "Main Street Kilmore" << 0.6 << QStringList{"Main", "Street", "Kilmore"};
    QTest::newRow("empty") << "" << 5.0 << QStringList{};
}

void TestReportCanvas::wrappedTakesWordsAsTheyCome()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(QStringList, lines);
    Sheet sheet;
    ReportCanvas c(sheet.writer);
    c.setFont("Arial", 10);
    QCOMPARE(c.wrapped(text, width), lines);
}

void TestReportCanvas::finalNewPageLeavesNoEmptyPage()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("two.pdf");
    int lastPage = 0;
    const int pages = PdfReport::write(file, {}, [&](ReportCanvas &c) {
        c.print("first");
        c.newPage();
        c.print("second");
        c.newPage();
        lastPage = c.page();
    });
    QCOMPARE(lastPage, 3);
    QCOMPARE(pages, 2);
    QVERIFY(run("pdfinfo", {file}).contains(QRegularExpression("Pages:\\s+2\\n")));
}

void TestReportCanvas::pageRangeDrawsOnlyChosenPages()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("range.pdf");
    PdfReport::Options options;
    options.range = {2, 3};
    QList<int> started;
    options.pageStarted = [&](int page) { started << page; };
    PdfReport::write(file, options, [](ReportCanvas &c) {
        for (const char *text : {"alpha", "beta", "gamma", "delta"}) {
            c.print(text);
            c.newPage();
        }
    });
    const QString text = run("pdftotext", {file, "-"});
    QVERIFY(!text.contains("alpha"));
    QVERIFY(text.contains("beta"));
    QVERIFY(text.contains("gamma"));
    QVERIFY(!text.contains("delta"));
    QVERIFY(run("pdfinfo", {file}).contains(QRegularExpression("Pages:\\s+2\\n")));
    QCOMPARE(started, QList<int>({1, 2, 3, 4, 5}));
}

void TestReportCanvas::pageNumbersCountThePagesOfEachNumbering_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("all pages") << 1 << 0;
    QTest::newRow("pages 2 to 3 drawn") << 2 << 3;
}

// Two numberings: "a" over two pages with a blank page between them (never output, so never
// counted), then "b" on one page; text that sits in a column counts as much as any other.
void TestReportCanvas::pageNumbersCountThePagesOfEachNumbering()
{
    QFETCH(int, from);
    QFETCH(int, to);
    Sheet sheet;
    ReportCanvas c(sheet.writer, {from, to});
    const auto report = [&](ReportCanvas &r) {
        r.startPageNumbers();
        r.setFont("Arial", 15);
        r.setBold(true);
        r.printLeft("a1", 1.0);
        r.newPage();
        r.newPage();
        r.setTab(1.0, Justify::Left, 2.0);
        r.printTab("a2");
        r.newPage();
        r.startPageNumbers();
        r.printLeft("b1", 1.0);
        r.newPage();
    };
    report(c);
    c.finish();

    QList<DrawnText> numbers;
    for (const DrawnText &t : c.drawn())
        if (t.text.startsWith("Page "))
            numbers << t;
        else
            QCOMPARE(std::pair(t.size, t.bold), std::pair(15.0, true));  // the report's font is kept
    const QList<std::pair<int, QString>> all = {{1, "Page 1 of 2"}, {3, "Page 2 of 2"}, {4, "Page 1 of 1"}};
    QList<std::pair<int, QString>> expected;
    for (const auto &[page, text] : all)
        if (PageRange{from, to}.contains(page))
            expected.append({page, text});
    QCOMPARE(numbers.size(), expected.size());
    const double h = QFontMetricsF([] { QFont f(ReportFonts::family("Arial")); f.setPointSizeF(10); f.setHintingPreference(QFont::PreferNoHinting); return f; }(),
                                   &sheet.writer).lineSpacing() / sheet.writer.logicalDpiY();
    for (int i = 0; i < numbers.size(); ++i) {
        QCOMPARE(std::pair(numbers[i].page, numbers[i].text), expected[i]);
        QCOMPARE(std::pair(numbers[i].size, numbers[i].bold), std::pair(10.0, false));
        // At the right margin, on the last line above the bottom margin.
        QVERIFY(qAbs(numbers[i].x + sheet.width(numbers[i].text) - (A4Width - 0.5)) < 1e-6);
        QVERIFY(qAbs(numbers[i].y - (A4Height - 0.5 - h)) < 1e-9);
    }
}

// The report is laid out once: a numbered page waits only until its numbering's last page is
// known, then goes out with its number.
void TestReportCanvas::numberedPagesGoOutOnceTheirCountIsKnown()
{
    Sheet sheet;
    QList<std::pair<int, QStringList>> out;
    ReportCanvas c(sheet.writer, [&](int page, QList<DrawnText> texts) { out.append({page, strings(texts)}); });
    c.startPageNumbers();
    c.printLeft("a1", 1.0);
    c.newPage();
    c.printLeft("a2", 1.0);
    c.newPage();
    c.startPageNumbers();
    QVERIFY(out.isEmpty());
    c.printLeft("b1", 1.0);
    const QList<std::pair<int, QStringList>> first = {{1, {"a1", "Page 1 of 2"}}, {2, {"a2", "Page 2 of 2"}}};
    QCOMPARE(out, first);
    c.finish();
    QCOMPARE(out.size(), 3);
    QCOMPARE(out.last(), std::pair(3, QStringList({"b1", "Page 1 of 1"})));
}

// Pages waiting for their count are kept packed: what goes out must be what was laid out, to the
// last bit of every place, font and character, or the pages would move.
void TestReportCanvas::heldPagesGoOutExactlyAsLaidOut()
{
    Sheet sheet;
    QList<DrawnText> out;
    ReportCanvas c(sheet.writer, [&](int, QList<DrawnText> texts) { out.append(texts); });
    c.startPageNumbers();
    c.setUnits(ReportCanvas::Units::Millimetres);
    c.printLeft("Seán Ó Briain, Bóthar na Trá", 100.0 / 3);
    c.setFont("Arial", 15);
    c.setBold(true);
    c.newLine();
    c.printLeft("€1,234.56 𝄞", 0.1 + 0.2);
    c.newPage();
    c.setFont("Courier New", 9.5);
    c.setBold(false);
    c.gotoXY(25.4 / 7, 297 - 25.4 / 3);
    c.print("last line");
    c.newPage();
    c.startPageNumbers();
    c.setFont("Arial", 10);
    c.printLeft("second numbering", 17);
    c.finish();
    QCOMPARE(out.size(), c.drawn().size());
    const auto fields = [](const DrawnText &t) { return std::tuple(t.page, t.x, t.y, t.font, t.size, t.bold, t.text); };
    for (qsizetype i = 0; i < out.size(); ++i)
        QCOMPARE(fields(out.at(i)), fields(c.drawn().at(i)));
    QCOMPARE(strings(out), QStringList({"Seán Ó Briain, Bóthar na Trá", "€1,234.56 𝄞", "Page 1 of 2", "last line",
                                        "Page 2 of 2", "second numbering", "Page 1 of 1"}));
}

// What the preview keeps of the pages it was given, packed, comes back as it went in.
void TestReportCanvas::pageStoreGivesEveryPageBack()
{
    Sheet sheet;
    PageStore store;
    QList<QList<DrawnText>> given;
    ReportCanvas c(sheet.writer, [&](int page, QList<DrawnText> texts) {
        store.append(page, texts);
        given.append(texts);
    }, {2, 0});
    c.startPageNumbers();
    c.printLeft("not kept: outside the range", 1.0);
    c.newPage();
    c.setFont("Arial", 15);
    c.printLeft("Seán Ó Briain", 0.85);
    c.setBold(true);
    c.newLine();
    c.printLeft("€1,234.56", 2.25);
    c.newPage();
    c.setFont("Courier New", 9);
    c.printLeft("third", 1.0);
    c.finish();
    QCOMPARE(store.count(), 2);
    QCOMPARE(std::pair(store.pageNumber(0), store.pageNumber(1)), std::pair(2, 3));
    for (int i = 0; i < store.count(); ++i) {
        const QList<DrawnText> back = store.page(i);
        QCOMPARE(back.size(), given[i].size());
        for (qsizetype t = 0; t < back.size(); ++t) {
            const DrawnText &a = back[t], &b = given[i][t];
            QCOMPARE(std::tuple(a.page, a.text, a.font, a.size, a.bold), std::tuple(b.page, b.text, b.font, b.size, b.bold));
            QVERIFY(qAbs(a.x - b.x) < 1e-5 && qAbs(a.y - b.y) < 1e-5);
        }
    }
    QCOMPARE(strings(store.page(1)), QStringList({"third", "Page 3 of 3"}));
    store.clear();
    QCOMPARE(store.count(), 0);
}

void TestReportCanvas::pdfEmbedsFontsAndShowsEuroAndFadas()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("names.pdf");
    PdfReport::Options options;
    options.title = "Statement of Donations Made";
    PdfReport::write(file, options, [](ReportCanvas &c) {
        c.setFont("Arial", 13);
        c.newLine();
        c.printLeft("Seán Ó Briain & Máire Ó Briain", 0.5);
        c.newLine();
        c.setBold(true);
        c.printLeft("€1234.56", 0.5);
    });
    const QString text = run("pdftotext", {"-enc", "UTF-8", file, "-"});
    QVERIFY2(text.contains("Seán Ó Briain & Máire Ó Briain"), qPrintable(text));
    QVERIFY(text.contains("€1234.56"));
    const QString fonts = run("pdffonts", {file});
    QVERIFY2(fonts.contains("LiberationSans"), qPrintable(fonts));
    QVERIFY2(fonts.contains("LiberationSans-Bold"), qPrintable(fonts));
    for (const QString &line : fonts.split('\n').mid(2, -1))
        if (!line.isEmpty())
            QVERIFY2(line.contains(QRegularExpression("\\byes\\s+(yes|no)\\s+yes\\s+\\d+\\s+\\d+$")), qPrintable(line));
    const QString info = run("pdfinfo", {file});
    QVERIFY(info.contains(QRegularExpression("Title:\\s+Statement of Donations Made\\n")));
    QVERIFY(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)")));
}

void TestReportCanvas::pdfFailureLeavesNothingUnderTheName_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("folder missing") << "no such folder/report.pdf";
    QTest::newRow("folder is a file") << "plain.txt/report.pdf";
}

void TestReportCanvas::pdfFailureLeavesNothingUnderTheName()
{
    QFETCH(QString, relative);
    QTemporaryDir dir;
    QFile plain(dir.filePath("plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString file = dir.filePath(relative);
    bool drawn = false;
    try {
        PdfReport::write(file, {}, [&](ReportCanvas &) { drawn = true; });
        QFAIL("no error");
    } catch (const ReportError &e) {
        QVERIFY(QString::fromStdString(e.what()).contains(QDir::toNativeSeparators(file)));
    }
    QVERIFY(!drawn);
    QVERIFY(!QFile::exists(file));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList({"plain.txt"}));
}

// A file size limit stands in for a full disk: writes past it fail as they would on a full disk.
void TestReportCanvas::pdfFullDiskKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("statement.pdf");
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the statement written last week");
    old.close();

    if (!FileSizeLimit::Available)
        QSKIP(FileSizeLimit::Unavailable);
    QString error;
    try {
        const FileSizeLimit limit(4096);
        PdfReport::write(file, {}, [](ReportCanvas &c) {
            for (int page = 0; page < 20; ++page) {
                for (int line = 0; line < 40; ++line) {
                    c.printLeft(QString("Line %1 of page %2 with some words to fill it").arg(line).arg(page), 0.5);
                    c.newLine();
                }
                c.newPage();
            }
        });
    } catch (const ReportError &e) {
        error = QString::fromStdString(e.what());
    }
    QVERIFY(error.contains("could not be written"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the statement written last week"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList({"statement.pdf"}));
}

QTEST_MAIN(TestReportCanvas)
#include "tst_reportcanvas.moc"
