#include "data/TransactionStore.h"
#include "data/AsRead.h"
#include "data/DateCodec.h"
#include "data/Dialect.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"
#include <QCoreApplication>

// --- Account transactions and transfers to the diocese ---

QList<TransactionRow> TransactionStore::rows(Sql &q)
{
    q.exec();
    const int id = q.column("TransactionID"), parish = q.column("ParishID"), account = q.column("AccountID"),
              credit = q.column("Credit"), cheque = q.column("ChequeNo"), payee = q.column("Payee"),
              amount = q.column("Amount"), notes = q.column("Notes"), date = q.column("TransactionDate"),
              category = q.column("ExpCatID");
    QList<TransactionRow> rows;
    while (q.next())
        rows.append({.transactionId = q.value(id).toInt(),
                     .parishId = q.value(parish).toInt(),
                     .accountId = q.value(account).toInt(),
                     .credit = q.value(credit).toInt() != 0,
                     .chequeNo = q.value(cheque).toInt(),
                     .payee = q.value(payee).toString(),
                     .amount = q.money(amount),
                     .notes = q.value(notes).toString(),
                     .transactionDate = DateCodec::fromDb(q.value(date)),
                     .expCatId = q.value(category).toInt()});
    return rows;
}

namespace {

const char *const Columns = "TransactionID, ParishID, AccountID, Credit, ChequeNo, Payee, Amount, Notes,"
                            " TransactionDate, ExpCatID";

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

AsRead asReadOf(const QSqlDatabase &db, const TransactionRow &r)
{
    AsRead was(db);
    was.number("ParishID", r.parishId)
        .number("AccountID", r.accountId)
        .flag("Credit", r.credit)
        .number("ChequeNo", r.chequeNo)
        .text("Payee", r.payee)
        .money("Amount", r.amount)
        .text("Notes", r.notes)
        .moment("TransactionDate", r.transactionDate)
        .number("ExpCatID", r.expCatId);
    return was;
}

QString changed()
{
    return QCoreApplication::translate("TransactionStore",
                                       "This transaction was changed or deleted by someone else after it was shown "
                                       "here, so your change has not been stored. What is stored now is shown: make "
                                       "your change again if it is still needed.");
}

TransactionListRow listRow(const TransactionRow &r)
{
    return {r.transactionId, r.transactionDate, r.credit ? "cr" : "db",
            r.credit ? QString() : TransactionStore::chequeText(r.chequeNo),
            r.payee, r.amount.plain(), r.notes};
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

QString TransactionStore::paymentInWords(int chequeNo)
{
    if (chequeNo == DirectDebit)
        return QCoreApplication::translate("TransactionStore", "Direct debit");
    if (chequeNo == Transfer)
        return QCoreApplication::translate("TransactionStore", "Transfer");
    return chequeText(chequeNo);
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
        .bind(":trx", Transfer);
    QList<TransactionListRow> list;
    for (const TransactionRow &row : rows(q))
        list.append(listRow(row));
    return list;
}

std::optional<TransactionRow> TransactionStore::find(int parishId, int transactionId) const
{
    Sql q(m_data.db(), QStringLiteral("SELECT %1 FROM \"Transaction\""
                                      " WHERE ParishID = :parish AND TransactionID = :id")
                             .arg(Columns));
    q.bind(":parish", parishId).bind(":id", transactionId);
    const QList<TransactionRow> found = rows(q);
    if (found.isEmpty())
        return std::nullopt;
    return found.constFirst();
}

int TransactionStore::insert(const TransactionRow &row)
{
    Sql q(m_data.db(), "INSERT INTO \"Transaction\" (ParishID, AccountID, Credit, ChequeNo, Payee, Amount,"
                       " Notes, TransactionDate, ExpCatID)"
                       " VALUES (:parish, :account, :credit, :cheque, :payee, :amount, :notes, :date, :cat)" + Dialect::returning(m_data.db(), "TransactionID"));
    bindValues(q, row);
    q.exec();
    return q.lastInsertId().toInt();
}

void TransactionStore::update(const TransactionRow &row, const TransactionRow &asRead)
{
    const AsRead was = asReadOf(m_data.db(), asRead);
    Sql q(m_data.db(), "UPDATE \"Transaction\" SET ParishID = :parish, AccountID = :account, Credit = :credit,"
                       " ChequeNo = :cheque, Payee = :payee, Amount = :amount, Notes = :notes,"
                       " TransactionDate = :date, ExpCatID = :cat"
                       " WHERE TransactionID = :id" + was.conditions());
    bindValues(q, row);
    q.bind(":id", row.transactionId);
    was.exec(q, changed());
}

void TransactionStore::remove(const TransactionRow &asRead)
{
    const AsRead was = asReadOf(m_data.db(), asRead);
    Sql q(m_data.db(), "DELETE FROM \"Transaction\" WHERE ParishID = :parish AND TransactionID = :id" + was.conditions());
    q.bind(":parish", asRead.parishId).bind(":id", asRead.transactionId);
    was.exec(q, changed());
}
