#include "reports/drawing/FundReports.h"
#include "reports/drawing/ReportPage.h"
#include "reports/engine/ReportCanvas.h"

#include "data/DateCodec.h"
#include "data/Money.h"

#include <QStringList>

namespace {

using Justify = ReportCanvas::Justify;
constexpr double Left = ReportPage::Left;
const QString FooterText = QStringLiteral("Confidential, Diocese of Ardnavell");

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
    ReportCanvas &c = page.canvas();
    c.setFont("Arial", 15);
    c.newLine();
    c.printLeft(title, Left);
    c.newLine();
    c.printLeft("for the Parish of", Left);
    c.newLine();
    c.printLeft(parishName + ", " + QString::number(year), Left);
    page.newLines(2);
    c.setFont("Arial", 13);
    c.printLeft(DateCodec::display(printedOn), Left);
    page.newLines(2);
    setColumns(c);
    c.setFont("Arial", 10);
    c.newLine();
    c.setBold(true);
    for (const QString &heading : headings)
        c.printTab(heading);
    c.setBold(false);
}

// Each row begins with a new page when three lines or fewer are left, then a new line.
void startRow(ReportPage &page)
{
    if (page.canvas().linesLeft() <= 3)
        page.endPage();
    page.canvas().newLine();
}

QString amount(const std::optional<double> &total) { return total ? Money::euro(*total) : QString(); }

// A fund's total is a plain number, without the euro sign.
void printFundTotal(ReportPage &page, double total)
{
    ReportCanvas &c = page.canvas();
    page.check(3);
    c.setBold(true);
    c.printTab(QString());
    c.printTab("Total");
    c.printTab(Money::plain(total));
}

} // namespace

void drawFundSummary(ReportCanvas &canvas, const QList<FundTotalRow> &rows, const QString &parishName, int year,
                     const QDate &printedOn)
{
    ReportPage page(canvas, FooterText);
    printStart(page, "Fund Summary Report", {"Account", "Fund", "Total"}, parishName, year, printedOn);
    QString account;
    for (const FundTotalRow &row : rows) {
        startRow(page);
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
    }
    page.printFooter();
}

void drawFundDetail(ReportCanvas &canvas, const QList<FundDayRow> &rows, const QString &parishName, int year,
                    const QDate &printedOn)
{
    ReportPage page(canvas, FooterText);
    printStart(page, "Fund Detail Report", {"Fund", "Date", "Total"}, parishName, year, printedOn);
    QString fund;
    bool begun = false;
    double total = 0;
    for (const FundDayRow &row : rows) {
        startRow(page);
        if (row.fundName != fund) {
            if (begun) {
                printFundTotal(page, total);
                total = 0;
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
        total += row.total.value_or(0);
    }
    if (begun)
        printFundTotal(page, total);
    canvas.setBold(false);
    page.printFooter();
}
