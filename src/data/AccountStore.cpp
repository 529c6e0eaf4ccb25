#include "data/AccountStore.h"
#include "data/DateCodec.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

// --- Account transactions and transfers to the diocese ---

namespace {

QList<AccountRow> readAccounts(Sql &q)
{
    q.exec();
    QList<AccountRow> rows;
    while (q.next()) {
        AccountRow r;
        r.accountId = q.value(0).toInt();
        r.accName = q.value(1).toString();
        r.parishId = q.value(2).toInt();
        r.notes = q.value(3).toString();
        r.parishMaintained = q.value(4).toInt() != 0;
        r.active = q.value(5).toInt() != 0;
        r.inactivatedDate = DateCodec::fromDb(q.value(6));
        rows.append(r);
    }
    return rows;
}

const char *const AccountColumns =
    "SELECT AccountID, AccName, ParishID, Notes, ParishMaintained, Active, InactivatedDate FROM Accounts ";

} // namespace

QList<AccountRow> AccountStore::activeByName(int parishId) const
{
    Sql q(m_data.db(), QString::fromLatin1(AccountColumns) +
                           "WHERE ParishID = :parish AND Active = 1 ORDER BY AccName, AccountID");
    q.bind(":parish", parishId);
    return readAccounts(q);
}

QList<AccountRow> AccountStore::activeLocal(int parishId) const
{
    Sql q(m_data.db(), QString::fromLatin1(AccountColumns) +
                           "WHERE ParishID = :parish AND ParishMaintained = 1 AND Active = 1 ORDER BY AccountID");
    q.bind(":parish", parishId);
    return readAccounts(q);
}
