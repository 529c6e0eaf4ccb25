#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

class TTBDataMod;

// A row of Donations.
struct DonationRow {
    int donationId = 0;
    int parishId = 0;
    int fundId = 0;
    int envNo = 0;           // -1 aggregated donations, -2 fund adjustment
    QDateTime dateStamp;
    double amount = 0;
};

// Reads and writes Donations.
class DonationStore {
public:
    explicit DonationStore(TTBDataMod &data) : m_data(data) {}

private:
    TTBDataMod &m_data;
};
