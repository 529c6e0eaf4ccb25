#include "reports/drawing/DonationsSummary.h"
#include "reports/drawing/ReportPage.h"
#include "reports/engine/ReportCanvas.h"

#include "data/DateCodec.h"
#include "data/Money.h"
#include "settings/ParishDetails.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

using Justify = ReportCanvas::Justify;
constexpr double Left = ReportPage::Left;

void printHeading(ReportPage &page, const QString &parishName, int year, const QDate &printedOn)
{
    ReportCanvas &c = page.canvas();
    c.setFont("Arial", 15);
    c.newLine();
    c.printLeft(QCoreApplication::translate("DonationsSummary", "Parishioners Donations Summary Report"), Left);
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

constexpr double NameWidth = 2.0;
constexpr double EnvNoWidth = 0.7;
constexpr double AddressWidth = 3.3;
constexpr double AddressMargin = 0.1;
constexpr double TotalWidth = 0.9;

void setColumns(ReportCanvas &c)
{
    c.clearTabs();
    c.setTab(Left, Justify::Left, NameWidth);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, EnvNoWidth);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, AddressWidth, AddressMargin);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, TotalWidth);
}

// The total's heading takes two lines. The address keeps a little room on both sides, or a long
// one would run into the envelope number and the total.
void printColumnHeadings(ReportPage &page)
{
    ReportCanvas &c = page.canvas();
    setColumns(c);
    c.setBold(true);
    for (const char *heading : {QT_TRANSLATE_NOOP("DonationsSummary", "Name"), QT_TRANSLATE_NOOP("DonationsSummary", "Env. No."),
                                QT_TRANSLATE_NOOP("DonationsSummary", "Address"), QT_TRANSLATE_NOOP("DonationsSummary", "Total")})
        c.printTab(QCoreApplication::translate("DonationsSummary", heading));
    c.newLine();
    for (const char *heading : {"", "", "", QT_TRANSLATE_NOOP("DonationsSummary", "Donations")})
        c.printTab(QCoreApplication::translate("DonationsSummary", heading));
    c.setBold(false);
    c.newLine();
}

// A donor's name and address as they are printed: on one line when they fit their columns;
// otherwise the address goes on over the next line, breaking after a comma where it can, and so
// does a name, word by word.
struct DonorLines {
    QStringList name;
    QStringList address;

    DonorLines(const ReportCanvas &c, const ParishionerRow &p)
        : name(c.wrapped(p.firstName.isEmpty() ? p.lastName : p.lastName + ", " + p.firstName,
                         NameWidth - AddressMargin)),
          address(addressLines(c, {p.addr1, p.addr2, p.addr3}))
    {
    }
    int lines() const { return int(std::max({name.size(), address.size(), qsizetype(1)})); }

private:
    static QStringList addressLines(const ReportCanvas &c, const QStringList &parts)
    {
        const double room = AddressWidth - 2 * AddressMargin;
        const QString whole = parts.join(", ");
        if (c.wrapped(whole, room).size() <= 1)
            return {whole};
        QStringList lines;
        QString line;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QString part = parts.at(i) + (i + 1 < parts.size() ? QStringLiteral(",") : QString());
            const QString longer = line.isEmpty() ? part : line + ' ' + part;
            if (line.isEmpty() || c.wrapped(longer, room).size() <= 1) {
                line = longer;
                continue;
            }
            lines << c.wrapped(line, room);
            line = part;
        }
        lines << c.wrapped(line, room);
        return lines;
    }
};

void printDonor(ReportPage &page, const DonorRow &donor, const DonorLines &lines)
{
    ReportCanvas &c = page.canvas();
    c.printTab(lines.name.value(0));
    c.printTab(QString::number(donor.parishioner.envNo));
    c.printTab(lines.address.value(0));
    c.printTab(donor.total.euro());
    for (int i = 1; i < lines.lines(); ++i) {
        c.newLine();
        c.printTab(lines.name.value(i));
        c.printTab(QString());
        c.printTab(lines.address.value(i));
    }
}

} // namespace

void drawDonationsSummary(ReportCanvas &canvas, const QList<DonorRow> &donors, const QString &parishName, int year,
                          const ParishDetails &details, const QDate &printedOn)
{
    ReportPage page(canvas, details.fundReportFooter());
    printHeading(page, parishName, year, printedOn);
    printColumnHeadings(page);
    Money total;
    for (qsizetype i = 0; i < donors.size(); ++i) {
        const DonorLines lines(canvas, donors.at(i).parishioner);
        if (i > 0)
            page.nextRow();
        // A donor's lines stay together above the footer's line.
        if (canvas.linesLeft() < lines.lines()) {
            page.endPage();
            page.newLines(3);
        }
        printDonor(page, donors.at(i), lines);
        total += donors.at(i).total;
    }
    // The year's total of every donor listed, below an empty line.
    if (!donors.isEmpty())
        page.nextRow();
    page.check(3);
    canvas.setBold(true);
    canvas.printTab(QCoreApplication::translate("DonationsSummary", "Total"));
    canvas.printTab(QString());
    canvas.printTab(QString());
    canvas.printTab(total.euro());
    canvas.setBold(false);
    page.printFooter();
}
