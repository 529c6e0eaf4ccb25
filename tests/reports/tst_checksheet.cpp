#include "reports/drawing/CheckSheet.h"
#include "reports/engine/PdfReport.h"
#include "reports/engine/ReportCanvas.h"
#include "reports/engine/ReportFonts.h"
#include "support/DrawnReport.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDate EntryDay(2026, 3, 8);
const QDate PrintDay(2026, 3, 9);
const double A4Height = 297 / 25.4;
const double A4Width = 210 / 25.4;
const QList<double> Columns = {0.5, 1.3, 2.9, 3.7, 5.3, 6.1};

// Envelopes numbered 101, 102, ... with amounts 1.00, 2.00, ... in the order of entry.
QList<EnvelopeRow> envelopes(int count)
{
    QList<EnvelopeRow> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({i, 100 + i, Money::fromCents(i * 100), QDateTime(EntryDay, QTime(0, 0)), "Weekly Offertory"});
    return rows;
}

// Width of a text in the page number's font, in inches.
double numberWidth(const QString &text)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QFont font(ReportFonts::family("Arial"));
    font.setPointSizeF(10);
    font.setHintingPreference(QFont::PreferNoHinting);
    return QFontMetricsF(font, &writer).horizontalAdvance(text) / writer.logicalDpiX();
}

// The sheet drawn on an A4 page in memory.
struct Drawn : DrawnReport {
    explicit Drawn(const QList<EnvelopeRow> &rows)
        : DrawnReport([&](ReportCanvas &c) { drawCheckSheet(c, rows, PrintDay); })
    {
    }

    // Texts at the left edge of a column below the page's header block, top to bottom.
    QStringList column(int index, int page = 1) const
    {
        const DrawnText *printed = find("Date report printed: " + PrintDay.toString("dd/MM/yyyy"), page);
        QStringList found;
        for (const DrawnText &t : texts)
            if (t.page == page && t.y > printed->y && qAbs(t.x - Columns[index]) < 1e-9
                && !t.text.startsWith("Envelopes: "))
                found << t.text;
        return found;
    }
    // On the first page unless told.
    const DrawnText *find(const QString &text, int page = 1) const { return DrawnReport::find(text, page); }
    // The body lines of a page: their tops, in order.
    QList<double> bodyLines(int page) const
    {
        QList<double> tops;
        for (const DrawnText &t : texts)
            if (t.page == page && t.x == Columns[0] && t.text.toInt() > 100 && !tops.contains(t.y))
                tops << t.y;
        return tops;
    }
};

} // namespace

class TestCheckSheet : public QObject {
    Q_OBJECT

private slots:
    void sevenEnvelopesMakeThreeFullLinesAndOnePair()
    {
        const Drawn sheet(envelopes(7));
        const double h = sheet.lineHeight;

        const DrawnText *fund = sheet.find("Weekly Offertory");
        QVERIFY(fund);
        QCOMPARE(fund->x, 0.5);
        QCOMPARE(fund->font, QString("Arial"));
        QCOMPARE(fund->size, 10.0);
        QVERIFY(qAbs(fund->y - (0.5 + 3 * h)) < 1e-9);
        const DrawnText *entry = sheet.find("Envelope entry date: 08/03/2026");
        const DrawnText *printed = sheet.find("Date report printed: 09/03/2026");
        QVERIFY(entry && printed);
        QVERIFY(qAbs(entry->y - (fund->y + h)) < 1e-9);
        QVERIFY(qAbs(printed->y - (entry->y + h)) < 1e-9);

        // Headings in bold, three lines below the printing date; then the body.
        for (int c = 0; c < 6; ++c) {
            const QStringList texts = sheet.column(c);
            QCOMPARE(texts.first(), QString(c % 2 ? "Amount" : "Envelope"));
        }
        for (const DrawnText &t : sheet.texts)
            QCOMPARE(t.bold, t.text == "Envelope" || t.text == "Amount" || t.text.startsWith("Envelopes: "));
        const double headingTop = printed->y + 3 * h;
        QVERIFY(qAbs(sheet.find("Envelope")->y - headingTop) < 1e-9);

        QCOMPARE(sheet.column(0).mid(1), QStringList({"101", "104", "107"}));
        QCOMPARE(sheet.column(1).mid(1), QStringList({"€1.00", "€4.00", "€7.00"}));
        QCOMPARE(sheet.column(2).mid(1), QStringList({"102", "105"}));
        QCOMPARE(sheet.column(3).mid(1), QStringList({"€2.00", "€5.00"}));
        QCOMPARE(sheet.column(4).mid(1), QStringList({"103", "106"}));
        QCOMPARE(sheet.column(5).mid(1), QStringList({"€3.00", "€6.00"}));
        const QList<double> lines = sheet.bodyLines(1);
        QCOMPARE(lines.size(), 3);
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY(qAbs(lines[i] - (headingTop + (i + 1) * h)) < 1e-9);
        QVERIFY(qAbs(sheet.find("€5.00")->y - lines[1]) < 1e-9);
        QCOMPARE(sheet.pages, 1);

        // The count and total one empty line under the last line; the page number on the page's last line.
        const DrawnText *batch = sheet.find("Envelopes: 7   Total: €28.00");
        QVERIFY(batch);
        QCOMPARE(batch->x, 0.5);
        QVERIFY(qAbs(batch->y - (lines.last() + 2 * h)) < 1e-9);
        const DrawnText *number = sheet.find("Page 1 of 1");
        QVERIFY(number);
        QVERIFY(qAbs(number->y - (A4Height - 0.5 - h)) < 1e-9);
        QVERIFY(qAbs(number->x + numberWidth("Page 1 of 1") - (A4Width - 0.5)) < 1e-6);
    }

    void batchTotalIsToTheCent_data()
    {
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<QString>("line");
        QTest::newRow("tenths that drift in floating point") << QList<double>{0.1, 0.2, 0.7, 1.1} << "Envelopes: 4   Total: €2.10";
        QTest::newRow("one envelope") << QList<double>{12.5} << "Envelopes: 1   Total: €12.50";
        QTest::newRow("none") << QList<double>{} << "Envelopes: 0   Total: €0.00";
    }

    void batchTotalIsToTheCent()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(QString, line);
        QList<EnvelopeRow> rows;
        for (double amount : amounts)
            rows.append({int(rows.size()) + 1, 101, Money::fromDouble(amount), QDateTime(EntryDay, QTime(0, 0)), "Weekly Offertory"});
        const Drawn sheet(rows);
        QVERIFY2(sheet.find(line), qPrintable(line));
    }

    void pagesBreakWithTheHeaderAgain()
    {
        const int count = 400;
        const Drawn sheet(envelopes(count));
        const double h = sheet.lineHeight;
        QVERIFY(sheet.pages >= 2);

        QList<DrawnText> numbers;
        for (int page = 1; page <= sheet.pages; ++page) {
            const QList<double> lines = sheet.bodyLines(page);
            QVERIFY(!lines.isEmpty());
            // The page's last line leaves three lines or fewer; the line before it left more.
            const double bottom = A4Height - 0.5;
            const auto left = [&](double top) { return int((bottom - (top + h)) / h + 1e-6); };
            if (page < sheet.pages) {
                QVERIFY(left(lines.last()) <= 3);
                QVERIFY(left(lines.last() - h) > 3);
            }
            QVERIFY(sheet.find("Weekly Offertory", page));
            QVERIFY(sheet.find("Envelope entry date: 08/03/2026", page));
            const DrawnText *printed = sheet.find("Date report printed: 09/03/2026", page);
            QVERIFY(printed);
            // Only the first page has the column heading; later pages go straight on with envelopes.
            QCOMPARE(sheet.find("Envelope", page) != nullptr, page == 1);
            QVERIFY(qAbs(lines.first() - (printed->y + (page == 1 ? 4 : 2) * h)) < 1e-9);
        }
        for (const DrawnText &t : sheet.texts)
            if (t.text.toInt() > 100)
                numbers << t;
        // Read page by page, line by line, left to right.
        std::sort(numbers.begin(), numbers.end(), [](const DrawnText &a, const DrawnText &b) {
            return std::tie(a.page, a.y, a.x) < std::tie(b.page, b.y, b.x);
        });
        QStringList inOrder;
        for (const DrawnText &t : numbers)
            inOrder << t.text;
        QStringList expected;
        for (int i = 1; i <= count; ++i)
            expected << QString::number(100 + i);
        QCOMPARE(inOrder, expected);
        QCOMPARE(sheet.column(0, 2).first(), QString::number(101 + 3 * sheet.bodyLines(1).size()));

        // Every page numbered on its last line; the count and total on the last page only.
        for (int page = 1; page <= sheet.pages; ++page) {
            const DrawnText *number = sheet.find(QString("Page %1 of %2").arg(page).arg(sheet.pages), page);
            QVERIFY(number);
            QVERIFY(qAbs(number->y - (A4Height - 0.5 - h)) < 1e-9);
            const DrawnText *batch = sheet.find("Envelopes: 400   Total: €80200.00", page);
            QCOMPARE(batch != nullptr, page == sheet.pages);
            if (batch)
                QVERIFY(batch->y + h <= number->y + 1e-9);
        }
    }

    void noEnvelopesGiveTheHeaderAndHeadingOnly()
    {
        const Drawn sheet({});
        QStringList texts;
        for (const DrawnText &t : sheet.texts)
            texts << t.text;
        QCOMPARE(texts, QStringList({"Envelope entry date: ", "Date report printed: 09/03/2026", "Envelope", "Amount",
                                     "Envelope", "Amount", "Envelope", "Amount", "Envelopes: 0   Total: €0.00",
                                     "Page 1 of 1"}));
    }

    void pdfReadsBack()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("sheet.pdf");
        PdfReport::Options options;
        options.title = "Check sheet";
        PdfReport::write(file, options, [](ReportCanvas &c) { drawCheckSheet(c, envelopes(4), PrintDay); });
        QProcess p;
        p.start("pdftotext", {"-layout", "-enc", "UTF-8", file, "-"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains("Envelope entry date: 08/03/2026"), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("101\\s+€1\\.00\\s+102\\s+€2\\.00\\s+103\\s+€3\\.00")),
                 qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("\\n\\s*104\\s+€4\\.00\\s*\\n")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("Envelopes: 4\\s+Total: €10\\.00")), qPrintable(text));
        QVERIFY2(text.contains("Page 1 of 1"), qPrintable(text));
    }
};

QTEST_MAIN(TestCheckSheet)
#include "tst_checksheet.moc"
