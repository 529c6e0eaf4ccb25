#include "data/AccountStore.h"
#include "data/AsRead.h"
#include <QCoreApplication>
#include "data/DateCodec.h"
#include "data/NameOrder.h"
#include "data/Dialect.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

namespace {

const QString AccountColumns = QStringLiteral(
    "SELECT AccountID, AccName, ParishID, Notes, ParishMaintained, Active, InactivatedDate FROM Accounts ");

} // namespace

QList<AccountRow> AccountStore::rows(Sql &q)
{
    q.exec();
    const int id = q.column("AccountID"), name = q.column("AccName"), parish = q.column("ParishID"),
              notes = q.column("Notes"), maintained = q.column("ParishMaintained"), active = q.column("Active"),
              inactivated = q.column("InactivatedDate");
    QList<AccountRow> rows;
    while (q.next())
        rows.append({.accountId = q.value(id).toInt(),
                     .accName = q.value(name).toString(),
                     .parishId = q.value(parish).toInt(),
                     .notes = q.value(notes).toString(),
                     .parishMaintained = q.value(maintained).toInt() != 0,
                     .active = q.value(active).toInt() != 0,
                     .inactivatedDate = DateCodec::fromDb(q.value(inactivated))});
    return rows;
}

namespace {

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
    return byName(rows(q));
}

QList<AccountRow> AccountStore::allOfParish(int parishId) const
{
    Sql q(m_data.db(), AccountColumns + "WHERE ParishID = :parish ORDER BY AccountID");
    q.bind(":parish", parishId);
    return byName(rows(q));
}

QList<AccountRow> AccountStore::activeLocal(int parishId) const
{
    Sql q(m_data.db(), AccountColumns + "WHERE ParishID = :parish AND ParishMaintained = 1 AND Active = 1"
                                        " ORDER BY AccountID");
    q.bind(":parish", parishId);
    return rows(q);
}

std::optional<AccountRow> AccountStore::byId(int accountId) const
{
    Sql q(m_data.db(), AccountColumns + "WHERE AccountID = :id");
    q.bind(":id", accountId);
    const QList<AccountRow> found = rows(q);
    if (found.isEmpty())
        return std::nullopt;
    return found.constFirst();
}

int AccountStore::insert(const AccountRow &row)
{
    Sql q(m_data.db(), "INSERT INTO Accounts (AccName, ParishID, Notes, ParishMaintained, Active, InactivatedDate)"
                       " VALUES (:name, :parish, :notes, :maintained, :active, :inactivated)" + Dialect::returning(m_data.db(), "AccountID"));
    bindAccount(q, row).exec();
    return q.lastInsertId().toInt();
}

void AccountStore::update(const AccountRow &row, const AccountRow &asRead)
{
    AsRead was(m_data.db());
    was.text("AccName", asRead.accName)
        .number("ParishID", asRead.parishId)
        .text("Notes", asRead.notes)
        .flag("ParishMaintained", asRead.parishMaintained)
        .flag("Active", asRead.active)
        .moment("InactivatedDate", asRead.inactivatedDate);
    Sql q(m_data.db(), "UPDATE Accounts SET AccName = :name, ParishID = :parish, Notes = :notes,"
                       " ParishMaintained = :maintained, Active = :active, InactivatedDate = :inactivated"
                       " WHERE AccountID = :id" + was.conditions());
    bindAccount(q, row).bind(":id", row.accountId);
    was.exec(q, QCoreApplication::translate("AccountStore",
                                            "The account \"%1\" was changed or deleted by someone else after it "
                                            "was shown here, so your change has not been stored. What is stored now "
                                            "is shown: make your change again if it is still needed.")
                    .arg(asRead.accName));
}
