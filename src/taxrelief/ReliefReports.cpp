#include "taxrelief/ReliefReports.h"

#include "core/Messages.h"
#include "core/Session.h"
#include "data/CertificateStore.h"
#include "data/ClaimStore.h"
#include "exchange/logic/ReportTables.h"
#include "data/StatementStore.h"
#include "reports/drawing/TaxReliefReports.h"
#include "reports/output/ReportOutput.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDate>

namespace ReliefReports {

namespace {

ReliefHeading headingOf(Session &session)
{
    return {session.CurrentParishName, session.settings.parishDetails(), QDate::currentDate()};
}

} // namespace

YearData read(Session &session, int year)
{
    const int parish = session.CurrentParishID;
    ClaimStore claims(session.data);
    YearData data;
    data.list = TaxYear::yearList(year, claims.yearTotals(parish, year, ReliefScheme::Threshold),
                                  CertificateStore(session.data).covering(parish, year, year));
    data.worksheet = TaxYear::worksheet(data.list, claims.claimedEnvelopes(parish, year));
    return data;
}

QList<int> lastChanceYears(Session &session)
{
    const int thisYear = QDate::currentDate().year();
    QSet<int> unclaimed;
    for (int year = ReliefScheme::FirstTaxYear; year <= thisYear; ++year)
        if (ReliefScheme::lastClaimYear(year) == thisYear && !read(session, year).worksheet.lines.isEmpty())
            unclaimed.insert(year);
    return TaxYear::lastChanceYears(thisYear, unclaimed);
}

PreparedReport yearList(Session &session, const TaxYear::YearList &list)
{
    const ReliefHeading heading = headingOf(session);
    return {QCoreApplication::translate("ReliefReports", "Tax Refund Donors %1").arg(list.year),
            [list, heading](ReportCanvas &canvas) { TaxReliefReports::drawYearList(canvas, list, heading); },
            {},
            [list] { return ReportTables::yearList(list); }};
}

PreparedReport worksheet(Session &session, const TaxYear::Worksheet &sheet)
{
    const ReliefHeading heading = headingOf(session);
    const QList<int> warnings = lastChanceYears(session);
    return {QCoreApplication::translate("ReliefReports", "Claim Worksheet %1").arg(sheet.year),
            [sheet, warnings, heading](ReportCanvas &canvas) {
                TaxReliefReports::drawWorksheet(canvas, sheet, warnings, heading);
            },
            sheet.lines.isEmpty() ? QCoreApplication::translate("ReliefReports", "Every certified donor of %1 has been claimed for already: the "
                                                   "worksheet has no line to print.")
                                        .arg(sheet.year)
                                  : QString(),
            [sheet] { return TaxYear::table(sheet); }};
}

PreparedReport certificateLetters(Session &session, const TaxYear::YearList &list)
{
    const ReliefHeading heading = headingOf(session);
    const QHash<int, StatementYear> statements = list.notCertified.isEmpty()
        ? QHash<int, StatementYear>()
        : StatementStore(session.data).everyEnvelope(session.CurrentParishID, list.year);
    QList<CertificateLetter> letters;
    for (const TaxYear::ListLine &line : list.notCertified) {
        StatementYear statement = statements.value(line.donor.parishioner.envNo);
        statement.year = list.year;
        statement.envNo = line.donor.parishioner.envNo;
        letters.append({line.donor, statement});
    }
    const int year = list.year;
    return {QCoreApplication::translate("ReliefReports", "Certificate Letters %1").arg(year),
            [year, letters, heading](ReportCanvas &canvas) {
                TaxReliefReports::drawCertificateLetters(canvas, year, letters, heading);
            },
            letters.isEmpty() ? QCoreApplication::translate("ReliefReports", "Every donor of %1 or more in %2 has a certificate: there are no "
                                               "letters to print.")
                                    .arg(ReliefScheme::Threshold.euro())
                                    .arg(year)
                              : QString()};
}

PreparedReport renewalLetters(Session &session, int year)
{
    const ReliefHeading heading = headingOf(session);
    const int parish = session.CurrentParishID;
    const QList<CertificateRow> ending = TaxYear::ending(CertificateStore(session.data).covering(parish, year, year),
                                                         year, year);
    ParishionerStore parishioners(session.data);
    QList<RenewalLetter> letters;
    for (const CertificateRow &c : ending)
        if (c.type == ReliefScheme::typeName(ReliefScheme::CertType::Chy3))
            letters.append({parishioners.envelopeOwner(parish, c.envNo).value_or(ParishionerRow{}), c});
    return {QCoreApplication::translate("ReliefReports", "Renewal Letters %1").arg(year),
            [letters, heading](ReportCanvas &canvas) {
                TaxReliefReports::drawRenewalLetters(canvas, letters, heading);
            },
            letters.isEmpty() ? QCoreApplication::translate("ReliefReports", "No enduring certificate ends with %1: there are no renewal letters "
                                               "to print.")
                                    .arg(year)
                              : QString()};
}

void print(Session &session, QWidget *parent, OutputChooser *chooser, const PreparedReport &report)
{
    if (!report.nothingToPrint.isEmpty()) {
        session.messages.show(QCoreApplication::translate("ReliefReports", "Report"), report.nothingToPrint, Messages::Buttons::Ok);
        return;
    }
    ReportOutput output(session, parent);
    output.setChooser(chooser);
    output.run(report.name, report.draw, report.table);
}

} // namespace ReliefReports
