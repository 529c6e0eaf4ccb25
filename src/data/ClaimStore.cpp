#include "data/ClaimStore.h"
#include "data/AsRead.h"
#include "data/DateCodec.h"
#include "data/Dialect.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <QCoreApplication>

bool ClaimStore::present() const { return m_data.schemaVersion() >= 2; }

QList<DonorYearRow> ClaimStore::yearTotals(int parishId, int year, Money minimum) const
{
    Sql q(m_data.db(),
          "SELECT " + ParishionerStore::columns("p") + ", t.Total AS Total FROM Parishioner p,"
          " (SELECT EnvNo, " + Sql::centsSum("Amount") + " AS Total FROM Donations"
          "  WHERE ParishID = :parish AND EnvNo > 0 AND DateStamp BETWEEN :start AND :end"
          "  GROUP BY EnvNo HAVING " + Sql::centsSum("Amount") + " >= :minimum) t"
          " WHERE p.ParishID = :owner AND p.EnvNo = t.EnvNo ORDER BY p.EnvNo");
    q.bind(":parish", parishId)
        .bind(":start", DateCodec::yearStart(year))
        .bind(":end", DateCodec::yearEnd(year))
        .bind(":minimum", minimum.cents())
        .bind(":owner", parishId)
        .exec();
    const ParishionerStore::Fields at(q);
    const int total = q.column("Total");
    QList<DonorYearRow> rows;
    // Summed in cents, so the sum never drifts.
    while (q.next())
        rows.append({ParishionerStore::readRow(q, at), q.sum(total).value_or(Money())});
    return rows;
}

QSet<int> ClaimStore::claimedEnvelopes(int parishId, int year) const
{
    QSet<int> envelopes;
    if (!present())
        return envelopes;
    Sql q(m_data.db(), "SELECT EnvNo FROM ClaimLine WHERE ParishID = :parish AND TaxYear = :year");
    q.bind(":parish", parishId).bind(":year", year).exec();
    while (q.next())
        envelopes.insert(q.value(0).toInt());
    return envelopes;
}

int ClaimStore::record(const ClaimRow &claim, const QList<ClaimLineRow> &lines)
{
    SqlTransaction tx(m_data.db());
    Sql c(m_data.db(), "INSERT INTO Claim (ParishID, TaxYear, ClaimedOn, Reference, Total, Gross, Refund)"
                       " VALUES (:parish, :year, :on, :reference, :total, :gross, :refund)" + Dialect::returning(m_data.db(), "ClaimID"));
    c.bind(":parish", claim.parishId)
        .bind(":year", claim.taxYear)
        .bind(":on", DateCodec::toDbValue(claim.claimedOn))
        .bind(":reference", claim.reference)
        .bind(":total", claim.total)
        .bind(":gross", claim.gross)
        .bind(":refund", claim.refund)
        .exec();
    const int id = c.lastInsertId().toInt();
    Sql l(m_data.db(), "INSERT INTO ClaimLine (ClaimID, ParishID, TaxYear, EnvNo, CertificateID, DonorName, PPSNum,"
                       " Total, Gross, Refund, Associated) VALUES (:claim, :parish, :year, :env, :certificate,"
                       " :name, :pps, :total, :gross, :refund, :associated)");
    for (const ClaimLineRow &line : lines)
        l.bind(":claim", id)
            .bind(":parish", claim.parishId)
            .bind(":year", claim.taxYear)
            .bind(":env", line.envNo)
            .bind(":certificate", line.certificateId)
            .bind(":name", line.donorName)
            .bind(":pps", line.pps)
            .bind(":total", line.total)
            .bind(":gross", line.gross)
            .bind(":refund", line.refund)
            .bind(":associated", line.associated ? 1 : 0)
            .exec();
    tx.commit();
    return id;
}

QList<ClaimRow> ClaimStore::claims(int parishId) const
{
    QList<ClaimRow> rows;
    if (!present())
        return rows;
    Sql q(m_data.db(), "SELECT c.ClaimID, c.TaxYear, c.ClaimedOn, c.Reference, c.Total, c.Gross, c.Refund,"
                       " c.RefundReceived, c.ReceivedOn,"
                       " (SELECT COUNT(*) FROM ClaimLine l WHERE l.ClaimID = c.ClaimID) AS Lines"
                       " FROM Claim c WHERE c.ParishID = :parish ORDER BY c.TaxYear DESC, c.ClaimID");
    q.bind(":parish", parishId).exec();
    const int id = q.column("ClaimID"), year = q.column("TaxYear"), on = q.column("ClaimedOn"),
              reference = q.column("Reference"), total = q.column("Total"), gross = q.column("Gross"),
              refund = q.column("Refund"), received = q.column("RefundReceived"), receivedOn = q.column("ReceivedOn"),
              lines = q.column("Lines");
    while (q.next())
        rows.append({.id = q.value(id).toInt(),
                     .parishId = parishId,
                     .taxYear = q.value(year).toInt(),
                     .claimedOn = DateCodec::fromDb(q.value(on)).date(),
                     .reference = q.value(reference).toString(),
                     .total = q.money(total),
                     .gross = q.money(gross),
                     .refund = q.money(refund),
                     .refundReceived = q.money(received),
                     .receivedOn = DateCodec::fromDb(q.value(receivedOn)).date(),
                     .lines = q.value(lines).toInt()});
    return rows;
}

QList<ClaimLineRow> ClaimStore::linesOf(int claimId) const
{
    QList<ClaimLineRow> rows;
    if (!present())
        return rows;
    Sql q(m_data.db(), "SELECT EnvNo, CertificateID, DonorName, PPSNum, Total, Gross, Refund, Associated"
                       " FROM ClaimLine WHERE ClaimID = :claim ORDER BY EnvNo");
    q.bind(":claim", claimId).exec();
    while (q.next())
        rows.append({.envNo = q.value(0).toInt(),
                     .certificateId = q.value(1).toInt(),
                     .donorName = q.value(2).toString(),
                     .pps = q.value(3).toString(),
                     .total = q.money(4),
                     .gross = q.money(5),
                     .refund = q.money(6),
                     .associated = q.value(7).toBool()});
    return rows;
}

void ClaimStore::setRefundReceived(const ClaimRow &asRead, Money amount, const QDate &on)
{
    AsRead was(m_data.db());
    was.money("RefundReceived", asRead.refundReceived).date("ReceivedOn", asRead.receivedOn);
    Sql q(m_data.db(), "UPDATE Claim SET RefundReceived = :amount, ReceivedOn = :on WHERE ClaimID = :claim"
                           + was.conditions());
    q.bind(":amount", on.isValid() ? QVariant(amount.toDouble()) : QVariant(QMetaType(QMetaType::Double)))
        .bind(":on", DateCodec::toDbValue(on))
        .bind(":claim", asRead.id);
    was.exec(q, QCoreApplication::translate("ClaimStore",
                                            "The refund of the claim for %1 was recorded or changed by someone else "
                                            "after it was shown here, so yours has not been stored. What is stored "
                                            "now is shown: record it again if it is still needed.")
                    .arg(asRead.taxYear));
}
