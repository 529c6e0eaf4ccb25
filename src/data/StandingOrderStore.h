#pragma once
#include <QList>
#include <QString>
#include <optional>

class TTBDataMod;

// A parishioner's standing order: the reference the bank shows on its credits and the fund it
// goes to, named as the funds editor names it, so that each credit finds the fund of its own year.
struct StandingOrderRow {
    int parishId = 0;
    int envNo = 0;
    QString reference;
    QString fundName;

    bool operator==(const StandingOrderRow &) const = default;
};

// Reads and writes StandingOrder: one order per envelope of a parish.
class StandingOrderStore {
public:
    explicit StandingOrderStore(TTBDataMod &data) : m_data(data) {}

    // The longest reference a bank shows for a standing order.
    static constexpr int ReferenceLength = 18;

    // False for a file from before standing orders (an old archive, opened as it is): it has none.
    bool kept() const;
    std::optional<StandingOrderRow> ofEnvelope(int parishId, int envNo) const;
    // Every order of the parish, by envelope number.
    QList<StandingOrderRow> ofParish(int parishId) const;
    // Stores the envelope's order, in place of the one it had.
    void save(const StandingOrderRow &row);
    void remove(int parishId, int envNo);

private:
    TTBDataMod &m_data;
};
