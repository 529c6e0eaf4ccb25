#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

class TTBDataMod;

// A row of ExpCat.
struct ExpCatRow {
    int expCatId = 0;
    QString expCatName;
};

// Reads and writes ExpCat.
class ExpCatStore {
public:
    explicit ExpCatStore(TTBDataMod &data) : m_data(data) {}

private:
    TTBDataMod &m_data;
};
