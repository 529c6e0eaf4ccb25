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
    // Stores the envelope's order in place of the one it had when it was read (asRead; none when
    // it had none).
    void save(const StandingOrderRow &row, const std::optional<StandingOrderRow> &asRead = std::nullopt);
    // Takes away the envelope's order as it was read (none: it had none, and none is taken).
    // Both store nothing when someone else has changed, added or removed the envelope's order
    // since it was read: a DbError of kind Changed says so.
    void remove(int parishId, int envNo, const std::optional<StandingOrderRow> &asRead);

private:
    void removeAsRead(int parishId, int envNo, const std::optional<StandingOrderRow> &asRead);

    TTBDataMod &m_data;
};
