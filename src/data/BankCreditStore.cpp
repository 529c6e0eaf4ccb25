#include "data/BankCreditStore.h"
#include "data/DateCodec.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

QList<BankCreditRow> BankCreditStore::between(int parishId, const QDate &first, const QDate &last) const
{
    Sql q(m_data.db(), "SELECT ParishID, EnvNo, CreditDate, Reference, Amount, Occurrence, DonationID FROM BankCredit"
                       " WHERE ParishID = :parish AND CreditDate >= :first AND CreditDate <= :last"
                       " ORDER BY CreditDate, BankCreditID");
    q.bind(":parish", parishId).bind(":first", DateCodec::toDb(first)).bind(":last", DateCodec::toDb(last)).exec();
    const int parish = q.column("ParishID"), env = q.column("EnvNo"), date = q.column("CreditDate"),
              reference = q.column("Reference"), amount = q.column("Amount"), occurrence = q.column("Occurrence"),
              donation = q.column("DonationID");
    QList<BankCreditRow> rows;
    while (q.next())
        rows.append({.parishId = q.value(parish).toInt(),
                     .envNo = q.value(env).toInt(),
                     .date = DateCodec::fromDb(q.value(date)).date(),
                     .reference = q.value(reference).toString(),
                     .amount = q.money(amount),
                     .occurrence = q.value(occurrence).toInt(),
                     .donationId = q.value(donation).toInt()});
    return rows;
}

void BankCreditStore::record(const QList<BankCreditRow> &rows)
{
    Sql q(m_data.db(), "INSERT INTO BankCredit (ParishID, EnvNo, CreditDate, Reference, Amount, Occurrence, DonationID)"
                       " VALUES (:parish, :env, :date, :reference, :amount, :occurrence, :donation)");
    for (const BankCreditRow &row : rows)
        q.bind(":parish", row.parishId)
            .bind(":env", row.envNo)
            .bind(":date", DateCodec::toDb(row.date))
            .bind(":reference", row.reference)
            .bind(":amount", row.amount)
            .bind(":occurrence", row.occurrence)
            .bind(":donation", row.donationId)
            .exec();
}
