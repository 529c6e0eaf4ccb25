#include "data/FundReportStore.h"
#include "data/NameOrder.h"
#include "data/Dialect.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <algorithm>

namespace {

// Names as a name index sorts them; names that differ only in case or accents stay apart, so
// each name's rows stay together.
int compareNames(const QString &a, const QString &b)
{
    const int c = NameOrder::compare(a, b);
    return c != 0 ? c : QString::compare(a, b);
}

} // namespace

QList<FundTotalRow> FundReportStore::totalsByAccount(int parishId, int accountPeriod) const
{
    Sql q(m_data.db(), "SELECT a.AccName AS AccName, f.Name AS FundName, " + Sql::centsSum("d.Amount") + " AS Total"
                       " FROM Accounts a INNER JOIN (Funds f LEFT JOIN Donations d ON f.FundID = d.FundID)"
                       " ON a.AccountID = f.AccountID"
                       " WHERE f.ParishID = :parish AND f.AccountPeriod = :year"
                       " GROUP BY a.AccName, f.Name");
    q.bind(":parish", parishId).bind(":year", accountPeriod).exec();
    const int account = q.column("AccName"), fund = q.column("FundName"), sum = q.column("Total");
    QList<FundTotalRow> rows;
    while (q.next())
        rows.append({.accountName = q.value(account).toString(), .fundName = q.value(fund).toString(),
                     .total = q.sum(sum)});
    std::sort(rows.begin(), rows.end(), [](const FundTotalRow &a, const FundTotalRow &b) {
        const int account = compareNames(a.accountName, b.accountName);
        return account != 0 ? account < 0 : compareNames(a.fundName, b.fundName) < 0;
    });
    return rows;
}

QList<FundDayRow> FundReportStore::dailyTotals(int parishId, int accountPeriod) const
{
    // A day is the date part of the stamp, whatever the time of day of its donations.
    const QString dayOf = Dialect::dayOf(m_data.db(), QStringLiteral("d.DateStamp"));
    Sql q(m_data.db(), "SELECT f.Name AS FundName, " + dayOf + " AS Day, " + Sql::centsSum("d.Amount") +
                           " AS Total"
                       " FROM Funds f LEFT JOIN Donations d ON f.FundID = d.FundID"
                       " WHERE f.ParishID = :parish AND f.AccountPeriod = :year"
                       " GROUP BY f.Name, " + dayOf);
    q.bind(":parish", parishId).bind(":year", accountPeriod).exec();
    const int fund = q.column("FundName"), day = q.column("Day"), sum = q.column("Total");
    QList<FundDayRow> rows;
    while (q.next())
        rows.append({.fundName = q.value(fund).toString(),
                     .day = QDate::fromString(q.value(day).toString(), Qt::ISODate),
                     .total = q.sum(sum)});
    std::sort(rows.begin(), rows.end(), [](const FundDayRow &a, const FundDayRow &b) {
        const int fund = compareNames(a.fundName, b.fundName);
        return fund != 0 ? fund < 0 : a.day < b.day;
    });
    return rows;
}
