#include "reports/drawing/DonationsSummary.h"
#include "reports/drawing/ReportPage.h"
#include "reports/engine/ReportCanvas.h"

#include "data/DateCodec.h"
#include "data/Money.h"
#include "settings/ParishDetails.h"

namespace {

using Justify = ReportCanvas::Justify;
constexpr double Left = ReportPage::Left;

void printHeading(ReportPage &page, const QString &parishName, int year, const QDate &printedOn)
{
    ReportCanvas &c = page.canvas();
    c.setFont("Arial", 15);
    c.newLine();
    c.printLeft("Parishioners Donations Summary Report", Left);
    c.newLine();
    c.setFont("Arial", 13);
    c.printLeft(parishName, Left);
    c.newLine();
    c.printLeft(QString::number(year), Left);
    page.newLines(2);
    c.setFont("Arial", 10);
    c.printLeft(DateCodec::display(printedOn), Left);
    page.newLines(2);
}

// The total's column is an amount wide, so its heading takes two lines. The address keeps a
// little room on both sides, or a long one would run into the envelope number and the total.
void printColumnHeadings(ReportPage &page)
{
    ReportCanvas &c = page.canvas();
    c.clearTabs();
    c.setTab(Left, Justify::Left, 2.0);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 0.7);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 3.1, 0.1);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 0.7);
    c.setBold(true);
    for (const char *heading : {"Name", "Env. No.", "Address", "Total"})
        c.printTab(heading);
    c.newLine();
    for (const char *heading : {"", "", "", "Donations"})
        c.printTab(heading);
    c.setBold(false);
    c.newLine();
}

void printDonor(ReportCanvas &c, const DonorRow &donor)
{
    const ParishionerRow &p = donor.parishioner;
    c.printTab(p.lastName + ", " + p.firstName);
    c.printTab(QString::number(p.envNo));
    c.printTab(p.addr1 + ", " + p.addr2 + ", " + p.addr3);
    c.printTab(donor.total.euro());
}

} // namespace

void drawDonationsSummary(ReportCanvas &canvas, const QList<DonorRow> &donors, const QString &parishName, int year,
                          const ParishDetails &details, const QDate &printedOn)
{
    ReportPage page(canvas, details.fundReportFooter());
    printHeading(page, parishName, year, printedOn);
    printColumnHeadings(page);
    for (qsizetype i = 0; i < donors.size(); ++i) {
        if (i > 0)
            page.nextRow();
        printDonor(canvas, donors.at(i));
    }
    page.printFooter();
}
