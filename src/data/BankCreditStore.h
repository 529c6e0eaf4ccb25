#pragma once
#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>

class TTBDataMod;

// A credit of the bank's statement that was brought in as a donation. A day may hold identical
// credits (the same reference and amount twice); occurrence tells them apart, first is 1.
struct BankCreditRow {
    int parishId = 0;
    int envNo = 0;
    QDate date;
    QString reference; // as credits are compared: see BankReference::folded
    Money amount;
    int occurrence = 1;
    int donationId = 0;

    bool operator==(const BankCreditRow &) const = default;
};

// Reads and writes BankCredit: what the statements brought in, so no credit comes in twice.
class BankCreditStore {
public:
    explicit BankCreditStore(TTBDataMod &data) : m_data(data) {}

    // The parish's credits brought in dated from first to last, by date.
    QList<BankCreditRow> between(int parishId, const QDate &first, const QDate &last) const;
    // Records credits whose donations are stored, in the caller's transaction.
    void record(const QList<BankCreditRow> &rows);

private:
    TTBDataMod &m_data;
};
