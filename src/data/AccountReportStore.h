#pragma once
#include "data/Money.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class TTBDataMod;

// An account's money of a period: what its own transactions paid in and out, and beside them
// what the donations to the funds that pay into it brought in.
struct AccountTotalRow {
    QString accountName;
    Money credits;
    Money debits;
    Money donations;
    Money balance() const { return credits - debits; }
};

// One debit as the expenditure report lists it; an empty category when it has none.
struct ExpenditureRow {
    QString category;
    QDateTime date;
    QString cheque;  // "Direct debit", "Transfer", or the cheque number with at least two digits
    QString payee;
    QString accountName;
    QString notes;
    Money amount;
};

// The account reports' rows: the parish's active accounts over a calendar year, or one month of
// it (month 1 to 12; 0 for the whole year). A transaction's year is that of its date.
class AccountReportStore {
public:
    explicit AccountReportStore(TTBDataMod &data) : m_data(data) {}

    // Every active account of the parish, with or without transactions, in name order; its
    // donations are those to the funds of the accounting year that pay into it.
    QList<AccountTotalRow> totals(int parishId, int year) const;
    // The debits of one active account, or of every one, by category name with those without a
    // category last, then by date and order of entry.
    QList<ExpenditureRow> expenditure(int parishId, int year, int month, std::optional<int> accountId) const;

private:
    TTBDataMod &m_data;
};
