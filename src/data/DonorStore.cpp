#include "data/DonorStore.h"
#include "data/DateCodec.h"
#include "data/NameOrder.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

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

QList<DonorRow> DonorStore::ofAccountingYear(int parishId, int accountYear, const DonorFilter &filter) const
{
    const QString sum = Sql::centsSum("d.Amount");
    QString statement = "SELECT " + Person + ", " + sum + " AS Total FROM Parishioner p, Donations d, Funds f"
                        " WHERE p.EnvNo = d.EnvNo AND p.ParishID = d.ParishID AND p.ParishID = :parish"
                        " AND p.Active = 1 AND d.FundID = f.FundID AND f.ParishID = d.ParishID"
                        " AND f.ShowOnRpt = 1 AND f.AccountPeriod = :year";
    if (filter.region)
        statement += " AND p.Region = :region";
    statement += " GROUP BY " + Person;
    // Totals are compared as they are printed, in cents.
    if (filter.total == DonorFilter::Total::AtLeast)
        statement += " HAVING " + sum + " >= :cents";
    else if (filter.total == DonorFilter::Total::Below)
        statement += " HAVING " + sum + " < :cents";
    statement += " ORDER BY p.EnvNo";
    Sql q(m_data.db(), statement);
    q.bind(":parish", parishId).bind(":year", accountYear);
    if (filter.region)
        q.bind(":region", *filter.region);
    if (filter.total != DonorFilter::Total::Any)
        q.bind(":cents", filter.amount.cents());
    return readDonors(q);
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
