#include "reports/drawing/FundReports.h"
#include "reports/drawing/ReportPage.h"
#include "reports/engine/ReportCanvas.h"

#include "data/DateCodec.h"
#include "data/Money.h"
#include "settings/ParishDetails.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

using Justify = ReportCanvas::Justify;
constexpr double Left = ReportPage::Left;

void setColumns(ReportCanvas &c)
{
    c.clearTabs();
    c.setTab(Left, Justify::Left, 1.4);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Left, 3.5);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 0.9);
}

// A group's name (an account's, a fund's) across the columns.
void printGroupName(ReportCanvas &c, const QString &name)
{
    c.clearTabs();
    c.setTab(Left, Justify::Left, 4.9);
    c.printTab(name);
}

void printStart(ReportPage &page, const QString &title, const QStringList &headings, const QString &parishName,
                int year, const QDate &printedOn)
{
    page.printReportHeading(title, parishName + ", " + QString::number(year), {DateCodec::display(printedOn)});
    setColumns(page.canvas());
    page.printColumnHeadings(headings);
}

QString amount(const std::optional<Money> &total) { return total ? total->euro() : QString(); }

// A fund's total is a plain number, without the euro sign.
void printFundTotal(ReportPage &page, Money total)
{
    ReportCanvas &c = page.canvas();
    page.check(3);
    c.setBold(true);
    c.printTab(QString());
    c.printTab(QCoreApplication::translate("FundReports", "Total"));
    c.printTab(total.plain());
}

} // namespace

void drawFundSummary(ReportCanvas &canvas, const QList<FundTotalRow> &rows, const QString &parishName, int year,
                     const ParishDetails &details, const QDate &printedOn)
{
    ReportPage page(canvas, details.fundReportFooter());
    printStart(page,
                     QCoreApplication::translate("FundReports", "Fund Summary Report"), {QCoreApplication::translate("FundReports", "Account"),
                     QCoreApplication::translate("FundReports", "Fund"),
                     QCoreApplication::translate("FundReports", "Total")}, parishName, year, printedOn);
    QString account;
    Money total;
    for (const FundTotalRow &row : rows) {
        page.startRow();
        if (row.accountName != account) {
            canvas.newLine();
            printGroupName(canvas, row.accountName);
            account = row.accountName;
            canvas.newLine();
            setColumns(canvas);
        }
        canvas.printTab(QString());
        canvas.printTab(row.fundName);
        canvas.printTab(amount(row.total));
        total += row.total.value_or(Money());
    }
    // Every fund's total together, below an empty line.
    page.startRow();
    page.check(3);
    setColumns(canvas);
    canvas.setBold(true);
    canvas.printTab(QString());
    canvas.printTab(QCoreApplication::translate("FundReports", "Total"));
    canvas.printTab(total.euro());
    canvas.setBold(false);
    page.printFooter();
}

void drawFundDetail(ReportCanvas &canvas, const QList<FundDayRow> &rows, const QString &parishName, int year,
                    const ParishDetails &details, const QDate &printedOn)
{
    ReportPage page(canvas, details.fundReportFooter());
    printStart(page,
                     QCoreApplication::translate("FundReports", "Fund Detail Report"), {QCoreApplication::translate("FundReports", "Fund"),
                     QCoreApplication::translate("FundReports", "Date"),
                     QCoreApplication::translate("FundReports", "Total")}, parishName, year, printedOn);
    QString fund;
    bool begun = false;
    Money total;
    for (const FundDayRow &row : rows) {
        page.startRow();
        if (row.fundName != fund) {
            if (begun) {
                printFundTotal(page, total);
                total = Money();
                if (canvas.linesLeft() > 4)
                    page.newLines(2);
                else
                    page.endPage();
            }
            // A name with no room for its first day below it goes over to the next page with it.
            if (canvas.linesLeft() <= 3)
                page.endPage();
            canvas.setBold(true);
            printGroupName(canvas, row.fundName);
            fund = row.fundName;
            begun = true;
            canvas.setBold(false);
            page.check(3);
            setColumns(canvas);
        }
        canvas.printTab(QString());
        canvas.printTab(row.day.isValid() ? DateCodec::display(row.day) : QString());
        canvas.printTab(amount(row.total));
        total += row.total.value_or(Money());
    }
    if (begun)
        printFundTotal(page, total);
    canvas.setBold(false);
    page.printFooter();
}
