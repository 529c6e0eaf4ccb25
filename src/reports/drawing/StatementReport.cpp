#include "reports/drawing/StatementReport.h"
#include "reports/drawing/ReportPage.h"
#include "reports/engine/ReportCanvas.h"
#include "settings/ParishDetails.h"

#include "data/DateCodec.h"
#include "data/Money.h"

#include <QCoreApplication>

namespace StatementReport {

namespace {

using Justify = ReportCanvas::Justify;

// Every statement prints from this left position, in inches.
constexpr double StatementLeft = 0.5;

void newLines(ReportCanvas &c, int count)
{
    for (int i = 0; i < count; ++i)
        c.newLine();
}

QString dateText(const QDateTime &stamp, DateForm form)
{
    if (!stamp.isValid())
        return QString();
    return form == DateForm::WithTime ? DateCodec::displayMoment(stamp) : DateCodec::display(stamp.date());
}

void printLine(ReportPage &page, const StatementLine &line, DateForm form)
{
    ReportCanvas &c = page.canvas();
    page.nextRow();
    c.printTab(dateText(line.dateStamp, form));
    c.printTab(line.fundName);
    c.printTab(line.amount.euro());
}

} // namespace

void printHeading(ReportCanvas &c, const QString &parishName, double x)
{
    c.setFont("Arial", 15);
    c.newLine();
    c.printLeft(QCoreApplication::translate("StatementReport", "Statement of Donations Made"), x);
    c.newLine();
    c.printLeft(QCoreApplication::translate("StatementReport", "to the Parish of"), x);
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
    c.printLeft(QCoreApplication::translate("StatementReport", "Statement Period: %1").arg(QString::number(year.year)), x);
    c.newLine();
    c.printLeft(QCoreApplication::translate("StatementReport", "Envelope Number: %1").arg(QString::number(year.envNo)), x);
    c.newLine();
    c.printLeft(QCoreApplication::translate("StatementReport", "Date: %1").arg(DateCodec::display(printedOn)), x);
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
    c.printTab(QCoreApplication::translate("StatementReport", "Date"));
    c.printTab(QCoreApplication::translate("StatementReport", "Fund"));
    c.printTab(QCoreApplication::translate("StatementReport", "Amount"));
    c.setBold(false);
}

void printLines(ReportPage &page, const StatementYear &year, DateForm form)
{
    for (const StatementLine &line : year.itemised)
        printLine(page, line, form);
    for (const StatementLine &line : year.aggregated)
        printLine(page, line, form);
}

void printTotal(ReportCanvas &c, Money total)
{
    newLines(c, 2);
    c.setBold(true);
    c.printTab(QString());
    c.printTab(QCoreApplication::translate("StatementReport", "Total donations for period"));
    c.printTab(total.euro());
    c.setBold(false);
}

QString continuation(const QString &name, const StatementYear &year)
{
    return QCoreApplication::translate("StatementReport", "%1, Envelope Number: %2, Statement Period: %3 (continued)")
        .arg(name, QString::number(year.envNo), QString::number(year.year));
}

QString addresseeName(const ParishionerRow &p)
{
    // An erased parishioner has a last name alone: "(details removed)".
    QString name = p.firstName.isEmpty() ? p.lastName : p.firstName + " " + p.lastName;
    if (!p.secondaryFirstName.isEmpty() || !p.secondaryLastName.isEmpty())
        name += " & " + p.secondaryFirstName + " " + p.secondaryLastName;
    return name;
}

void printStatements(ReportCanvas &c, const StatementRows &rows, const QString &parishName,
                     const ParishDetails &details, const QDate &printedOn)
{
    const QString name = addresseeName(rows.parishioner);
    for (const StatementYear &year : rows.years) {
        ReportPage page(c, details.statementFooter(), StatementLeft);
        page.setContinuation(continuation(name, year));
        printHeading(c, parishName, StatementLeft);
        printAddress(c, name, rows.parishioner, StatementLeft);
        printParticulars(c, year, printedOn, StatementLeft);
        printColumnHeadings(c, StatementLeft);
        printLines(page, year, DateForm::WithTime);
        printTotal(c, year.total());
        page.close();
    }
}

} // namespace StatementReport
