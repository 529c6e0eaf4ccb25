#include "data/RegionStore.h"
#include "data/AsRead.h"
#include <QCoreApplication>
#include "data/NameOrder.h"
#include "data/Dialect.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

QList<RegionRow> RegionStore::rows(Sql &q)
{
    q.exec();
    const int id = q.column("RegionID"), parish = q.column("ParishID"), name = q.column("RegionName"),
              notes = q.column("Notes");
    QList<RegionRow> rows;
    while (q.next())
        rows.append({.regionId = q.value(id).toInt(),
                     .parishId = q.value(parish).toInt(),
                     .regionName = q.value(name).toString(),
                     .notes = q.value(notes).toString()});
    return rows;
}

// --- Regions editor; the parishioners editor's region list ---

QList<RegionRow> RegionStore::ofParish(int parishId) const
{
    Sql q(m_data.db(), "SELECT RegionID, ParishID, RegionName, Notes FROM ParishSubregion"
                       " WHERE ParishID = :parish ORDER BY RegionID");
    q.bind(":parish", parishId);
    return rows(q);
}

QList<RegionRow> RegionStore::ofParishByName(int parishId) const
{
    QList<RegionRow> rows = ofParish(parishId);
    NameOrder::sort(rows, [](const RegionRow &r) { return r.regionName; });
    return rows;
}

int RegionStore::add(int parishId, const QString &name)
{
    Sql q(m_data.db(), "INSERT INTO ParishSubregion (ParishID, RegionName) VALUES (:parish, :name)" + Dialect::returning(m_data.db(), "RegionID"));
    q.bind(":parish", parishId).bind(":name", name).exec();
    return q.lastInsertId().toInt();
}

namespace {

AsRead asReadOf(const QSqlDatabase &db, const RegionRow &row)
{
    AsRead was(db);
    was.text("RegionName", row.regionName).text("Notes", row.notes);
    return was;
}

QString changed(const RegionRow &row)
{
    return QCoreApplication::translate("RegionStore",
                                       "The region \"%1\" was changed or deleted by someone else after it was shown "
                                       "here, so your change has not been stored. The regions are shown as stored "
                                       "now: make your change again if it is still needed.")
        .arg(row.regionName);
}

} // namespace

void RegionStore::rename(const RegionRow &row, const QString &name)
{
    const AsRead was = asReadOf(m_data.db(), row);
    Sql q(m_data.db(), "UPDATE ParishSubregion SET RegionName = :name WHERE RegionID = :id AND ParishID = :parish"
                           + was.conditions());
    q.bind(":name", name).bind(":id", row.regionId).bind(":parish", row.parishId);
    was.exec(q, changed(row));
}

void RegionStore::remove(const RegionRow &row)
{
    const AsRead was = asReadOf(m_data.db(), row);
    Sql q(m_data.db(), "DELETE FROM ParishSubregion WHERE RegionID = :id AND ParishID = :parish" + was.conditions());
    q.bind(":id", row.regionId).bind(":parish", row.parishId);
    was.exec(q, changed(row));
}

// --- Reports ---

int RegionStore::idByName(int parishId, const QString &name) const
{
    Sql q(m_data.db(), "SELECT MIN(RegionID) FROM ParishSubregion WHERE ParishID = :parish AND RegionName = :name");
    q.bind(":parish", parishId).bind(":name", name);
    return q.scalar().toInt();
}
