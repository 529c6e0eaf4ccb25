#include "data/RegionStore.h"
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

void RegionStore::rename(int regionId, int parishId, const QString &name)
{
    Sql q(m_data.db(), "UPDATE ParishSubregion SET RegionName = :name WHERE RegionID = :id AND ParishID = :parish");
    q.bind(":name", name).bind(":id", regionId).bind(":parish", parishId).exec();
}

void RegionStore::remove(int regionId, int parishId)
{
    Sql q(m_data.db(), "DELETE FROM ParishSubregion WHERE RegionID = :id AND ParishID = :parish");
    q.bind(":id", regionId).bind(":parish", parishId).exec();
}

// --- Reports ---

int RegionStore::idByName(int parishId, const QString &name) const
{
    Sql q(m_data.db(), "SELECT MIN(RegionID) FROM ParishSubregion WHERE ParishID = :parish AND RegionName = :name");
    q.bind(":parish", parishId).bind(":name", name);
    return q.scalar().toInt();
}
