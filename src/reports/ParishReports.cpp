#include "reports/ParishReports.h"
#include "reports/drawing/DioceseReport.h"

#include "core/Session.h"
#include "data/DioceseStore.h"
#include "data/AccountReportStore.h"
#include "data/DonorStore.h"
#include "data/FieldText.h"
#include "data/FundReportStore.h"
#include "data/RegionStore.h"
#include "data/StatementStore.h"
#include "exchange/logic/ReportTables.h"
#include "reports/drawing/AccountReports.h"
#include "reports/drawing/DonationsSummary.h"
#include "reports/drawing/FundReports.h"
#include "reports/drawing/StatementLetters.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDate>

namespace ParishReports {

namespace {

const char *const MonthNames[] = {
    QT_TRANSLATE_NOOP("ParishReports", "January"), QT_TRANSLATE_NOOP("ParishReports", "February"),
    QT_TRANSLATE_NOOP("ParishReports", "March"),   QT_TRANSLATE_NOOP("ParishReports", "April"),
    QT_TRANSLATE_NOOP("ParishReports", "May"),     QT_TRANSLATE_NOOP("ParishReports", "June"),
    QT_TRANSLATE_NOOP("ParishReports", "July"),    QT_TRANSLATE_NOOP("ParishReports", "August"),
    QT_TRANSLATE_NOOP("ParishReports", "September"), QT_TRANSLATE_NOOP("ParishReports", "October"),
    QT_TRANSLATE_NOOP("ParishReports", "November"), QT_TRANSLATE_NOOP("ParishReports", "December"),
};

// The donors the letters go to, as the selection asks; a typed amount that is not one is refused
// before anything is read. Nothing when going stops the read.
std::optional<QList<DonorRow>> letterDonors(Session &session, const LetterSelection &selection,
                                            const ReadProgress &going)
{
    DonorFilter filter;
    if (selection.byValue && !selection.isZero) {
        filter.total = selection.greaterOrEqual ? DonorFilter::Total::AtLeast : DonorFilter::Total::Below;
        filter.amount = FieldText::requiredAmount(selection.valueText);
    }
    if (selection.byRegion)
        filter.region = RegionStore(session.data).idByName(session.CurrentParishID, selection.regionName);
    DonorStore donors(session.data);
    if (selection.isZero)
        return donors.withoutDonations(session.CurrentParishID, session.CurrentAccountPeriod, filter.region, going);
    return donors.ofAccountingYear(session.CurrentParishID, session.CurrentAccountPeriod, filter, going);
}

} // namespace

QStringList months()
{
    QStringList names;
    for (const char *name : MonthNames)
        names << QCoreApplication::translate("ParishReports", name);
    return names;
}

PreparedReport donationsSummary(Session &session)
{
    const QList<DonorRow> donors = DonorStore(session.data).ofCalendarYear(session.CurrentParishID,
                                                                           session.CurrentAccountPeriod);
    return {QCoreApplication::translate("ParishReports", "Parishioners Donations Summary Report"),
            [donors, parish = session.CurrentParishName, year = session.CurrentAccountPeriod,
             details = session.settings.parishDetails(), today = QDate::currentDate()](ReportCanvas &canvas) {
                drawDonationsSummary(canvas, donors, parish, year, details, today);
            },
            {},
            [donors] { return ReportTables::donationsSummary(donors); }};
}

PreparedReport statementLetters(Session &session, const LetterSelection &selection)
{
    return *statementLetters(session, selection, {});
}

std::optional<PreparedReport> statementLetters(Session &session, const LetterSelection &selection,
                                               const ReadProgress &going)
{
    const int year = session.CurrentAccountPeriod;
    const std::optional<QList<DonorRow>> read = letterDonors(session, selection, going);
    if (!read)
        return std::nullopt;
    const QList<DonorRow> &donors = *read;
    // Each drawing reads the year's lines as the letters are made, so that the lines held do not
    // grow with the donors; a preview reads them a few donors at a time. Those who gave nothing
    // have none.
    return PreparedReport{QCoreApplication::translate("ParishReports", "Statement of Donations Made"),
            [donors, &data = session.data, parishId = session.CurrentParishID, year, withLines = !selection.isZero,
             parish = session.CurrentParishName, details = session.settings.parishDetails(),
             comment = selection.comment, today = QDate::currentDate()](ReportCanvas &canvas) {
                QList<int> envelopes;
                envelopes.reserve(donors.size());
                for (const DonorRow &donor : donors)
                    envelopes.append(donor.parishioner.envNo);
                StatementLinesReader lines(data, parishId, year, envelopes,
                                           canvas.live() ? StatementLinesReader::Reading::ShortReads
                                                         : StatementLinesReader::Reading::OnePass);
                drawStatementLetters(
                    canvas, donors,
                    [&](const DonorRow &donor) {
                        const int envNo = donor.parishioner.envNo;
                        return withLines ? lines.linesOf(envNo) : StatementYear{year, envNo, {}, {}};
                    },
                    parish, details, comment, today);
            },
            donors.isEmpty() ? QCoreApplication::translate("ParishReports", "No parishioner matches this selection: there are no letters to print.")
                             : QString()};
}

PreparedReport fundSummary(Session &session)
{
    const QList<FundTotalRow> rows = FundReportStore(session.data).totalsByAccount(session.CurrentParishID,
                                                                                   session.CurrentAccountPeriod);
    return {QCoreApplication::translate("ParishReports", "Fund Summary"),
            [rows, parish = session.CurrentParishName, year = session.CurrentAccountPeriod,
             details = session.settings.parishDetails(), today = QDate::currentDate()](ReportCanvas &canvas) {
                drawFundSummary(canvas, rows, parish, year, details, today);
            },
            {},
            [rows] { return ReportTables::fundSummary(rows); }};
}

PreparedReport dioceseSummary(Session &session)
{
    const QList<ParishYearRow> parishes = DioceseStore(session.data).year(session.CurrentAccountPeriod);
    const QList<ParishFundRow> funds = DioceseStore(session.data).funds(session.CurrentAccountPeriod);
    return {QCoreApplication::translate("ParishReports", "Diocese Summary"),
            [parishes, funds, year = session.CurrentAccountPeriod, diocese = session.settings.parishDetails().diocese,
             today = QDate::currentDate()](ReportCanvas &canvas) {
                drawDioceseSummary(canvas, parishes, funds, diocese, year, today);
            }};
}

PreparedReport fundDetail(Session &session)
{
    const QList<FundDayRow> rows = FundReportStore(session.data).dailyTotals(session.CurrentParishID,
                                                                             session.CurrentAccountPeriod);
    return {QCoreApplication::translate("ParishReports", "Fund Detail"),
            [rows, parish = session.CurrentParishName, year = session.CurrentAccountPeriod,
             details = session.settings.parishDetails(), today = QDate::currentDate()](ReportCanvas &canvas) {
                drawFundDetail(canvas, rows, parish, year, details, today);
            },
            {},
            [rows] { return ReportTables::fundDetail(rows); }};
}

PreparedReport accountSummary(Session &session)
{
    const QList<AccountTotalRow> rows = AccountReportStore(session.data).totals(session.CurrentParishID,
                                                                                session.CurrentAccountPeriod);
    return {QCoreApplication::translate("ParishReports", "Account Summary"),
            [rows, parish = session.CurrentParishName, year = session.CurrentAccountPeriod,
             details = session.settings.parishDetails(), today = QDate::currentDate()](ReportCanvas &canvas) {
                drawAccountSummary(canvas, rows, parish, year, details, today);
            },
            {},
            [rows] { return ReportTables::accountSummary(rows); }};
}

PreparedReport accountExpenditure(Session &session, const ExpenditureSelection &selection)
{
    const int year = session.CurrentAccountPeriod;
    const QList<ExpenditureRow> rows = AccountReportStore(session.data)
                                           .expenditure(session.CurrentParishID, year, selection.month,
                                                        selection.accountId);
    const QString period = (selection.month > 0 ? months().at(selection.month - 1) + " " : QString())
                           + QString::number(year);
    const ExpenditureScope scope{selection.accountId ? selection.accountName : QString(), period};
    return {QCoreApplication::translate("ParishReports", "Account Detail"),
            [rows, scope, parish = session.CurrentParishName, details = session.settings.parishDetails(),
             today = QDate::currentDate()](ReportCanvas &canvas) {
                drawAccountExpenditure(canvas, rows, scope, parish, details, today);
            },
            {},
            [rows, everyAccount = scope.accountName.isEmpty()] {
                return ReportTables::accountExpenditure(rows, everyAccount);
            }};
}

} // namespace ParishReports
