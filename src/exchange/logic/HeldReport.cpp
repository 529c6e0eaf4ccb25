#include "exchange/logic/HeldReport.h"

#include "data/DateCodec.h"
#include "data/RegionStore.h"
#include "reports/drawing/ReportPage.h"
#include "reports/engine/ReportCanvas.h"
#include "data/TBDataMod.h"
#include "settings/ParishDetails.h"

#include <QCoreApplication>
#include <QStringList>

namespace HeldReport {

namespace {

using Justify = ReportCanvas::Justify;
constexpr double Left = ReportPage::Left;
constexpr double LabelWidth = 2.0;
constexpr double ValueWidth = 4.8;

QString yesNo(bool value) { return value ? QCoreApplication::translate("HeldReport", "Yes") : QCoreApplication::translate("HeldReport", "No"); }
QString shownDate(const QDate &day) { return day.isValid() ? DateCodec::display(day) : QStringLiteral("-"); }

void printSection(ReportPage &page, const QString &heading)
{
    ReportCanvas &c = page.canvas();
    // An empty line, then the heading, on a page with room for a few lines below it.
    page.check(5);
    c.newLine();
    c.setBold(true);
    c.printLeft(heading, Left);
    c.setBold(false);
    c.newLine();
}

// A label and its value, the value word-wrapped over as many lines as it needs.
void printField(ReportPage &page, const QString &label, const QString &value)
{
    ReportCanvas &c = page.canvas();
    const QStringList lines = value.isEmpty() ? QStringList{QString()} : c.wrapped(value, ValueWidth);
    page.check(3);
    c.printLeft(label, Left);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            page.check(3);
        c.printLeft(lines.at(i), Left + LabelWidth);
    }
}

void printParagraph(ReportPage &page, const QString &text)
{
    ReportCanvas &c = page.canvas();
    for (const QString &line : c.wrapped(text, LabelWidth + ValueWidth)) {
        page.check(3);
        c.printLeft(line, Left);
    }
}

void setDonationColumns(ReportCanvas &c)
{
    c.clearTabs();
    c.setTab(Left, Justify::Left, 1.2);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Left, 4.0);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 1.2);
}

void printDonationLine(ReportPage &page, const QString &date, const QString &fund, const QString &amount, bool bold)
{
    ReportCanvas &c = page.canvas();
    page.check(3);
    setDonationColumns(c);
    c.setBold(bold);
    c.printTab(date);
    c.printTab(fund);
    c.printTab(amount);
    c.setBold(false);
}

void printRegister(ReportPage &page, const HeldData &held)
{
    const ParishionerRow &p = held.parishioner;
    printSection(page, QCoreApplication::translate("HeldReport", "The register"));
    printField(page, QCoreApplication::translate("HeldReport", "Envelope number"), QString::number(p.envNo));
    printField(page, QCoreApplication::translate("HeldReport", "First name"), p.firstName);
    printField(page, QCoreApplication::translate("HeldReport", "Last name"), p.lastName);
    printField(page, QCoreApplication::translate("HeldReport", "Additional first name"), p.secondaryFirstName);
    printField(page, QCoreApplication::translate("HeldReport", "Additional last name"), p.secondaryLastName);
    printField(page, QCoreApplication::translate("HeldReport", "Address line 1"), p.addr1);
    printField(page, QCoreApplication::translate("HeldReport", "Address line 2"), p.addr2);
    printField(page, QCoreApplication::translate("HeldReport", "Address line 3"), p.addr3);
    printField(page, QCoreApplication::translate("HeldReport", "Region"), held.regionName);
    printField(page, QCoreApplication::translate("HeldReport", "PAYE"), yesNo(p.paye));
    printField(page, QCoreApplication::translate("HeldReport", "RSI number"), p.rsiNum);
    printField(page, QCoreApplication::translate("HeldReport", "Notes"), p.notes);
    printField(page, QCoreApplication::translate("HeldReport", "Active"), yesNo(p.active));
    printField(page, QCoreApplication::translate("HeldReport", "Details removed"),
               held.erased ? QCoreApplication::translate("HeldReport", "Yes, at the parishioner's request") : QCoreApplication::translate("HeldReport", "No"));
    printField(page, QCoreApplication::translate("HeldReport", "Standing order"),
               held.standingOrder ? QCoreApplication::translate("HeldReport", "the bank's reference \"%1\", to the fund %2")
                                        .arg(held.standingOrder->reference, held.standingOrder->fundName)
                                  : QCoreApplication::translate("HeldReport", "None"));
}

void printDonations(ReportPage &page, const HeldData &held)
{
    printSection(page, QCoreApplication::translate("HeldReport", "Donations in this file"));
    if (held.donations.isEmpty()) {
        printParagraph(page, QCoreApplication::translate("HeldReport", "None."));
        return;
    }
    printDonationLine(page, QCoreApplication::translate("HeldReport", "Date"),
                            QCoreApplication::translate("HeldReport", "Fund"),
                            QCoreApplication::translate("HeldReport", "Amount"), true);
    Money yearTotal;
    Money total;
    for (qsizetype i = 0; i < held.donations.size(); ++i) {
        const EnvelopeRow &d = held.donations.at(i);
        printDonationLine(page, DateCodec::display(d.dateStamp.date()), d.fundName, d.amount.euro(), false);
        yearTotal += d.amount;
        total += d.amount;
        const int year = d.dateStamp.date().year();
        if (i + 1 == held.donations.size() || held.donations.at(i + 1).dateStamp.date().year() != year) {
            printDonationLine(page, QString(), QCoreApplication::translate("HeldReport", "Total for %1").arg(year), yearTotal.euro(), true);
            yearTotal = Money();
        }
    }
    printDonationLine(page, QString(), QCoreApplication::translate("HeldReport", "Total of every year in this file"), total.euro(), true);
}

void printCertificates(ReportPage &page, const HeldData &held)
{
    printSection(page, QCoreApplication::translate("HeldReport", "Tax-relief certificates"));
    if (!held.certificatesKept) {
        printParagraph(page, QCoreApplication::translate("HeldReport", "This file has no register of certificates."));
        return;
    }
    if (held.certificates.isEmpty()) {
        printParagraph(page, QCoreApplication::translate("HeldReport", "None."));
        return;
    }
    for (const CertificateRow &c : held.certificates) {
        const QString years = c.firstYear == c.lastYear ? QString::number(c.firstYear)
                                                        : QCoreApplication::translate("HeldReport", "%1 to %2").arg(c.firstYear).arg(c.lastYear);
        printField(page, c.type + ", " + years, c.donorName);
        printField(page, QString(), QCoreApplication::translate("HeldReport", "PPS number: %1").arg(c.pps.isEmpty() ? QStringLiteral("-") : c.pps));
        printField(page, QString(), QCoreApplication::translate("HeldReport", "Signed %1, received %2, cancelled %3")
                                        .arg(shownDate(c.signedOn), shownDate(c.receivedOn), shownDate(c.cancelledOn)));
        if (c.associated)
            printField(page, QString(), QCoreApplication::translate("HeldReport", "An employee or member of the parish"));
        if (!c.notes.isEmpty())
            printField(page, QString(), QCoreApplication::translate("HeldReport", "Notes: %1").arg(c.notes));
    }
}

void printElsewhere(ReportPage &page, const HeldData &held)
{
    printSection(page, QCoreApplication::translate("HeldReport", "Held elsewhere"));
    QStringList years;
    for (int year : held.archiveYears)
        years << QString::number(year);
    const QString none = held.archivesOnServer
                             ? QCoreApplication::translate("HeldReport", "No archive of earlier years is kept on the server for this parish.")
                             : QCoreApplication::translate("HeldReport", "No archive of earlier years is recorded on this computer.");
    printParagraph(page, years.isEmpty()
                             ? none
                             : QCoreApplication::translate("HeldReport", "Donations of earlier years may be held in the archives of %1, which "
                                              "this report does not read: open each under View / Archived Year... "
                                              "and print this report there.")
                                   .arg(years.join(", ")));
    printParagraph(page, QCoreApplication::translate("HeldReport", "Backups of the database file, and printed reports and CSV files made from "
                                        "it, may hold these details too."));
}

} // namespace

HeldData read(TTBDataMod &data, int parishId, int envNo)
{
    HeldData held;
    const ParishionerStore parishioners(data);
    held.parishioner = parishioners.envelopeOwner(parishId, envNo).value_or(ParishionerRow{});
    held.erased = parishioners.erased(parishId, envNo);
    held.standingOrder = StandingOrderStore(data).ofEnvelope(parishId, envNo);
    for (const RegionRow &r : RegionStore(data).ofParish(parishId))
        if (r.regionId == held.parishioner.region)
            held.regionName = r.regionName;
    held.donations = DonationStore(data).ofEnvelope(parishId, envNo);
    const CertificateStore certificates(data);
    held.certificatesKept = certificates.present();
    if (held.certificatesKept)
        held.certificates = certificates.ofEnvelope(parishId, envNo);
    held.archiveYears = data.archives(parishId);
    held.archivesOnServer = data.onServer();
    return held;
}

void draw(ReportCanvas &canvas, const HeldData &held, const QString &parishName, const ParishDetails &details,
          const QDate &printedOn)
{
    ReportPage page(canvas, details.fundReportFooter());
    page.printReportHeading(QCoreApplication::translate("HeldReport", "Personal Data Held"), parishName,
                            {QCoreApplication::translate("HeldReport", "Envelope %1").arg(held.parishioner.envNo), DateCodec::display(printedOn)});
    canvas.setFont("Arial", 10);
    printRegister(page, held);
    printDonations(page, held);
    printCertificates(page, held);
    printElsewhere(page, held);
    page.printFooter();
}

} // namespace HeldReport
