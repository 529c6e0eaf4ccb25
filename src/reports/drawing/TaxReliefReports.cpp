#include "reports/drawing/TaxReliefReports.h"
#include "reports/drawing/ReportPage.h"
#include "reports/drawing/StatementLetters.h"
#include "reports/drawing/StatementReport.h"
#include "reports/engine/ReportCanvas.h"

#include "data/DateCodec.h"

#include <QCoreApplication>

namespace TaxReliefReports {

namespace {

using Justify = ReportCanvas::Justify;
constexpr double Left = ReportPage::Left;
constexpr double TextRight = 7.5;
// The form's blanks, to be filled in by hand.
const QString Blank = QStringLiteral("______________________________");

void printParagraph(ReportPage &page, const QString &text)
{
    ReportCanvas &c = page.canvas();
    MemoBuf memo;
    memo.printStart = Left;
    memo.printEnd = TextRight;
    memo.text = text;
    while (c.memoLines(memo) > 0) {
        if (c.linesLeft() <= 1)
            page.endPage();
        c.printMemo(memo, std::max(1, c.linesLeft() - 1));
    }
    c.newLine();
}

void setListTabs(ReportCanvas &c)
{
    c.clearTabs();
    c.setTab(Left, Justify::Right, 0.7, 0.05);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Left, 2.6, 0.1);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Left, 2.3, 0.1);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 1.1);
}

void printGroup(ReportPage &page, const QString &title, const QList<TaxYear::ListLine> &lines)
{
    ReportCanvas &c = page.canvas();
    page.check(6);
    c.setFont("Arial", 11);
    c.setBold(true);
    c.printLeft(QStringLiteral("%1 (%2)").arg(title, QString::number(lines.size())), Left);
    c.setBold(false);
    setListTabs(c);
    page.printColumnHeadings({QCoreApplication::translate("TaxReliefReports", "Env. No."),
                              QCoreApplication::translate("TaxReliefReports", "Envelope holder"),
                              QCoreApplication::translate("TaxReliefReports", "Certificate"),
                              QCoreApplication::translate("TaxReliefReports", "Year total")});
    for (const TaxYear::ListLine &line : lines) {
        page.nextRow();
        const ParishionerRow &p = line.donor.parishioner;
        c.printTab(QString::number(p.envNo));
        c.printTab(p.lastName + ", " + p.firstName);
        c.printTab(line.certificate ? QStringLiteral("%1 %2 %3").arg(line.certificate->type, line.certificate->donorName,
                                                                       QString::number(line.certificate->firstYear))
                                    : QString());
        c.printTab(line.donor.total.euro());
    }
    page.nextRow();
    c.setBold(true);
    c.printTab(QString());
    c.printTab(QCoreApplication::translate("TaxReliefReports", "Total"));
    c.printTab(QString());
    c.printTab(TaxYear::YearList::total(lines).euro());
    c.setBold(false);
    page.newLines(2);
}

void printBody(ReportPage &page, const ReliefHeading &h)
{
    ReportCanvas &c = page.canvas();
    c.setFont("Arial", 10);
    QString line = QCoreApplication::translate("TaxReliefReports", "Approved body: %1, %2")
                       .arg(h.details.approvedBody(h.parishName), h.details.approvedBodyCharityNumber());
    if (!h.details.bodyRcn.isEmpty())
        line += QCoreApplication::translate("TaxReliefReports", ", RCN %1").arg(h.details.bodyRcn);
    c.printLeft(line, Left);
    c.newLine();
}

void printField(ReportCanvas &c, const QString &label, const QString &value)
{
    c.setBold(true);
    c.printLeft(label, Left);
    c.setBold(false);
    c.printLeft(value.isEmpty() ? Blank : value, Left + 2.3);
    c.newLine();
    c.newLine();
}

// The enduring certificate, filled in as far as the register knows; the rest is for the donor.
void printForm(ReportCanvas &canvas, const ParishionerRow &p, const QString &name, const QString &pps, int firstYear,
               const ReliefHeading &h)
{
    ReportPage page(canvas, h.details.statementFooter());
    const int lastYear = ReliefScheme::lastYear(ReliefScheme::CertType::Chy3, firstYear);
    canvas.setFont("Arial", 15);
    canvas.newLine();
    canvas.printLeft(QCoreApplication::translate("TaxReliefReports", "Enduring Certificate (CHY3)"), Left);
    canvas.newLine();
    canvas.setFont("Arial", 11);
    canvas.printLeft(QCoreApplication::translate("TaxReliefReports", "for donations to an approved body, tax years %1 to %2").arg(firstYear).arg(lastYear),
                     Left);
    page.newLines(3);
    canvas.setFont("Arial", 11);
    printField(canvas, QCoreApplication::translate("TaxReliefReports", "Donor's name"), name);
    printField(canvas, QCoreApplication::translate("TaxReliefReports", "Address"), p.addr1);
    printField(canvas, QString(), p.addr2);
    printField(canvas, QString(), p.addr3);
    printField(canvas, QCoreApplication::translate("TaxReliefReports", "PPS number"), pps);
    printField(canvas, QCoreApplication::translate("TaxReliefReports", "Approved body"), h.details.approvedBody(h.parishName));
    printField(canvas, QCoreApplication::translate("TaxReliefReports", "Body's CHY number"), h.details.approvedBodyCharityNumber());
    printField(canvas, QCoreApplication::translate("TaxReliefReports", "First tax year"), QString::number(firstYear));
    page.newLines(1);
    canvas.setFont("Arial", 10);
    printParagraph(page, QCoreApplication::translate("TaxReliefReports",
        "I state that I have made, or will make, donations to the approved body named above in the tax year %1 and "
        "in each of the four following tax years, and that I am content that the body claims the refund of tax on "
        "them. I understand that this certificate covers the tax years %1 to %2, that I may cancel it at any time, "
        "and that the refund is claimed only for a year in which my donations come to %3 or more.")
                             .arg(firstYear).arg(lastYear).arg(ReliefScheme::Threshold.euro()));
    page.newLines(2);
    printField(canvas, QCoreApplication::translate("TaxReliefReports", "Signature"), QString());
    printField(canvas, QCoreApplication::translate("TaxReliefReports", "Date"), QString());
    page.close();
}

} // namespace

QString donorName(const ParishionerRow &p) { return (p.firstName + " " + p.lastName).trimmed(); }

QList<YearListGroup> yearListGroups(const TaxYear::YearList &list)
{
    return {{QCoreApplication::translate("TaxReliefReports", "Certified"), &list.certified},
            {QCoreApplication::translate("TaxReliefReports", "Not certified"), &list.notCertified},
            {QCoreApplication::translate("TaxReliefReports", "Associated with the body (relief limited to 10% of their income)"), &list.associated},
            {QCoreApplication::translate("TaxReliefReports", "Over %1 (relief on %1 only)").arg(ReliefScheme::capText()), &list.overCap}};
}

void drawYearList(ReportCanvas &canvas, const TaxYear::YearList &list, const ReliefHeading &h)
{
    ReportPage page(canvas, h.details.statementFooter());
    page.printReportHeading(QCoreApplication::translate("TaxReliefReports", "Tax Refund: Donors of %1").arg(list.year), h.parishName,
                            {DateCodec::display(h.printedOn),
                             QCoreApplication::translate("TaxReliefReports", "Gifts of %1 or more dated in %2").arg(ReliefScheme::Threshold.euro()).arg(list.year)});
    printBody(page, h);
    page.newLines(1);
    for (const YearListGroup &group : yearListGroups(list))
        printGroup(page, group.title, *group.lines);
    page.check(4);
    canvas.setFont("Arial", 11);
    canvas.setBold(true);
    canvas.printLeft(QCoreApplication::translate("TaxReliefReports", "%1 donors of %2 or more, together %3")
                         .arg(list.certified.size() + list.notCertified.size() + list.associated.size() + list.overCap.size())
                         .arg(ReliefScheme::Threshold.euro())
                         .arg((TaxYear::YearList::total(list.certified) + TaxYear::YearList::total(list.notCertified)
                                   + TaxYear::YearList::total(list.associated) + TaxYear::YearList::total(list.overCap)).euro()),
                     Left);
    canvas.setBold(false);
    page.close();
}

void drawWorksheet(ReportCanvas &canvas, const TaxYear::Worksheet &sheet, const QList<int> &lastChanceYears,
                   const ReliefHeading &h)
{
    ReportPage page(canvas, h.details.statementFooter());
    page.printReportHeading(QCoreApplication::translate("TaxReliefReports", "Claim Worksheet for %1").arg(sheet.year), h.parishName,
                            {DateCodec::display(h.printedOn)});
    printBody(page, h);
    for (int year : lastChanceYears) {
        canvas.setBold(true);
        canvas.printLeft(QCoreApplication::translate("TaxReliefReports", "Claims for %1 must go in by 31/12/%2.").arg(year).arg(ReliefScheme::lastClaimYear(year)),
                         Left);
        canvas.setBold(false);
        canvas.newLine();
    }
    canvas.clearTabs();
    canvas.setTab(Left, Justify::Right, 0.5, 0.05);
    canvas.setTab(ReportCanvas::AfterPrevious, Justify::Left, 2.2, 0.1);
    canvas.setTab(ReportCanvas::AfterPrevious, Justify::Left, 1.0);
    canvas.setTab(ReportCanvas::AfterPrevious, Justify::Right, 1.0);
    canvas.setTab(ReportCanvas::AfterPrevious, Justify::Right, 1.0);
    canvas.setTab(ReportCanvas::AfterPrevious, Justify::Right, 0.9);
    canvas.setTab(ReportCanvas::AfterPrevious, Justify::Right, 0.4);
    page.printColumnHeadings({QCoreApplication::translate("TaxReliefReports", "Env."),
                              QCoreApplication::translate("TaxReliefReports", "Donor"),
                              QCoreApplication::translate("TaxReliefReports", "PPS number"),
                              QCoreApplication::translate("TaxReliefReports", "Year total"),
                              QCoreApplication::translate("TaxReliefReports", "Gross"),
                              QCoreApplication::translate("TaxReliefReports", "Refund"),
                              QCoreApplication::translate("TaxReliefReports", "Ass.")});
    for (const ClaimLineRow &line : sheet.lines) {
        page.nextRow();
        canvas.printTab(QString::number(line.envNo));
        canvas.printTab(line.donorName);
        canvas.printTab(line.pps);
        canvas.printTab(line.total.euro());
        canvas.printTab(line.gross.euro());
        canvas.printTab(line.refund.euro());
        canvas.printTab(line.associated ? QCoreApplication::translate("TaxReliefReports", "Yes") : QString());
    }
    page.nextRow();
    page.nextRow();
    canvas.setBold(true);
    canvas.printTab(QString());
    canvas.printTab(QCoreApplication::translate("TaxReliefReports", "Claim: %1 donors").arg(sheet.lines.size()));
    canvas.printTab(QString());
    canvas.printTab(sheet.total.euro());
    canvas.printTab(sheet.gross.euro());
    canvas.printTab(sheet.refund.euro());
    canvas.setBold(false);
    page.close();
}

void drawCertificateLetters(ReportCanvas &canvas, int year, const QList<CertificateLetter> &letters,
                            const ReliefHeading &h)
{
    for (const CertificateLetter &letter : letters) {
        const ParishionerRow &p = letter.donor.parishioner;
        StatementLetter statement{{p, letter.statement.total()}, letter.statement};
        const QString comment = QCoreApplication::translate("TaxReliefReports",
            "Thank you for your gifts to the parish. Those dated in %1 came to %2. Because they came to %3 or more, "
            "the parish can claim a refund of the tax you paid on them, at no cost to you, once you sign a "
            "certificate. The form overleaf is filled in with what the parish holds: please check it, add your "
            "PPS number where it is blank, sign and date it, and return it to the parish office. It covers %1 and "
            "the four following years.")
                                    .arg(year)
                                    .arg(letter.donor.total.euro())
                                    .arg(ReliefScheme::Threshold.euro());
        printStatementLetter(canvas, statement, h.parishName, h.details, comment, h.printedOn);
        const QString pps = ReliefScheme::normalPps(p.rsiNum);
        printForm(canvas, p, donorName(p), ReliefScheme::validPps(pps) ? pps : QString(), year, h);
    }
}

void drawRenewalLetters(ReportCanvas &canvas, const QList<RenewalLetter> &letters, const ReliefHeading &h)
{
    for (const RenewalLetter &letter : letters) {
        const CertificateRow &c = letter.certificate;
        {
            ReportPage page(canvas, h.details.statementFooter());
            StatementReport::printAddress(canvas, c.donorName, letter.parishioner, Left);
            canvas.setFont("Arial", 10);
            canvas.printLeft(QCoreApplication::translate("TaxReliefReports", "Date: %1").arg(DateCodec::display(h.printedOn)), Left);
            page.newLines(3);
            canvas.setFont("Arial", 11);
            printParagraph(page, QCoreApplication::translate("TaxReliefReports", "Dear %1,").arg(c.donorName));
            printParagraph(page, QCoreApplication::translate("TaxReliefReports",
                "Thank you for the enduring certificate you signed, which lets the parish claim a refund of the tax "
                "you paid on your gifts. It covers the tax years %1 to %2, and so ends with %2. If you are content "
                "to go on, please check the new certificate overleaf, sign and date it, and return it to the parish "
                "office; it covers %3 to %4.")
                                     .arg(c.firstYear).arg(c.lastYear).arg(c.lastYear + 1)
                                     .arg(ReliefScheme::lastYear(ReliefScheme::CertType::Chy3, c.lastYear + 1)));
            printParagraph(page, QCoreApplication::translate("TaxReliefReports", "With thanks,"));
            printParagraph(page, h.parishName);
            page.close();
        }
        printForm(canvas, letter.parishioner, c.donorName, c.pps, c.lastYear + 1, h);
    }
}

} // namespace TaxReliefReports
