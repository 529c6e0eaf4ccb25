#include "reports/drawing/StatementReport.h"
#include "reports/engine/ReportCanvas.h"

#include "data/DateCodec.h"
#include "data/Money.h"

namespace StatementReport {

namespace {

using Justify = ReportCanvas::Justify;

// Every statement prints from this left position, in inches.
constexpr double X = 0.5;

void setStatementPage(ReportCanvas &c)
{
    c.setMarginLeft(0.5);
    c.setMarginRight(0.5);
    c.setMarginTop(0.5);
    c.setMarginBottom(1.0);
}

void printStatementFooter(ReportCanvas &c) { c.printFooter(FooterText, Justify::Center); }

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
    printStatementFooter(c);
    c.newPage();
    newLines(c, 3);
}

void printHeading(ReportCanvas &c, const QString &parishName)
{
    c.setFont("Arial", 15);
    c.newLine();
    c.printLeft("Statement of Donations Made", X);
    c.newLine();
    c.printLeft("to the Parish of", X);
    c.newLine();
    c.printLeft(parishName, X);
    newLines(c, 4);
}

void printAddress(ReportCanvas &c, const ParishionerRow &p)
{
    c.setFont("Arial", 13);
    for (const QString &line : {addresseeName(p), p.addr1, p.addr2, p.addr3}) {
        c.printLeft(line, X);
        c.newLine();
    }
    newLines(c, 4);
}

void printParticulars(ReportCanvas &c, const StatementYear &year, const QDate &printedOn)
{
    c.setFont("Arial", 10);
    c.printLeft("Statement Period: " + QString::number(year.year), X);
    c.newLine();
    c.printLeft("Envelope Number: " + QString::number(year.envNo), X);
    c.newLine();
    c.printLeft("Date: " + DateCodec::display(printedOn), X);
    newLines(c, 2);
}

void printColumnHeadings(ReportCanvas &c)
{
    c.clearTabs();
    c.setTab(0.5, Justify::Left, 0.9);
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

void printLine(ReportCanvas &c, const StatementLine &line)
{
    pageCheck(c);
    c.printTab(line.dateStamp.isValid() ? DateCodec::displayMoment(line.dateStamp) : QString());
    c.printTab(line.fundName);
    c.printTab(Money::euro(line.amount));
}

} // namespace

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
        printHeading(c, parishName);
        printAddress(c, rows.parishioner);
        printParticulars(c, year, printedOn);
        printColumnHeadings(c);
        for (const StatementLine &line : year.itemised)
            printLine(c, line);
        for (const StatementLine &line : year.aggregated)
            printLine(c, line);
        printStatementFooter(c);
        c.newPage();
    }
}

} // namespace StatementReport
