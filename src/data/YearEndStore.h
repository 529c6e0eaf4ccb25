#pragma once
#include <optional>
#include "data/Money.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The statements of year end, on whichever file they are given (the current file or an archive
// copy), for all parishes unless a parish is named. An accounting year's transactions are those
// dated before 1 January of the next year, whatever their time of day.
namespace YearEndStore {

// The archive keeps nothing of the years after its own.
void stripAfter(const QSqlDatabase &db, int year);
// Retired parishioners whose last donation is dated in the archived years go first, since the
// funds' removal takes their donations; then the archived funds with their donations, and the
// transactions of the archived years.
void stripUpTo(const QSqlDatabase &db, int year, std::optional<int> parishId = std::nullopt);

// What a file holds of the years up to one: its funds with their donations, and its transactions.
struct Holding {
    struct Fund {
        int fundId;
        int parishId;
        int accountPeriod;
        QString name;
        int donations;
        Money total;
        bool operator==(const Fund &) const = default;
    };
    QList<Fund> funds;   // in FundID order
    int transactions = 0;
    Money transactionTotal;
    bool isEmpty() const { return funds.isEmpty() && transactions == 0; }
    bool operator==(const Holding &) const = default;
};
Holding holdingUpTo(const QSqlDatabase &db, int year, std::optional<int> parishId = std::nullopt);

// The retired parishioners of a parish, by envelope number, with what they gave in the years kept.
struct Retired {
    int envNo;
    QString firstName;
    QString lastName;
    Money given;
};
QList<Retired> retiredOfParish(const QSqlDatabase &db, int parishId);
// The row becomes the "Unused" placeholder that frees its envelope number for a new parishioner.
void makePlaceholder(const QSqlDatabase &db, int parishId, int envNo);

// Counts and years that a restore's confirmation shows. A file holds the accounting years of its
// funds and of its transactions, in order.
int parishionerCount(const QSqlDatabase &db);
int donationCount(const QSqlDatabase &db);
// Of one parish alone, when given (the server holds every parish's books).
QList<int> accountingYears(const QSqlDatabase &db, std::optional<int> parish = std::nullopt);

} // namespace YearEndStore
