#include "data/FundStore.h"
#include "data/DateCodec.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

// --- Fund transactions and transfers to the diocese ---

namespace {

const char *const FundColumns = "SELECT f.FundID, f.Name, f.SubName, f.ParishID, f.AccountPeriod, f.AccountID,"
                                " f.CollectionDate, f.ShowOnRpt, f.AggrOnRpt, f.Active, f.InactivatedDate"
                                " FROM Funds f ";

QList<FundRow> readFunds(Sql &q)
{
    q.exec();
    QList<FundRow> rows;
    while (q.next()) {
        FundRow r;
        r.fundId = q.value(0).toInt();
        r.name = q.value(1).toString();
        r.subName = q.value(2).toString();
        r.parishId = q.value(3).toInt();
        r.accountPeriod = q.value(4).toInt();
        r.accountId = q.value(5).toInt();
        r.collectionDate = DateCodec::fromDb(q.value(6));
        r.showOnRpt = q.value(7).toInt() != 0;
        r.aggrOnRpt = q.value(8).toInt() != 0;
        r.active = q.value(9).toInt() != 0;
        r.inactivatedDate = DateCodec::fromDb(q.value(10));
        rows.append(r);
    }
    return rows;
}

} // namespace

QList<FundRow> FundStore::activeOfYear(int parishId, int year) const
{
    Sql q(m_data.db(), QString::fromLatin1(FundColumns) +
                           "WHERE f.ParishID = :parish AND f.AccountPeriod = :year AND f.Active = 1"
                           " ORDER BY f.Name, f.FundID");
    q.bind(":parish", parishId).bind(":year", year);
    return readFunds(q);
}

QList<FundRow> FundStore::activeCentral(int parishId) const
{
    Sql q(m_data.db(), QString::fromLatin1(FundColumns) +
                           "JOIN Accounts a ON a.AccountID = f.AccountID"
                           " WHERE a.ParishMaintained = 0 AND f.ParishID = :parish AND f.Active = 1"
                           " ORDER BY f.FundID");
    q.bind(":parish", parishId);
    return readFunds(q);
}
