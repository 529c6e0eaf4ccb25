#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

class Sql;
class TTBDataMod;

// A row of ParishSubregion.
struct RegionRow {
    int regionId = 0;
    int parishId = 0;
    QString regionName;
    QString notes;

    bool operator==(const RegionRow &) const = default;
};

// Reads and writes ParishSubregion.
class RegionStore {
public:
    explicit RegionStore(TTBDataMod &data) : m_data(data) {}

    // --- Regions editor; the parishioners editor's region list ---
    // The parish's regions in the table's natural (entry) order.
    QList<RegionRow> ofParish(int parishId) const;
    // The same in name order (as NameOrder sorts).
    QList<RegionRow> ofParishByName(int parishId) const;
    // Stores a new region of the parish; gives its RegionID.
    int add(int parishId, const QString &name);
    // Only a region of its own parish is changed or deleted, and only as it was read (asRead):
    // when someone else has changed or deleted it since, nothing is stored and a DbError of kind
    // Changed says so.
    void rename(const RegionRow &asRead, const QString &name);
    void remove(const RegionRow &asRead);

    // --- Reports ---
    // The first of the parish's regions named exactly so; 0 when there is none.
    int idByName(int parishId, const QString &name) const;

    // Runs a statement over ParishSubregion and reads its rows, each column found by its name.
    static QList<RegionRow> rows(Sql &q);

private:
    TTBDataMod &m_data;
};
