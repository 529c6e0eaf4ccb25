#include "data/AccountStore.h"
#include "data/DateCodec.h"
#include "data/NameOrder.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

namespace {

const QString AccountColumns = QStringLiteral(
    "SELECT AccountID, AccName, ParishID, Notes, ParishMaintained, Active, InactivatedDate FROM Accounts ");

AccountRow readAccount(const Sql &q)
{
    AccountRow r;
    r.accountId = q.value(0).toInt();
    r.accName = q.value(1).toString();
    r.parishId = q.value(2).toInt();
    r.notes = q.value(3).toString();
    r.parishMaintained = q.value(4).toInt() != 0;
    r.active = q.value(5).toInt() != 0;
    r.inactivatedDate = DateCodec::fromDb(q.value(6));
    return r;
}

QList<AccountRow> readAccounts(Sql &q)
{
    q.exec();
    QList<AccountRow> rows;
    while (q.next())
        rows.append(readAccount(q));
    return rows;
}

// Rows come in the order they were made; accounts of one name stay in that order.
QList<AccountRow> byName(QList<AccountRow> rows)
{
    NameOrder::sort(rows, [](const AccountRow &a) { return a.accName; });
    return rows;
}

Sql &bindAccount(Sql &q, const AccountRow &row)
{
    return q.bind(":name", row.accName)
        .bind(":parish", row.parishId)
        .bind(":notes", row.notes)
        .bind(":maintained", row.parishMaintained ? 1 : 0)
        .bind(":active", row.active ? 1 : 0)
        .bind(":inactivated", DateCodec::toDbValue(row.inactivatedDate));
}

} // namespace

QList<AccountRow> AccountStore::activeOfParish(int parishId) const
{
    Sql q(m_data.db(), AccountColumns + "WHERE ParishID = :parish AND Active = 1 ORDER BY AccountID");
    q.bind(":parish", parishId);
    return byName(readAccounts(q));
}

QList<AccountRow> AccountStore::allOfParish(int parishId) const
{
    Sql q(m_data.db(), AccountColumns + "WHERE ParishID = :parish ORDER BY AccountID");
    q.bind(":parish", parishId);
    return byName(readAccounts(q));
}

QList<AccountRow> AccountStore::activeLocal(int parishId) const
{
    Sql q(m_data.db(), AccountColumns + "WHERE ParishID = :parish AND ParishMaintained = 1 AND Active = 1"
                                        " ORDER BY AccountID");
    q.bind(":parish", parishId);
    return readAccounts(q);
}

std::optional<AccountRow> AccountStore::byId(int accountId) const
{
    Sql q(m_data.db(), AccountColumns + "WHERE AccountID = :id");
    q.bind(":id", accountId).exec();
    if (!q.next())
        return std::nullopt;
    return readAccount(q);
}

int AccountStore::insert(const AccountRow &row)
{
    Sql q(m_data.db(), "INSERT INTO Accounts (AccName, ParishID, Notes, ParishMaintained, Active, InactivatedDate)"
                       " VALUES (:name, :parish, :notes, :maintained, :active, :inactivated)");
    bindAccount(q, row).exec();
    return q.lastInsertId().toInt();
}

void AccountStore::update(const AccountRow &row)
{
    Sql q(m_data.db(), "UPDATE Accounts SET AccName = :name, ParishID = :parish, Notes = :notes,"
                       " ParishMaintained = :maintained, Active = :active, InactivatedDate = :inactivated"
                       " WHERE AccountID = :id");
    bindAccount(q, row).bind(":id", row.accountId).exec();
}
