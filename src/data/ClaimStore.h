#pragma once
#include "data/Money.h"
#include "data/ParishionerStore.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

class TTBDataMod;

// A donor's gifts of one tax year (a calendar year, by the donations' dates), with the
// envelope holder's names and address.
struct DonorYearRow {
    ParishionerRow parishioner;
    Money total;
};

// One donor on a claim, as it went in.
struct ClaimLineRow {
    int envNo = 0;
    int certificateId = 0;
    QString donorName;
    QString pps;
    Money total;   // claimed on
    Money gross;
    Money refund;
    bool associated = false;

    bool operator==(const ClaimLineRow &) const = default;
};

// A claim sent to Revenue for one tax year, and the refund it brought.
struct ClaimRow {
    int id = 0;
    int parishId = 0;
    int taxYear = 0;
    QDate claimedOn;
    QString reference;            // Revenue's
    Money total;
    Money gross;
    Money refund;
    Money refundReceived;         // while receivedOn is null, nothing has come
    QDate receivedOn;
    int lines = 0;                // read only: donors listed
};

// The year totals behind the refund, and the claims made.
class ClaimStore {
public:
    explicit ClaimStore(TTBDataMod &data) : m_data(data) {}

    // The donors of the parish whose gifts dated in the year come to at least minimum, by
    // envelope number. Money without an envelope (aggregated, adjustments) never counts.
    QList<DonorYearRow> yearTotals(int parishId, int year, Money minimum) const;
    // The envelopes a claim of the year already lists.
    QSet<int> claimedEnvelopes(int parishId, int year) const;
    // Stores the claim and its lines in one transaction; gives its number. A donor a claim of the
    // year already lists is refused by the database, and nothing is stored.
    int record(const ClaimRow &claim, const QList<ClaimLineRow> &lines);
    // Every claim of the parish, the latest tax year first.
    QList<ClaimRow> claims(int parishId) const;
    QList<ClaimLineRow> linesOf(int claimId) const;
    // Over what the claim held when it was read (asRead): when someone else has recorded or
    // changed the refund since, nothing is stored and a DbError of kind Changed says so.
    void setRefundReceived(const ClaimRow &asRead, Money amount, const QDate &on);

private:
    bool present() const;
    TTBDataMod &m_data;
};
