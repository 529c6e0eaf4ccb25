#include "data/DonationStore.h"
#include "data/AsRead.h"
#include "data/DateCodec.h"
#include "data/Dialect.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <QCoreApplication>

// --- Fund transactions and transfers to the diocese ---

int DonationStore::insert(const DonationRow &row) { return Inserter(m_data).insert(row); }

DonationStore::Inserter::Inserter(TTBDataMod &data)
    : m_insert(data.db(), "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount)"
                          " VALUES (:parish, :fund, :env, :stamp, :amount)" + Dialect::returning(data.db(), "DonationID"))
{
}

int DonationStore::Inserter::insert(const DonationRow &row)
{
    // Compared by their fields: comparing local date-times would ask the time-zone rules.
    if (row.dateStamp.date() != m_lastStamp.date() || row.dateStamp.time() != m_lastStamp.time()
        || m_lastStampText.isNull()) {
        m_lastStamp = row.dateStamp;
        m_lastStampText = DateCodec::toDbValue(row.dateStamp);
    }
    m_insert.bind(":parish", row.parishId)
        .bind(":fund", row.fundId)
        .bind(":env", row.envNo)
        .bind(":stamp", m_lastStampText)
        .bind(":amount", row.amount)
        .exec();
    return m_insert.lastInsertId().toInt();
}

std::optional<Money> DonationStore::fundTotal(int fundId) const
{
    Sql q(m_data.db(), "SELECT " + Sql::centsSum("Amount") + " FROM Donations WHERE FundID = :fund");
    q.bind(":fund", fundId).exec();
    return q.next() ? q.sum(0) : std::nullopt;
}

// --- Envelope entry ---

QList<EnvelopeRow> DonationStore::ofEnvelope(int parishId, int envNo) const
{
    // "+d.ParishID" keeps the planner on the envelope's index: by the parish's, which also gives
    // the dates in order, it would read every donation of the parish for one envelope's.
    Sql q(m_data.db(), "SELECT d.DonationID AS DonationID, d.EnvNo AS EnvNo, d.Amount AS Amount,"
                       " d.DateStamp AS DateStamp, f.Name AS FundName"
                       " FROM Donations d LEFT JOIN Funds f ON f.FundID = d.FundID"
                       " WHERE d.EnvNo = :env AND +d.ParishID = :parish"
                       " ORDER BY d.DateStamp, d.DonationID");
    q.bind(":env", envNo).bind(":parish", parishId);
    return envelopeRows(q);
}

QList<EnvelopeRow> DonationStore::envelopesOfDay(int parishId, int fundId, const QDate &day) const
{
    // Envelopes carry no time of day, so equality with the day's midnight finds exactly them.
    // The unary plus keeps the planner off the ParishID index, which in a one-parish file holds
    // every row; the (FundID, DateStamp) index finds the day directly.
    Sql q(m_data.db(), "SELECT d.DonationID AS DonationID, d.EnvNo AS EnvNo, d.Amount AS Amount,"
                       " d.DateStamp AS DateStamp, f.Name AS FundName"
                       " FROM Donations d INNER JOIN Funds f ON f.FundID = d.FundID"
                       " WHERE d.DateStamp = :day AND d.FundID = :fund AND +d.ParishID = :parish"
                       " ORDER BY d.DonationID");
    q.bind(":day", DateCodec::toDb(day)).bind(":fund", fundId).bind(":parish", parishId);
    return envelopeRows(q);
}

QList<EnvelopeRow> DonationStore::envelopeRows(Sql &q)
{
    q.exec();
    const int id = q.column("DonationID"), env = q.column("EnvNo"), amount = q.column("Amount"),
              stamp = q.column("DateStamp"), fund = q.column("FundName");
    QList<EnvelopeRow> rows;
    while (q.next())
        rows.append({.donationId = q.value(id).toInt(),
                     .envNo = q.value(env).toInt(),
                     .amount = q.money(amount),
                     .dateStamp = DateCodec::fromDb(q.value(stamp)),
                     .fundName = q.value(fund).toString()});
    return rows;
}

EnvelopeBatch EnvelopeBatch::of(const QList<EnvelopeRow> &rows)
{
    Money sum;
    for (const EnvelopeRow &row : rows)
        sum += row.amount;
    return {int(rows.size()), sum};
}

namespace {

AsRead asReadOf(const QSqlDatabase &db, const EnvelopeRow &row)
{
    AsRead was(db);
    was.number("EnvNo", row.envNo).money("Amount", row.amount).moment("DateStamp", row.dateStamp);
    return was;
}

QString changed(const EnvelopeRow &row)
{
    return QCoreApplication::translate("DonationStore",
                                       "Envelope %1 of %2 was changed or deleted by someone else after it was shown "
                                       "here, so your change has not been stored. The day's envelopes are shown as "
                                       "stored now: make your change again if it is still needed.")
        .arg(QString::number(row.envNo), row.amount.euro());
}

} // namespace

void DonationStore::correctEnvelope(const EnvelopeRow &asRead, int envNo, Money amount)
{
    const AsRead was = asReadOf(m_data.db(), asRead);
    Sql q(m_data.db(), "UPDATE Donations SET EnvNo = :env, Amount = :amount WHERE DonationID = :id" + was.conditions());
    q.bind(":env", envNo).bind(":amount", amount).bind(":id", asRead.donationId);
    was.exec(q, changed(asRead));
}

void DonationStore::removeEnvelope(const EnvelopeRow &asRead)
{
    const AsRead was = asReadOf(m_data.db(), asRead);
    Sql q(m_data.db(), "DELETE FROM Donations WHERE DonationID = :id" + was.conditions());
    q.bind(":id", asRead.donationId);
    was.exec(q, changed(asRead));
}
