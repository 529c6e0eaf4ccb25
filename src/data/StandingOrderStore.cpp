#include "data/StandingOrderStore.h"
#include "data/AsRead.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <QCoreApplication>

namespace {

QList<StandingOrderRow> orderRows(Sql &q)
{
    q.exec();
    const int parish = q.column("ParishID"), env = q.column("EnvNo"), reference = q.column("Reference"),
              fund = q.column("FundName");
    QList<StandingOrderRow> rows;
    while (q.next())
        rows.append({.parishId = q.value(parish).toInt(),
                     .envNo = q.value(env).toInt(),
                     .reference = q.value(reference).toString(),
                     .fundName = q.value(fund).toString()});
    return rows;
}

const QString Columns = QStringLiteral("SELECT ParishID, EnvNo, Reference, FundName FROM StandingOrder");

} // namespace

std::optional<StandingOrderRow> StandingOrderStore::ofEnvelope(int parishId, int envNo) const
{
    if (!kept())
        return std::nullopt;
    Sql q(m_data.db(), Columns + " WHERE ParishID = :parish AND EnvNo = :env");
    q.bind(":parish", parishId).bind(":env", envNo);
    const QList<StandingOrderRow> rows = orderRows(q);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

QList<StandingOrderRow> StandingOrderStore::ofParish(int parishId) const
{
    if (!kept())
        return {};
    Sql q(m_data.db(), Columns + " WHERE ParishID = :parish ORDER BY EnvNo");
    q.bind(":parish", parishId);
    return orderRows(q);
}

bool StandingOrderStore::kept() const { return m_data.schemaVersion() >= 4; }

void StandingOrderStore::save(const StandingOrderRow &row, const std::optional<StandingOrderRow> &asRead)
{
    SqlTransaction tx(m_data.db());
    removeAsRead(row.parishId, row.envNo, asRead);
    Sql(m_data.db(), "INSERT INTO StandingOrder (ParishID, EnvNo, Reference, FundName)"
                     " VALUES (:parish, :env, :reference, :fund)")
        .bind(":parish", row.parishId)
        .bind(":env", row.envNo)
        .bind(":reference", row.reference)
        .bind(":fund", row.fundName)
        .exec();
    tx.commit();
}

void StandingOrderStore::remove(int parishId, int envNo, const std::optional<StandingOrderRow> &asRead)
{
    removeAsRead(parishId, envNo, asRead);
}

void StandingOrderStore::removeAsRead(int parishId, int envNo, const std::optional<StandingOrderRow> &asRead)
{
    const QString changed = QCoreApplication::translate("StandingOrderStore",
                                                        "The standing order of envelope %1 was changed by someone else "
                                                        "after it was shown here, so yours has not been stored. The "
                                                        "stored order is shown now: make your change again if it is "
                                                        "still needed.")
                                .arg(envNo);
    if (!asRead) {
        // One added since would otherwise be replaced unseen.
        if (ofEnvelope(parishId, envNo))
            throw DbError(changed, DbError::Kind::Changed);
        return;
    }
    AsRead was(m_data.db());
    was.text("Reference", asRead->reference).text("FundName", asRead->fundName);
    Sql q(m_data.db(), "DELETE FROM StandingOrder WHERE ParishID = :parish AND EnvNo = :env" + was.conditions());
    q.bind(":parish", parishId).bind(":env", envNo);
    was.exec(q, changed);
}
