#include "data/DioceseStore.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

namespace {

// The year's donations of the parish p to its own funds, as a subquery on the condition given.
QString given(const QString &what, const QString &year, const QString &envelopes)
{
    return "(SELECT " + what + " FROM Donations d, Funds f WHERE d.FundID = f.FundID AND f.ParishID = p.ParishID"
           " AND d.ParishID = p.ParishID AND f.AccountPeriod = " + year + " AND d.EnvNo " + envelopes + ")";
}

} // namespace

QList<ParishYearRow> DioceseStore::year(int accountPeriod) const
{
    Sql q(m_data.db(), "SELECT p.ParishID AS ParishID, p.ParishName AS ParishName, " +
                           given("COUNT(DISTINCT d.EnvNo)", ":y1", "> 0") + " AS Donors, " +
                           given(Sql::centsSum("d.Amount"), ":y2", "> 0") + " AS Envelopes, " +
                           given(Sql::centsSum("d.Amount"), ":y3", "< 0") + " AS Other,"
                           " (SELECT COUNT(*) FROM Funds f WHERE f.ParishID = p.ParishID AND f.AccountPeriod = :y4) AS Funds"
                           " FROM Parishes p ORDER BY p.ParishID");
    q.bind(":y1", accountPeriod).bind(":y2", accountPeriod).bind(":y3", accountPeriod).bind(":y4", accountPeriod).exec();
    const int id = q.column("ParishID"), name = q.column("ParishName"), donors = q.column("Donors"),
              envelopes = q.column("Envelopes"), other = q.column("Other"), funds = q.column("Funds");
    QList<ParishYearRow> rows;
    while (q.next())
        rows.append({.parishId = q.value(id).toInt(),
                     .parishName = q.value(name).toString(),
                     .donors = q.value(donors).toInt(),
                     .envelopes = q.sum(envelopes).value_or(Money()),
                     .other = q.sum(other).value_or(Money()),
                     .funds = q.value(funds).toInt()});
    return rows;
}

QList<ParishFundRow> DioceseStore::funds(int accountPeriod) const
{
    Sql q(m_data.db(), "SELECT p.ParishID AS ParishID, p.ParishName AS ParishName, f.Name AS FundName, " +
                           Sql::centsSum("d.Amount") + " AS Total"
                           " FROM Funds f INNER JOIN Parishes p ON p.ParishID = f.ParishID"
                           " LEFT JOIN Donations d ON d.FundID = f.FundID AND d.ParishID = f.ParishID"
                           " WHERE f.AccountPeriod = :year"
                           " GROUP BY p.ParishID, p.ParishName, f.FundID, f.Name ORDER BY p.ParishID, f.Name, f.FundID");
    q.bind(":year", accountPeriod).exec();
    const int id = q.column("ParishID"), name = q.column("ParishName"), fund = q.column("FundName"),
              total = q.column("Total");
    QList<ParishFundRow> rows;
    while (q.next())
        rows.append({.parishId = q.value(id).toInt(),
                     .parishName = q.value(name).toString(),
                     .fundName = q.value(fund).toString(),
                     .total = q.sum(total).value_or(Money())});
    return rows;
}
