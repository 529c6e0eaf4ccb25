#pragma once
#include "data/Money.h"
#include "exchange/logic/BankStatement.h"
#include "exchange/logic/CsvFile.h"
#include "exchange/logic/ImportJob.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class TTBDataMod;

// A statement's credits set against the parish's standing orders: what would be stored, what
// was stored before, and what is listed for the treasurer to follow up.
struct BankImportPlan {
    struct Donation {
        BankCreditLine credit;
        int envNo = 0;
        int fundId = 0;
        QString fundName;
        int year = 0;       // the fund's accounting year: that of the credit's date
        int occurrence = 1; // among the file's identical credits of the day
    };
    // A credit that is not brought in, and why.
    struct Unmatched {
        BankCreditLine credit;
        QString reason;
    };
    // A fund's share of what would be stored.
    struct FundTotal {
        QString fundName;
        int year = 0;
        int count = 0;
        Money total;
    };

    QList<Donation> donations;     // in the file's order
    QList<Unmatched> unmatched;    // in the file's order
    QList<BankCreditLine> alreadyIn; // credits an earlier statement brought in
    int debits = 0;
    QList<BankLineRefusal> refused;

    Money total() const;
    // The donations by fund and year, in order of fund name and year.
    QList<FundTotal> byFund() const;
};

namespace BankImport {

// Sets the credits of the statement against the parish's orders. A credit whose reference
// belongs to no order, to several, or to an order whose fund has no fund of that name in the
// year of the credit's date is listed, never guessed. A credit is the same as one brought in
// before when its date, reference and amount are, and it is as many identical credits of that day
// into the statement.
BankImportPlan plan(TTBDataMod &data, int parishId, const BankStatement &statement);

// What the confirmation says before anything is stored.
QString summary(const BankImportPlan &plan);

// Stores each donation as an envelope of its day to its fund, and the credit as brought in, in
// one transaction: a stop at any moment leaves the file as it was. Told its steps as it goes.
// Told how far it is after each block of rows; false from progress abandons it, nothing stored.
bool store(TTBDataMod &data, int parishId, const BankImportPlan &plan, const ImportProgress &progress = {});

// The credits not brought in, for the treasurer to follow up: line, date, amount, reference, why.
CsvFile::Table unmatchedTable(const BankImportPlan &plan);

} // namespace BankImport
