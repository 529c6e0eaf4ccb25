#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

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

    // --- Account transactions ---
    // Every category, of every parish, in name order.
    QList<ExpCatRow> allByName() const;
    // The category with exactly this name, ignoring case.
    std::optional<int> idByName(const QString &name) const;

private:
    TTBDataMod &m_data;
};
