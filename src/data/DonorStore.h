#pragma once
#include "data/Money.h"
#include "data/ParishionerStore.h"

#include <QList>
#include <functional>
#include <optional>

class TTBDataMod;

// A parishioner with a year's total of donations.
struct DonorRow {
    ParishionerRow parishioner;
    Money total;
};

// Which donors receive a statement letter: all of them, or those whose year's total is at least
// or below an amount; optionally only those of one region.
struct DonorFilter {
    std::optional<int> region;
    enum class Total { Any, AtLeast, Below };
    Total total = Total::Any;
    Money amount;
};

// Told how far a long read has come; false stops it.
using ReadProgress = std::function<bool(qint64 done, qint64 total)>;

// The parish's donors as the printed reports list them. Every list is of one parish only.
class DonorStore {
public:
    explicit DonorStore(TTBDataMod &data) : m_data(data) {}

    // Every parishioner of the parish, retired ones too, with a donation dated in the calendar
    // year, with the sum of those donations; by last name, then first name.
    QList<DonorRow> ofCalendarYear(int parishId, int year) const;
    // The parish's active parishioners who gave to the accounting year's funds shown on statements,
    // with the sum of those donations; by envelope number. Nothing when going (if given) stops it.
    std::optional<QList<DonorRow>> ofAccountingYear(int parishId, int accountYear, const DonorFilter &filter,
                                                    const ReadProgress &going = {}) const;
    // The parish's active parishioners without a donation other than zero to any fund of the
    // accounting year, optionally of one region; by envelope number, each with a total of 0.
    // Nothing when going (if given) stops it.
    std::optional<QList<DonorRow>> withoutDonations(int parishId, int accountYear, std::optional<int> region,
                                                    const ReadProgress &going = {}) const;

private:
    TTBDataMod &m_data;
};
