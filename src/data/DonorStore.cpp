#include "data/DonorStore.h"
#include "data/DateCodec.h"
#include "data/NameOrder.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <QHash>

namespace {

const QString Person = ParishionerStore::columns("p");

QList<DonorRow> readDonors(Sql &q)
{
    q.exec();
    const ParishionerStore::Fields at(q);
    const int total = q.column("Total");
    QList<DonorRow> rows;
    while (q.next())
        rows.append({.parishioner = ParishionerStore::readRow(q, at), .total = q.sum(total).value_or(Money())});
    return rows;
}

} // namespace

QList<DonorRow> DonorStore::ofCalendarYear(int parishId, int year) const
{
    // The parish's index of dates, amounts and envelopes answers the year's totals alone, without
    // reading a donation's row.
    Sql q(m_data.db(), "SELECT " + Person + ", t.Total AS Total FROM Parishioner p INNER JOIN"
                       " (SELECT d.EnvNo, " + Sql::centsSum("d.Amount") + " AS Total FROM Donations d WHERE d.ParishID = :parish"
                       " AND d.DateStamp >= :from AND d.DateStamp <= :to GROUP BY d.EnvNo) t ON t.EnvNo = p.EnvNo"
                       " WHERE p.ParishID = :parish ORDER BY p.EnvNo");
    q.bind(":parish", parishId).bind(":from", DateCodec::yearStart(year)).bind(":to", DateCodec::yearEnd(year));
    QList<DonorRow> rows = readDonors(q);
    // Surnames as a name index sorts them; within one surname, first names; then envelope numbers.
    NameOrder::sort(rows, [](const DonorRow &r) { return r.parishioner.lastName; },
                    [](const DonorRow &r) { return r.parishioner.firstName; });
    return rows;
}

std::optional<QList<DonorRow>> DonorStore::ofAccountingYear(int parishId, int accountYear, const DonorFilter &filter,
                                                           const ReadProgress &going) const
{
    // The year's few funds lead, through the donations' index of funds and dates, to that year's
    // donations alone; the parish's own index would read all its years, and the unary plus keeps
    // the planner off it. The donations are totalled a month at a time, so that the read can stop
    // between months; dates before and after the year come first and last, so none is missed.
    QStringList bounds;
    for (int month = 1; month <= 12; ++month)
        bounds.append(DateCodec::toDb(QDate(accountYear, month, 1)));
    bounds.append(DateCodec::yearStart(accountYear + 1));
    const qint64 steps = bounds.size() + 2;
    QHash<int, Money> totals;
    for (qsizetype part = 0; part <= bounds.size(); ++part) {
        if (going && !going(part, steps))
            return std::nullopt;
        QString statement = "SELECT d.EnvNo, " + Sql::centsSum("d.Amount") + " AS Total FROM Donations d"
                            " WHERE +d.ParishID = :parish AND d.FundID IN (SELECT f.FundID FROM Funds f"
                            " WHERE f.ParishID = :parish AND f.ShowOnRpt = 1 AND f.AccountPeriod = :year)";
        if (part > 0)
            statement += " AND d.DateStamp >= :from";
        if (part < bounds.size())
            statement += " AND d.DateStamp < :to";
        Sql q(m_data.db(), statement + " GROUP BY d.EnvNo");
        q.bind(":parish", parishId).bind(":year", accountYear);
        if (part > 0)
            q.bind(":from", bounds[part - 1]);
        if (part < bounds.size())
            q.bind(":to", bounds[part]);
        q.exec();
        const int envNo = q.column("EnvNo"), total = q.column("Total");
        while (q.next())
            totals[q.value(envNo).toInt()] += q.sum(total).value_or(Money());
    }
    if (going && !going(steps - 1, steps))
        return std::nullopt;

    QString statement = "SELECT " + Person + " FROM Parishioner p WHERE p.ParishID = :parish AND p.Active = 1";
    if (filter.region)
        statement += " AND p.Region = :region";
    Sql q(m_data.db(), statement + " ORDER BY p.EnvNo");
    q.bind(":parish", parishId);
    if (filter.region)
        q.bind(":region", *filter.region);
    q.exec();
    const ParishionerStore::Fields at(q);
    QList<DonorRow> rows;
    while (q.next()) {
        const auto total = totals.constFind(q.value(at.envNo).toInt());
        // Totals are compared as they are printed, in cents.
        if (total == totals.cend() || (filter.total == DonorFilter::Total::AtLeast && *total < filter.amount)
            || (filter.total == DonorFilter::Total::Below && !(*total < filter.amount)))
            continue;
        rows.append({.parishioner = ParishionerStore::readRow(q, at), .total = *total});
    }
    return rows;
}

QList<DonorRow> DonorStore::withoutDonations(int parishId, int accountYear, std::optional<int> region) const
{
    QString statement = "SELECT " + Person + ", 0 AS Total FROM Parishioner p"
                        " WHERE p.ParishID = :parish AND p.Active = 1"
                        " AND NOT EXISTS (SELECT d.DonationID FROM Donations d, Funds f"
                        " WHERE d.EnvNo = p.EnvNo AND d.ParishID = p.ParishID AND d.FundID = f.FundID"
                        " AND f.AccountPeriod = :year AND d.Amount <> 0)";
    if (region)
        statement += " AND p.Region = :region";
    statement += " ORDER BY p.EnvNo";
    Sql q(m_data.db(), statement);
    q.bind(":parish", parishId).bind(":year", accountYear);
    if (region)
        q.bind(":region", *region);
    return readDonors(q);
}
