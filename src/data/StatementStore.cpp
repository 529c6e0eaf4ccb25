#include "data/StatementStore.h"
#include "data/DateCodec.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <algorithm>

namespace {

// Both detail queries: donations to the year's funds shown on reports, itemised or aggregated as
// the fund says; %1 is the condition on the parish, for every envelope of it or for one. An
// aggregated line's amount is a sum in cents.
struct LineQuery {
    QString statement;
    bool sums;
};
const LineQuery Itemised{QStringLiteral(
    "SELECT d.EnvNo AS EnvNo, d.DateStamp AS DateStamp, f.Name AS FundName, d.Amount AS Amount"
    " FROM Donations d, Funds f"
    " WHERE f.FundID = d.FundID AND d.ParishID = f.ParishID"
    " AND %1 AND f.AccountPeriod = :year"
    " AND f.ShowOnRpt = 1 AND f.AggrOnRpt = 0"
    " ORDER BY d.EnvNo, d.DateStamp, d.DonationID"), false};
const LineQuery Aggregated{
    "SELECT d.EnvNo AS EnvNo, NULL AS DateStamp, f.Name AS FundName, " + Sql::centsSum("d.Amount") + " AS Amount"
    " FROM Donations d, Funds f"
    " WHERE f.FundID = d.FundID AND d.ParishID = f.ParishID"
    " AND %1 AND f.AccountPeriod = :year"
    " AND f.ShowOnRpt = 1 AND f.AggrOnRpt = 1"
    " GROUP BY d.EnvNo, f.Name ORDER BY d.EnvNo, f.Name", true};
const QString EveryEnvelope = QStringLiteral("d.ParishID = :parish");
// "+d.ParishID" keeps the planner on the envelope's index: by the parish's it would read every
// donation of the parish for one envelope's.
const QString OneEnvelope = QStringLiteral("+d.ParishID = :parish AND d.EnvNo = :env");

QList<StatementLine> lines(const QSqlDatabase &db, const LineQuery &query, int parishId, int accountYear,
                           std::optional<int> envNo)
{
    Sql q(db, query.statement.arg(envNo ? OneEnvelope : EveryEnvelope));
    q.bind(":parish", parishId).bind(":year", accountYear);
    if (envNo)
        q.bind(":env", *envNo);
    q.exec();
    const int env = q.column("EnvNo"), stamp = q.column("DateStamp"), fund = q.column("FundName"),
              amount = q.column("Amount");
    QList<StatementLine> rows;
    while (q.next())
        rows.append({.envNo = q.value(env).toInt(),
                     .dateStamp = DateCodec::fromDb(q.value(stamp)),
                     .fundName = q.value(fund).toString(),
                     .amount = query.sums ? q.sum(amount).value_or(Money()) : q.money(amount)});
    return rows;
}

} // namespace

Money StatementYear::total() const
{
    Money sum;
    for (const QList<StatementLine> *lines : {&itemised, &aggregated})
        for (const StatementLine &line : *lines)
            sum += line.amount;
    return sum;
}

bool StatementRows::listNoDonation() const
{
    return std::all_of(years.cbegin(), years.cend(),
                       [](const StatementYear &y) { return y.itemised.isEmpty() && y.aggregated.isEmpty(); });
}

QList<int> StatementStore::statementYears(int parishId, int envNo) const
{
    // By the envelope's index, as the lines are.
    Sql q(m_data.db(), "SELECT DISTINCT SUBSTR(DateStamp, 1, 4) FROM Donations"
                       " WHERE EnvNo = :env AND +ParishID = :parish ORDER BY 1");
    q.bind(":env", envNo).bind(":parish", parishId);
    q.exec();
    QList<int> years;
    while (q.next())
        years.append(q.value(0).toInt());
    return years;
}

QList<StatementLine> StatementStore::itemisedLines(int parishId, int envNo, int accountYear) const
{
    return lines(m_data.db(), Itemised, parishId, accountYear, envNo);
}

QList<StatementLine> StatementStore::aggregatedLines(int parishId, int envNo, int accountYear) const
{
    return lines(m_data.db(), Aggregated, parishId, accountYear, envNo);
}

QHash<int, StatementYear> StatementStore::everyEnvelope(int parishId, int accountYear) const
{
    QHash<int, StatementYear> years;
    const auto yearOf = [&](int envNo) -> StatementYear & {
        StatementYear &year = years[envNo];
        year.year = accountYear;
        year.envNo = envNo;
        return year;
    };
    for (StatementLine &line : lines(m_data.db(), Itemised, parishId, accountYear, std::nullopt))
        yearOf(line.envNo).itemised.append(std::move(line));
    for (StatementLine &line : lines(m_data.db(), Aggregated, parishId, accountYear, std::nullopt))
        yearOf(line.envNo).aggregated.append(std::move(line));
    return years;
}

StatementRows StatementStore::statements(int parishId, int envNo) const
{
    StatementRows rows;
    rows.parishioner = ParishionerStore(m_data).envelopeOwner(parishId, envNo).value_or(ParishionerRow{});
    for (int year : statementYears(parishId, envNo))
        rows.years.append({year, envNo, itemisedLines(parishId, envNo, year), aggregatedLines(parishId, envNo, year)});
    return rows;
}
