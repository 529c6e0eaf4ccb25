#include "data/TransactionStore.h"
#include "data/DateCodec.h"
#include "data/Money.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

// --- Account transactions and transfers to the diocese ---

namespace {

const char *const Columns = "TransactionID, ParishID, AccountID, Credit, ChequeNo, Payee, Amount, Notes,"
                            " TransactionDate, ExpCatID";

TransactionRow readRow(const Sql &q)
{
    TransactionRow r;
    r.transactionId = q.value(0).toInt();
    r.parishId = q.value(1).toInt();
    r.accountId = q.value(2).toInt();
    r.credit = q.value(3).toInt() != 0;
    r.chequeNo = q.value(4).toInt();
    r.payee = q.value(5).toString();
    r.amount = q.value(6).toDouble();
    r.notes = q.value(7).toString();
    r.transactionDate = DateCodec::fromDb(q.value(8));
    r.expCatId = q.value(9).toInt();
    return r;
}

// 0 stands for "none" in the row; the table holds NULL.
QVariant orNull(int value) { return value ? QVariant(value) : QVariant(QMetaType(QMetaType::Int)); }

void bindValues(Sql &q, const TransactionRow &r)
{
    q.bind(":parish", r.parishId)
        .bind(":account", r.accountId)
        .bind(":credit", r.credit ? 1 : 0)
        .bind(":cheque", orNull(r.chequeNo))
        .bind(":payee", r.payee)
        .bind(":amount", r.amount)
        .bind(":notes", r.notes)
        .bind(":date", DateCodec::toDbValue(r.transactionDate))
        .bind(":cat", orNull(r.expCatId));
}

TransactionListRow listRow(const TransactionRow &r)
{
    return {r.transactionId, r.transactionDate, r.credit ? "cr" : "db",
            r.credit ? QString() : TransactionStore::chequeText(r.chequeNo),
            r.payee, Money::plain(r.amount), r.notes};
}

} // namespace

QString TransactionStore::chequeText(int chequeNo)
{
    if (chequeNo == DirectDebit)
        return QStringLiteral("dd");
    if (chequeNo == Transfer)
        return QStringLiteral("trx");
    return QStringLiteral("%1").arg(chequeNo, 2, 10, QChar('0'));
}

QList<TransactionListRow> TransactionStore::accountYear(int accountId, int year) const
{
    Sql q(m_data.db(), QStringLiteral("SELECT %1 FROM \"Transaction\""
                                      " WHERE AccountID = :account"
                                      " AND TransactionDate >= :yst AND TransactionDate <= :yend"
                                      " AND (Credit = 1 OR ChequeNo = :dd OR ChequeNo = :trx OR ChequeNo > 0)"
                                      " ORDER BY TransactionDate DESC, TransactionID DESC")
                             .arg(Columns));
    q.bind(":account", accountId)
        .bind(":yst", DateCodec::yearStart(year))
        .bind(":yend", DateCodec::yearEnd(year))
        .bind(":dd", DirectDebit)
        .bind(":trx", Transfer)
        .exec();
    QList<TransactionListRow> rows;
    while (q.next())
        rows.append(listRow(readRow(q)));
    return rows;
}

std::optional<TransactionRow> TransactionStore::find(int parishId, int transactionId) const
{
    Sql q(m_data.db(), QStringLiteral("SELECT %1 FROM \"Transaction\""
                                      " WHERE ParishID = :parish AND TransactionID = :id")
                             .arg(Columns));
    q.bind(":parish", parishId).bind(":id", transactionId).exec();
    if (!q.next())
        return std::nullopt;
    return readRow(q);
}

int TransactionStore::insert(const TransactionRow &row)
{
    Sql q(m_data.db(), "INSERT INTO \"Transaction\" (ParishID, AccountID, Credit, ChequeNo, Payee, Amount,"
                       " Notes, TransactionDate, ExpCatID)"
                       " VALUES (:parish, :account, :credit, :cheque, :payee, :amount, :notes, :date, :cat)");
    bindValues(q, row);
    q.exec();
    return q.lastInsertId().toInt();
}

void TransactionStore::update(const TransactionRow &row)
{
    Sql q(m_data.db(), "UPDATE \"Transaction\" SET ParishID = :parish, AccountID = :account, Credit = :credit,"
                       " ChequeNo = :cheque, Payee = :payee, Amount = :amount, Notes = :notes,"
                       " TransactionDate = :date, ExpCatID = :cat"
                       " WHERE TransactionID = :id");
    bindValues(q, row);
    q.bind(":id", row.transactionId).exec();
}

void TransactionStore::remove(int parishId, int transactionId)
{
    Sql q(m_data.db(), "DELETE FROM \"Transaction\" WHERE ParishID = :parish AND TransactionID = :id");
    q.bind(":parish", parishId).bind(":id", transactionId).exec();
}
