#pragma once
#include "data/Money.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "data/Sql.h"

class TTBDataMod;

// A row of Donations.
struct DonationRow {
    int donationId = 0;
    int parishId = 0;
    int fundId = 0;
    int envNo = 0;           // -1 aggregated donations, -2 fund adjustment
    QDateTime dateStamp;
    Money amount;
};

// Envelope entry: one envelope of a day, with the name of its fund.
struct EnvelopeRow {
    int donationId = 0;
    int envNo = 0;
    Money amount;
    QDateTime dateStamp;
    QString fundName;

    bool operator==(const EnvelopeRow &) const = default;
};

// A day's envelopes of a fund, counted and added up to the cent: what the count of the
// envelopes themselves must come to.
struct EnvelopeBatch {
    int count = 0;
    Money total;
    static EnvelopeBatch of(const QList<EnvelopeRow> &rows);
    bool operator==(const EnvelopeBatch &) const = default;
};

// Reads and writes Donations.
class DonationStore {
public:
    explicit DonationStore(TTBDataMod &data) : m_data(data) {}

    // --- Fund transactions and transfers to the diocese ---
    // Envelope numbers of money credited to a fund other than in an envelope.
    static constexpr int AggregatedDonations = -1;
    static constexpr int FundAdjustment = -2;

    // Stores a new row (its DonationID is ignored) and gives the number it was given.
    int insert(const DonationRow &row);
    // Stores new rows as insert() does, on one statement prepared once, for many rows in one
    // transaction.
    class Inserter {
    public:
        explicit Inserter(TTBDataMod &data);
        int insert(const DonationRow &row);

    private:
        Sql m_insert;
        // Rows in a row often share a day: its stored text is made once.
        QDateTime m_lastStamp;
        QVariant m_lastStampText;
    };
    // The sum of all the fund's donations, whatever their date; nothing when the fund has none.
    std::optional<Money> fundTotal(int fundId) const;

    // --- Envelope entry ---
    // The envelopes of a fund entered for day, in the order of entry. Rows stamped with a
    // time of day (money credited to the fund otherwise) are not envelopes and never match.
    QList<EnvelopeRow> envelopesOfDay(int parishId, int fundId, const QDate &day) const;
    EnvelopeBatch envelopeBatch(int parishId, int fundId, const QDate &day) const
    {
        return EnvelopeBatch::of(envelopesOfDay(parishId, fundId, day));
    }
    // --- What is held about one parishioner ---
    // Every donation of the envelope in the file, to any fund of any year, by date and entry.
    QList<EnvelopeRow> ofEnvelope(int parishId, int envNo) const;

    // Corrects the number and amount of one stored envelope; nothing else of it changes.
    // Both change the envelope only as it was read (asRead): when someone else has changed or
    // deleted it since, nothing is stored and a DbError of kind Changed says so.
    void correctEnvelope(const EnvelopeRow &asRead, int envNo, Money amount);
    // Deletes one stored envelope: one entered twice or by mistake.
    void removeEnvelope(const EnvelopeRow &asRead);

private:
    static QList<EnvelopeRow> envelopeRows(Sql &q);
    TTBDataMod &m_data;
};
