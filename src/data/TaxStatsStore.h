#pragma once
#include "data/Money.h"

#include <optional>

class TTBDataMod;

// The donations of the whole file, given only when their total is above 250.
struct DonationsOver250 {
    int count = 0;
    Money total;
    Money taxBack;  // a quarter of the total, to the cent
};

// The figures behind the tax statistics: every parishioner and donation of the file, all
// parishes and years together.
struct TaxStats {
    int parishioners = 0;
    int paye = 0;
    int payeWithRsi = 0;
    std::optional<DonationsOver250> donations;
};

class TaxStatsStore {
public:
    explicit TaxStatsStore(TTBDataMod &data) : m_data(data) {}

    TaxStats read() const;

private:
    TTBDataMod &m_data;
};
