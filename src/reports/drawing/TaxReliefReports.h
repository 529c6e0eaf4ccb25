#pragma once
#include "data/StatementStore.h"
#include "settings/ParishDetails.h"
#include "taxrelief/logic/TaxYear.h"

#include <QDate>
#include <QList>
#include <QString>

class ReportCanvas;

// What the printed papers of the tax refund say about the parish and its approved body.
struct ReliefHeading {
    QString parishName;
    ParishDetails details;
    QDate printedOn;
};

// A letter to a donor whose gifts qualify but who has no certificate for the year: the year's
// statement, then the certificate form filled in with what the register holds.
struct CertificateLetter {
    DonorYearRow donor;
    StatementYear statement;
};

// A letter to a donor whose enduring certificate ends with the year: the form of the next one.
struct RenewalLetter {
    ParishionerRow parishioner;
    CertificateRow certificate;
};

namespace TaxReliefReports {

// The year list's four groups with their titles, in the order they are printed.
struct YearListGroup {
    QString title;
    const QList<TaxYear::ListLine> *lines;
};
QList<YearListGroup> yearListGroups(const TaxYear::YearList &list);
// "Tax Refund: Donors of <year>": the four groups, each with its lines and total, then the totals.
void drawYearList(ReportCanvas &canvas, const TaxYear::YearList &list, const ReliefHeading &heading);
// "Claim Worksheet for <year>": one line per donor to claim for, the claim's totals, and a warning
// for each year whose claims can go in this year only.
void drawWorksheet(ReportCanvas &canvas, const TaxYear::Worksheet &sheet, const QList<int> &lastChanceYears,
                   const ReliefHeading &heading);
void drawCertificateLetters(ReportCanvas &canvas, int year, const QList<CertificateLetter> &letters,
                            const ReliefHeading &heading);
void drawRenewalLetters(ReportCanvas &canvas, const QList<RenewalLetter> &letters, const ReliefHeading &heading);

// The name the form carries: the first donor of the envelope, as the register holds it.
QString donorName(const ParishionerRow &parishioner);

} // namespace TaxReliefReports
