#pragma once
#include "data/Money.h"

#include <QList>
#include <QString>

class TTBDataMod;

// One parish's accounting year beside the others': its donors and what they gave by envelope,
// the other money credited to its funds (aggregated donations, adjustments), and its funds.
struct ParishYearRow {
    int parishId = 0;
    QString parishName;
    int donors = 0;
    Money envelopes;
    Money other;
    int funds = 0;
    bool operator==(const ParishYearRow &) const = default;
};

// A fund of a parish's accounting year with what was given to it.
struct ParishFundRow {
    int parishId = 0;
    QString parishName;
    QString fundName;
    Money total;
    bool operator==(const ParishFundRow &) const = default;
};

// The diocese's view of one accounting year: every parish the login sees, side by side. On a
// shared server the finance office's login sees them all; a parish's login sees its own alone.
class DioceseStore {
public:
    explicit DioceseStore(TTBDataMod &data) : m_data(data) {}

    // Every parish, in ParishID order, also one with nothing in the year.
    QList<ParishYearRow> year(int accountPeriod) const;
    // Every fund of the year, by parish and then fund name.
    QList<ParishFundRow> funds(int accountPeriod) const;

private:
    TTBDataMod &m_data;
};
