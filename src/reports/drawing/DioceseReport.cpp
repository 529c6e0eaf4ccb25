#include "reports/drawing/DioceseReport.h"
#include "reports/drawing/ReportPage.h"
#include "reports/engine/ReportCanvas.h"

#include "data/DateCodec.h"

#include <QCoreApplication>

namespace {

using Justify = ReportCanvas::Justify;
constexpr double Left = ReportPage::Left;

QString tr(const char *text) { return QCoreApplication::translate("DioceseReport", text); }

void setParishColumns(ReportCanvas &c)
{
    c.clearTabs();
    c.setTab(Left, Justify::Left, 2.6);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 0.7);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 1.0);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 1.0);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 1.0);
}

void setFundColumns(ReportCanvas &c)
{
    c.clearTabs();
    c.setTab(Left, Justify::Left, 0.3);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Left, 4.0);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 2.0);
}

} // namespace

void drawDioceseSummary(ReportCanvas &canvas, const QList<ParishYearRow> &parishes, const QList<ParishFundRow> &funds,
                        const QString &diocese, int year, const QDate &printedOn)
{
    ReportPage page(canvas, tr("Diocese of %1").arg(diocese));
    page.printHeading({tr("Diocese Summary"), tr("for every parish of the"), tr("Diocese of %1, %2").arg(diocese).arg(year)},
                      {DateCodec::display(printedOn)});
    setParishColumns(canvas);
    page.printColumnHeadings({tr("Parish"), tr("Donors"), tr("Envelopes"), tr("Other"), tr("Total")});
    Money envelopes, other;
    int donors = 0;
    for (const ParishYearRow &p : parishes) {
        page.startRow();
        canvas.printTab(p.parishName);
        canvas.printTab(QString::number(p.donors));
        canvas.printTab(p.envelopes.euro());
        canvas.printTab(p.other.euro());
        canvas.printTab((p.envelopes + p.other).euro());
        donors += p.donors;
        envelopes += p.envelopes;
        other += p.other;
    }
    page.startRow();
    page.check(3);
    setParishColumns(canvas);
    canvas.setBold(true);
    canvas.printTab(tr("Total"));
    canvas.printTab(QString::number(donors));
    canvas.printTab(envelopes.euro());
    canvas.printTab(other.euro());
    canvas.printTab((envelopes + other).euro());
    canvas.setBold(false);

    // Each parish's funds under its name, its total below them.
    const auto printBold = [&](const QString &text) {
        canvas.clearTabs();
        canvas.setTab(Left, Justify::Left, 6.3);
        canvas.setBold(true);
        canvas.printTab(text);
        canvas.setBold(false);
    };
    int parish = -1;
    Money parishTotal;
    const auto printParishTotal = [&] {
        page.startRow();
        setFundColumns(canvas);
        canvas.setBold(true);
        canvas.printTab(QString());
        canvas.printTab(tr("Total"));
        canvas.printTab(parishTotal.euro());
        canvas.setBold(false);
    };
    if (!funds.isEmpty()) {
        page.startRow();
        page.startRow();
        printBold(tr("Funds of each parish"));
    }
    for (const ParishFundRow &f : funds) {
        if (f.parishId != parish) {
            if (parish >= 0)
                printParishTotal();
            page.startRow();
            // A parish's name never stands alone at a page's foot.
            if (canvas.linesLeft() <= 4)
                page.endPage();
            page.startRow();
            printBold(f.parishName);
            parish = f.parishId;
            parishTotal = Money();
        }
        page.startRow();
        setFundColumns(canvas);
        canvas.printTab(QString());
        canvas.printTab(f.fundName);
        canvas.printTab(f.total.euro());
        parishTotal += f.total;
    }
    if (parish >= 0)
        printParishTotal();
    page.printFooter();
}
