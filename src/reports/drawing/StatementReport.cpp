#include "reports/drawing/StatementReport.h"
#include "reports/engine/ReportCanvas.h"

#include "data/DateCodec.h"
#include "data/Money.h"

namespace StatementReport {

namespace {

using Justify = ReportCanvas::Justify;

// Every statement prints from this left position, in inches.
constexpr double StatementLeft = 0.5;

void setStatementPage(ReportCanvas &c)
{
    c.setMarginLeft(0.5);
    c.setMarginRight(0.5);
    c.setMarginTop(0.5);
    c.setMarginBottom(1.0);
}

void newLines(ReportCanvas &c, int count)
{
    for (int i = 0; i < count; ++i)
        c.newLine();
}

// Before every body row: the next line, or the footer and a new page when the page is nearly full.
void pageCheck(ReportCanvas &c)
{
    if (c.linesLeft() > 3) {
        c.newLine();
        return;
    }
    printFooter(c);
    c.newPage();
    newLines(c, 3);
}

void printLine(ReportCanvas &c, const StatementLine &line)
{
    pageCheck(c);
    c.printTab(line.dateStamp.isValid() ? DateCodec::displayMoment(line.dateStamp) : QString());
    c.printTab(line.fundName);
    c.printTab(Money::euro(line.amount));
}

} // namespace

void printFooter(ReportCanvas &c) { c.printFooter(FooterText, Justify::Center); }

void printHeading(ReportCanvas &c, const QString &parishName, double x)
{
    c.setFont("Arial", 15);
    c.newLine();
    c.printLeft("Statement of Donations Made", x);
    c.newLine();
    c.printLeft("to the Parish of", x);
    c.newLine();
    c.printLeft(parishName, x);
    newLines(c, 4);
}

void printAddress(ReportCanvas &c, const QString &name, const ParishionerRow &p, double x)
{
    c.setFont("Arial", 13);
    for (const QString &line : {name, p.addr1, p.addr2, p.addr3}) {
        c.printLeft(line, x);
        c.newLine();
    }
    newLines(c, 4);
}

void printParticulars(ReportCanvas &c, const StatementYear &year, const QDate &printedOn, double x)
{
    c.setFont("Arial", 10);
    c.printLeft("Statement Period: " + QString::number(year.year), x);
    c.newLine();
    c.printLeft("Envelope Number: " + QString::number(year.envNo), x);
    c.newLine();
    c.printLeft("Date: " + DateCodec::display(printedOn), x);
    newLines(c, 2);
}

void printColumnHeadings(ReportCanvas &c, double x)
{
    c.clearTabs();
    c.setTab(x, Justify::Left, 0.9);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Left, 3.5);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 0.9);
    c.setFont("Arial", 10);
    c.newLine();
    c.setBold(true);
    c.printTab("Date");
    c.printTab("Fund");
    c.printTab("Amount");
    c.setBold(false);
}

void printLines(ReportCanvas &c, const StatementYear &year)
{
    for (const StatementLine &line : year.itemised)
        printLine(c, line);
    for (const StatementLine &line : year.aggregated)
        printLine(c, line);
}

QString addresseeName(const ParishionerRow &p)
{
    QString name = p.firstName + " " + p.lastName;
    if (!p.secondaryFirstName.isEmpty() || !p.secondaryLastName.isEmpty())
        name += " & " + p.secondaryFirstName + " " + p.secondaryLastName;
    return name;
}

void printStatements(ReportCanvas &c, const StatementRows &rows, const QString &parishName, const QDate &printedOn)
{
    for (const StatementYear &year : rows.years) {
        setStatementPage(c);
        printHeading(c, parishName, StatementLeft);
        printAddress(c, addresseeName(rows.parishioner), rows.parishioner, StatementLeft);
        printParticulars(c, year, printedOn, StatementLeft);
        printColumnHeadings(c, StatementLeft);
        printLines(c, year);
        printFooter(c);
        c.newPage();
    }
}

} // namespace StatementReport
