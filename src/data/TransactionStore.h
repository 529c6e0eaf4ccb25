#pragma once
#include "data/Money.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class Sql;
class TTBDataMod;

// A row of "Transaction".
struct TransactionRow {
    int transactionId = 0;
    int parishId = 0;
    int accountId = 0;
    bool credit = false;
    int chequeNo = 0;        // debits: cheque number > 0, -1 direct debit, -2 transfer
    QString payee;           // the payer on a credit
    Money amount;
    QString notes;
    QDateTime transactionDate;
    int expCatId = 0;        // 0: none

    bool operator==(const TransactionRow &) const = default;
};

// One line of an account's list of transactions, as shown.
struct TransactionListRow {
    int transactionId = 0;
    QDateTime transactionDate;
    QString crdb;            // "cr" or "db"
    QString cheque;          // "" on a credit; "dd", "trx", or the cheque number with at least two digits
    QString payee;
    QString amount;          // "0.00"
    QString notes;

    bool operator==(const TransactionListRow &) const = default;
};

// Reads and writes "Transaction".
class TransactionStore {
public:
    explicit TransactionStore(TTBDataMod &data) : m_data(data) {}

    // --- Account transactions and transfers to the diocese ---
    // Payment methods of a debit as ChequeNo carries them; a cheque number is above 0.
    static constexpr int DirectDebit = -1;
    static constexpr int Transfer = -2;
    // How a debit's payment method is shown: "dd", "trx", or the cheque number with at least two digits.
    static QString chequeText(int chequeNo);
    // The same in words, for print: "Direct debit", "Transfer", or the cheque number as above.
    static QString paymentInWords(int chequeNo);

    // The account's transactions dated in the calendar year, newest first: its credits and
    // its debits by cheque, direct debit or transfer.
    QList<TransactionListRow> accountYear(int accountId, int year) const;
    std::optional<TransactionRow> find(int parishId, int transactionId) const;
    // Stores a new row (its TransactionID is ignored) and gives the number it was given.
    int insert(const TransactionRow &row);
    // Each changes the transaction only as it was read (asRead): when someone else has changed or
    // deleted it since, nothing is stored and a DbError of kind Changed says so.
    void update(const TransactionRow &row, const TransactionRow &asRead);
    void remove(const TransactionRow &asRead);

    // Runs a statement over "Transaction" and reads its rows, each column found by its name.
    static QList<TransactionRow> rows(Sql &q);

private:
    TTBDataMod &m_data;
};
