#include "reports/drawing/CheckSheet.h"

#include "data/DateCodec.h"
#include "data/Money.h"
#include "reports/engine/ReportCanvas.h"

#include <QCoreApplication>

namespace {

constexpr double Left = 0.5;
constexpr int PairsPerLine = 3;

// Fund and entry date come from the next row to print; with no rows both are blank.
void printHeader(ReportCanvas &canvas, const EnvelopeRow *current, const QDate &printedOn)
{
    for (int i = 0; i < 3; ++i)
        canvas.newLine();
    canvas.printLeft(current ? current->fundName : QString(), Left);
    canvas.newLine();
    canvas.printLeft(QCoreApplication::translate("CheckSheet", "Envelope entry date: %1")
                         .arg(current ? DateCodec::display(current->dateStamp.date()) : QString()),
                     Left);
    canvas.newLine();
    canvas.printLeft(QCoreApplication::translate("CheckSheet", "Date report printed: %1").arg(DateCodec::display(printedOn)), Left);
    canvas.newLine();
    canvas.newLine();
}

void setColumns(ReportCanvas &canvas)
{
    canvas.clearTabs();
    canvas.setTab(Left, ReportCanvas::Justify::Left, 0.8);
    for (const double width : {1.6, 0.8, 1.6, 0.8, 1.6})
        canvas.setTab(ReportCanvas::AfterPrevious, ReportCanvas::Justify::Left, width);
}

void printColumnHeading(ReportCanvas &canvas)
{
    canvas.newLine();
    canvas.setBold(true);
    for (int i = 0; i < PairsPerLine; ++i) {
        canvas.printTab(QCoreApplication::translate("CheckSheet", "Envelope"));
        canvas.printTab(QCoreApplication::translate("CheckSheet", "Amount"));
    }
    canvas.setBold(false);
    canvas.newLine();
}

// Below the last line, what the envelopes counted by hand must come to.
void printBatch(ReportCanvas &canvas, const QList<EnvelopeRow> &rows)
{
    const EnvelopeBatch batch = EnvelopeBatch::of(rows);
    canvas.newLine();
    canvas.newLine();
    canvas.setBold(true);
    canvas.printLeft(QCoreApplication::translate("CheckSheet", "Envelopes: %1   Total: %2").arg(batch.count).arg(batch.total.euro()), Left);
    canvas.setBold(false);
}

} // namespace

void drawCheckSheet(ReportCanvas &canvas, const QList<EnvelopeRow> &rows, const QDate &printedOn)
{
    canvas.startPageNumbers();
    canvas.setFont("Arial", 10);
    printHeader(canvas, rows.isEmpty() ? nullptr : &rows.constFirst(), printedOn);
    setColumns(canvas);
    printColumnHeading(canvas);

    qsizetype next = 0;
    while (next < rows.size()) {
        for (int pair = 0; pair < PairsPerLine && next < rows.size(); ++pair, ++next) {
            canvas.printTab(QString::number(rows[next].envNo));
            canvas.printTab(rows[next].amount.euro());
        }
        if (next == rows.size())
            break;
        // A page takes new lines until three or fewer are left.
        if (canvas.linesLeft() > 3) {
            canvas.newLine();
        } else {
            canvas.newPage();
            printHeader(canvas, &rows[next], printedOn);
        }
    }
    printBatch(canvas, rows);
}
