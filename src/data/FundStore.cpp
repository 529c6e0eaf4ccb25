#include "data/FundStore.h"
#include "data/DateCodec.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

// Envelope entry.

QList<FundRow> FundStore::fundsOfYearWithDeleted(int parishId, int accountPeriod) const
{
    Sql q(m_data.db(), "SELECT FundID, Name, SubName, ParishID, AccountPeriod, AccountID, CollectionDate,"
                       " ShowOnRpt, AggrOnRpt, Active, InactivatedDate"
                       " FROM Funds WHERE AccountPeriod = :year AND ParishID = :parish ORDER BY Name, FundID");
    q.bind(":year", accountPeriod).bind(":parish", parishId);
    q.exec();
    QList<FundRow> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt(),
                     q.value(4).toInt(), q.value(5).toInt(), DateCodec::fromDb(q.value(6)), q.value(7).toBool(),
                     q.value(8).toBool(), q.value(9).toBool(), DateCodec::fromDb(q.value(10))});
    return rows;
}
