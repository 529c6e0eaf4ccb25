#pragma once
#include <QList>
#include <QString>
#include <optional>

class TTBDataMod;

struct ParishRow {
    int parishId = 0;
    QString parishName;
};

// The diocese's parishes; the program only reads them.
class ParishStore {
public:
    explicit ParishStore(TTBDataMod &data) : m_data(data) {}

    // In primary (ParishID) order.
    QList<ParishRow> all() const;
    // The first parish whose id is at or after parishId (nearest-key search).
    std::optional<ParishRow> atOrAfter(int parishId) const;
    std::optional<ParishRow> byId(int parishId) const;

private:
    TTBDataMod &m_data;
};
