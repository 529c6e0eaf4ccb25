#include "data/DonorStore.h"
#include "data/DateCodec.h"
#include "data/NameOrder.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <QHash>
#include <QSet>
#include <functional>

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

// The parish's donations to the accounting year's funds (with the funds' further conditions). The
// year's few funds lead, through the donations' index of funds and dates, to that year's
// donations alone; the parish's own index would read all its years, and the unary plus keeps the
// planner off it.
QString ofTheYearsFunds(const QString &funds)
{
    return "+d.ParishID = :parish AND d.FundID IN (SELECT f.FundID FROM Funds f WHERE f.ParishID = :parish"
           " AND f.AccountPeriod = :year" + funds + ")";
}

// Runs the statement over the donations of each part of the accounting year by their dates: before
// the year, each of its months, after it. A long read can so stop between parts, and no date is
// missed. going is told the parts done out of one more than there are, for the work that follows;
// false when it stopped the read.
bool eachPartOfTheYear(const QSqlDatabase &db, const QString &statement, const QString &tail, int parishId, int year,
                       const ReadProgress &going, const std::function<void(Sql &)> &read)
{
    QStringList bounds;
    for (int month = 1; month <= 12; ++month)
        bounds.append(DateCodec::toDb(QDate(year, month, 1)));
    bounds.append(DateCodec::yearStart(year + 1));
    const qint64 steps = bounds.size() + 2;
    for (qsizetype part = 0; part <= bounds.size(); ++part) {
        if (going && !going(part, steps))
            return false;
        QString text = statement;
        if (part > 0)
            text += " AND d.DateStamp >= :from";
        if (part < bounds.size())
            text += " AND d.DateStamp < :to";
        Sql q(db, text + tail);
        q.bind(":parish", parishId).bind(":year", year);
        if (part > 0)
            q.bind(":from", bounds[part - 1]);
        if (part < bounds.size())
            q.bind(":to", bounds[part]);
        q.exec();
        read(q);
    }
    return !going || going(steps - 1, steps);
}

// Each active parishioner of the parish (of the region, when one is given), by envelope number.
void eachActive(const QSqlDatabase &db, int parishId, std::optional<int> region,
                const std::function<void(const Sql &, const ParishionerStore::Fields &)> &row)
{
    QString statement = "SELECT " + Person + " FROM Parishioner p WHERE p.ParishID = :parish AND p.Active = 1";
    if (region)
        statement += " AND p.Region = :region";
    Sql q(db, statement + " ORDER BY p.EnvNo");
    q.bind(":parish", parishId);
    if (region)
        q.bind(":region", *region);
    q.exec();
    const ParishionerStore::Fields at(q);
    while (q.next())
        row(q, at);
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
    QHash<int, Money> totals;
    const bool read = eachPartOfTheYear(
        m_data.db(),
        "SELECT d.EnvNo, " + Sql::centsSum("d.Amount") + " AS Total FROM Donations d WHERE " + ofTheYearsFunds(" AND f.ShowOnRpt = 1"),
        " GROUP BY d.EnvNo", parishId, accountYear, going, [&](Sql &q) {
            const int envNo = q.column("EnvNo"), total = q.column("Total");
            while (q.next())
                totals[q.value(envNo).toInt()] += q.sum(total).value_or(Money());
        });
    if (!read)
        return std::nullopt;
    QList<DonorRow> rows;
    eachActive(m_data.db(), parishId, filter.region, [&](const Sql &q, const ParishionerStore::Fields &at) {
        const auto total = totals.constFind(q.value(at.envNo).toInt());
        // Totals are compared as they are printed, in cents.
        if (total == totals.cend() || (filter.total == DonorFilter::Total::AtLeast && *total < filter.amount)
            || (filter.total == DonorFilter::Total::Below && !(*total < filter.amount)))
            return;
        rows.append({.parishioner = ParishionerStore::readRow(q, at), .total = *total});
    });
    return rows;
}

std::optional<QList<DonorRow>> DonorStore::withoutDonations(int parishId, int accountYear, std::optional<int> region,
                                                           const ReadProgress &going) const
{
    QSet<int> gave;
    const bool read = eachPartOfTheYear(
        m_data.db(), "SELECT DISTINCT d.EnvNo FROM Donations d WHERE d.Amount <> 0 AND " + ofTheYearsFunds(QString()),
        QString(), parishId, accountYear, going, [&](Sql &q) {
            while (q.next())
                gave.insert(q.value(0).toInt());
        });
    if (!read)
        return std::nullopt;
    QList<DonorRow> rows;
    eachActive(m_data.db(), parishId, region, [&](const Sql &q, const ParishionerStore::Fields &at) {
        if (!gave.contains(q.value(at.envNo).toInt()))
            rows.append({.parishioner = ParishionerStore::readRow(q, at), .total = Money()});
    });
    return rows;
}
