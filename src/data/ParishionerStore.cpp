#include "data/ParishionerStore.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

// --- Envelope entry ---

std::optional<ParishionerRow> ParishionerStore::envelopeOwner(int parishId, int envNo) const
{
    Sql q(m_data.db(), "SELECT EnvNo, ParishID, LastName, FirstName, SecondaryFirstName, SecondaryLastName,"
                       " Addr1, Addr2, Addr3, Region, Active, PAYE, RSINum, Notes"
                       " FROM Parishioner WHERE ParishID = :parish AND EnvNo = :env");
    q.bind(":parish", parishId).bind(":env", envNo);
    q.exec();
    if (!q.next())
        return std::nullopt;
    return ParishionerRow{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString(),
                          q.value(4).toString(), q.value(5).toString(), q.value(6).toString(),
                          q.value(7).toString(), q.value(8).toString(), q.value(9).toInt(),
                          q.value(10).toBool(), q.value(11).toBool(), q.value(12).toString(),
                          q.value(13).toString()};
}
