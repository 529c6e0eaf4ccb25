#pragma once
#include <QDate>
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

// Envelope entry: one envelope of a day, with the name of its fund.
struct EnvelopeRow {
    int donationId = 0;
    int envNo = 0;
    double amount = 0;
    QDateTime dateStamp;
    QString fundName;
};

// Reads and writes Donations.
class DonationStore {
public:
    explicit DonationStore(TTBDataMod &data) : m_data(data) {}

    // Envelope entry.
    // Stores one envelope at midnight of day; gives its DonationID.
    int addEnvelope(int parishId, int fundId, const QDate &day, int envNo, double amount);
    // The envelopes of a fund entered for day, in the order of entry. Rows stamped with a
    // time of day (money credited to the fund otherwise) are not envelopes and never match.
    QList<EnvelopeRow> envelopesOfDay(int parishId, int fundId, const QDate &day) const;
    // Corrects the number and amount of one stored envelope; nothing else of it changes.
    void correctEnvelope(int donationId, int envNo, double amount);

private:
    TTBDataMod &m_data;
};
