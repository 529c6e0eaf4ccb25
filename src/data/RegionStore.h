#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

class TTBDataMod;

// A row of ParishSubregion.
struct RegionRow {
    int regionId = 0;
    int parishId = 0;
    QString regionName;
    QString notes;
};

// Reads and writes ParishSubregion.
class RegionStore {
public:
    explicit RegionStore(TTBDataMod &data) : m_data(data) {}

private:
    TTBDataMod &m_data;
};
