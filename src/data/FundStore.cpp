#include "data/FundStore.h"
#include "data/AsRead.h"
#include <QCoreApplication>
#include "data/DateCodec.h"
#include "data/NameOrder.h"
#include "data/Dialect.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

namespace {

const QString FundColumns = QStringLiteral(
    "SELECT f.FundID, f.Name, f.SubName, f.ParishID, f.AccountPeriod, f.AccountID, f.CollectionDate, f.ShowOnRpt,"
    " f.AggrOnRpt, f.Active, f.InactivatedDate FROM Funds f ");

} // namespace

QList<FundRow> FundStore::rows(Sql &q)
{
    q.exec();
    const int id = q.column("FundID"), name = q.column("Name"), subName = q.column("SubName"),
              parish = q.column("ParishID"), period = q.column("AccountPeriod"), account = q.column("AccountID"),
              collection = q.column("CollectionDate"), show = q.column("ShowOnRpt"), aggr = q.column("AggrOnRpt"),
              active = q.column("Active"), inactivated = q.column("InactivatedDate");
    QList<FundRow> rows;
    while (q.next())
        rows.append({.fundId = q.value(id).toInt(),
                     .name = q.value(name).toString(),
                     .subName = q.value(subName).toString(),
                     .parishId = q.value(parish).toInt(),
                     .accountPeriod = q.value(period).toInt(),
                     .accountId = q.value(account).toInt(),
                     .collectionDate = DateCodec::fromDb(q.value(collection)),
                     .showOnRpt = q.value(show).toInt() != 0,
                     .aggrOnRpt = q.value(aggr).toInt() != 0,
                     .active = q.value(active).toInt() != 0,
                     .inactivatedDate = DateCodec::fromDb(q.value(inactivated))});
    return rows;
}

namespace {

// Rows come in the order they were made; funds of one name stay in that order.
QList<FundRow> byName(QList<FundRow> rows)
{
    NameOrder::sort(rows, [](const FundRow &f) { return f.name; });
    return rows;
}

Sql &bindFund(Sql &q, const FundRow &row)
{
    // A fund not yet paid into any account keeps the column empty.
    const QVariant account = row.accountId != 0 ? QVariant(row.accountId) : QVariant(QMetaType(QMetaType::Int));
    return q.bind(":name", row.name)
        .bind(":subName", row.subName)
        .bind(":parish", row.parishId)
        .bind(":period", row.accountPeriod)
        .bind(":account", account)
        .bind(":collection", DateCodec::toDbValue(row.collectionDate))
        .bind(":show", row.showOnRpt ? 1 : 0)
        .bind(":aggr", row.aggrOnRpt ? 1 : 0)
        .bind(":active", row.active ? 1 : 0)
        .bind(":inactivated", DateCodec::toDbValue(row.inactivatedDate));
}

} // namespace

QList<FundRow> FundStore::activeInYear(int parishId, int accountPeriod) const
{
    Sql q(m_data.db(), FundColumns + "WHERE f.ParishID = :parish AND f.AccountPeriod = :period AND f.Active = 1"
                                     " ORDER BY f.FundID");
    q.bind(":parish", parishId).bind(":period", accountPeriod);
    return byName(rows(q));
}

std::optional<FundRow> FundStore::named(int parishId, int accountPeriod, const QString &name) const
{
    Sql q(m_data.db(), FundColumns + "WHERE f.Name = :name AND f.AccountPeriod = :period AND f.ParishID = :parish"
                                     " ORDER BY f.Active DESC, f.FundID");
    q.bind(":name", name).bind(":period", accountPeriod).bind(":parish", parishId);
    const QList<FundRow> found = rows(q);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

QList<FundRow> FundStore::activeCentral(int parishId) const
{
    Sql q(m_data.db(), FundColumns + "JOIN Accounts a ON a.AccountID = f.AccountID"
                                     " WHERE a.ParishMaintained = 0 AND f.ParishID = :parish AND f.Active = 1"
                                     " ORDER BY f.FundID");
    q.bind(":parish", parishId);
    return rows(q);
}

std::optional<FundRow> FundStore::byId(int fundId) const
{
    Sql q(m_data.db(), FundColumns + "WHERE f.FundID = :id");
    q.bind(":id", fundId);
    const QList<FundRow> found = rows(q);
    if (found.isEmpty())
        return std::nullopt;
    return found.constFirst();
}

int FundStore::insert(const FundRow &row)
{
    Sql q(m_data.db(), "INSERT INTO Funds (Name, SubName, ParishID, AccountPeriod, AccountID, CollectionDate,"
                       " ShowOnRpt, AggrOnRpt, Active, InactivatedDate) VALUES (:name, :subName, :parish, :period,"
                       " :account, :collection, :show, :aggr, :active, :inactivated)" + Dialect::returning(m_data.db(), "FundID"));
    bindFund(q, row).exec();
    return q.lastInsertId().toInt();
}

void FundStore::update(const FundRow &row, const FundRow &asRead)
{
    AsRead was(m_data.db());
    was.text("Name", asRead.name)
        .text("SubName", asRead.subName)
        .number("ParishID", asRead.parishId)
        .number("AccountPeriod", asRead.accountPeriod)
        .number("AccountID", asRead.accountId)
        .moment("CollectionDate", asRead.collectionDate)
        .flag("ShowOnRpt", asRead.showOnRpt)
        .flag("AggrOnRpt", asRead.aggrOnRpt)
        .flag("Active", asRead.active)
        .moment("InactivatedDate", asRead.inactivatedDate);
    Sql q(m_data.db(), "UPDATE Funds SET Name = :name, SubName = :subName, ParishID = :parish,"
                       " AccountPeriod = :period, AccountID = :account, CollectionDate = :collection,"
                       " ShowOnRpt = :show, AggrOnRpt = :aggr, Active = :active, InactivatedDate = :inactivated"
                       " WHERE FundID = :id" + was.conditions());
    bindFund(q, row).bind(":id", row.fundId);
    was.exec(q, QCoreApplication::translate("FundStore",
                                            "The fund \"%1\" was changed or deleted by someone else after it was "
                                            "shown here, so your change has not been stored. What is stored now is "
                                            "shown: make your change again if it is still needed.")
                    .arg(asRead.name));
}

// --- Envelope entry ---

QList<FundRow> FundStore::fundsOfYearWithDeleted(int parishId, int accountPeriod) const
{
    Sql q(m_data.db(), FundColumns + "WHERE f.ParishID = :parish AND f.AccountPeriod = :period"
                                     " ORDER BY f.FundID");
    q.bind(":parish", parishId).bind(":period", accountPeriod);
    return byName(rows(q));
}
