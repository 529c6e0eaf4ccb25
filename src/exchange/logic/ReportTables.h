#pragma once
#include "data/AccountReportStore.h"
#include "data/DonationStore.h"
#include "data/DonorStore.h"
#include "data/FundReportStore.h"
#include "data/ParishionerStore.h"
#include "data/StatementStore.h"
#include "data/TransactionStore.h"
#include "exchange/logic/CsvFile.h"
#include "taxrelief/logic/TaxYear.h"

#include <QList>

// The printed reports as spreadsheet files: made from the same rows the drawing is given, one line
// per line of the report, and its totals as lines of their own that say what they add up.
namespace ReportTables {

CsvFile::Table checkSheet(const QList<EnvelopeRow> &rows);
CsvFile::Table donationsSummary(const QList<DonorRow> &donors);
CsvFile::Table fundSummary(const QList<FundTotalRow> &rows);
CsvFile::Table fundDetail(const QList<FundDayRow> &rows);
CsvFile::Table accountSummary(const QList<AccountTotalRow> &rows);
// everyAccount adds the account's column, as the report does when it covers every account.
CsvFile::Table accountExpenditure(const QList<ExpenditureRow> &rows, bool everyAccount);
// The labels as an address list, the region's name in a column of its own.
CsvFile::Table addressList(const QList<LabelRow> &rows);
// One parishioner's statements: every year's lines, and each year's total.
CsvFile::Table statement(const StatementRows &rows);
// The register as the list screens hold it, every field of each parishioner.
CsvFile::Table parishioners(const QList<ParishionerRow> &rows, const QHash<int, QString> &regionNames);
// The tax refund's year list: each group's donors and total, then the total of every group.
CsvFile::Table yearList(const TaxYear::YearList &list);
// An account's list of transactions, with the totals of its credits and its debits.
CsvFile::Table transactions(const QList<TransactionListRow> &rows);

} // namespace ReportTables
