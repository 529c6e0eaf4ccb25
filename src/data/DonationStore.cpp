#include "data/DonationStore.h"
#include "data/DateCodec.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

// Envelope entry.

int DonationStore::addEnvelope(int parishId, int fundId, const QDate &day, int envNo, double amount)
{
    Sql q(m_data.db(), "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount)"
                       " VALUES (:parish, :fund, :env, :day, :amount)");
    q.bind(":parish", parishId).bind(":fund", fundId).bind(":env", envNo);
    q.bind(":day", DateCodec::toDb(day)).bind(":amount", amount);
    q.exec();
    return q.lastInsertId().toInt();
}

QList<EnvelopeRow> DonationStore::envelopesOfDay(int parishId, int fundId, const QDate &day) const
{
    // Envelopes carry no time of day, so equality with the day's midnight finds exactly them.
    // The unary plus keeps the planner off the ParishID index, which in a one-parish file holds
    // every row; the (FundID, DateStamp) index finds the day directly.
    Sql q(m_data.db(), "SELECT d.DonationID, d.EnvNo, d.Amount, d.DateStamp, f.Name"
                       " FROM Donations d INNER JOIN Funds f ON f.FundID = d.FundID"
                       " WHERE d.DateStamp = :day AND d.FundID = :fund AND +d.ParishID = :parish"
                       " ORDER BY d.DonationID");
    q.bind(":day", DateCodec::toDb(day)).bind(":fund", fundId).bind(":parish", parishId);
    q.exec();
    QList<EnvelopeRow> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(),
                     DateCodec::fromDb(q.value(3)), q.value(4).toString()});
    return rows;
}

void DonationStore::correctEnvelope(int donationId, int envNo, double amount)
{
    Sql q(m_data.db(), "UPDATE Donations SET EnvNo = :env, Amount = :amount WHERE DonationID = :id");
    q.bind(":env", envNo).bind(":amount", amount).bind(":id", donationId);
    q.exec();
}
