#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

class TTBDataMod;

// A row of "Transaction".
struct TransactionRow {
    int transactionId = 0;
    int parishId = 0;
    int accountId = 0;
    bool credit = false;
    int chequeNo = 0;        // debits: cheque number > 0, -1 direct debit, -2 transfer
    QString payee;           // the payer on a credit
    double amount = 0;
    QString notes;
    QDateTime transactionDate;
    int expCatId = 0;        // 0: none
};

// Reads and writes "Transaction".
class TransactionStore {
public:
    explicit TransactionStore(TTBDataMod &data) : m_data(data) {}

private:
    TTBDataMod &m_data;
};
