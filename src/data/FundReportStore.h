#pragma once
#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class TTBDataMod;

// A fund's total under the account it is paid into; no total when it has no donations.
struct FundTotalRow {
    QString accountName;
    QString fundName;
    std::optional<Money> total;
};

// A fund's donations of one calendar day; a fund without donations has one row with no day.
struct FundDayRow {
    QString fundName;
    QDate day;
    std::optional<Money> total;
};

// The year's income by fund, for the fund reports. Every fund of the parish's accounting year is
// there, deleted or not, shown on statements or not; funds of one name are taken together.
class FundReportStore {
public:
    explicit FundReportStore(TTBDataMod &data) : m_data(data) {}

    // One row per account and fund name, by account name, then fund name. Funds whose account
    // is missing are left out.
    QList<FundTotalRow> totalsByAccount(int parishId, int accountPeriod) const;
    // One row per fund name and day, by fund name, then day.
    QList<FundDayRow> dailyTotals(int parishId, int accountPeriod) const;

private:
    TTBDataMod &m_data;
};
