#pragma once
#include "data/Money.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Which columns of a bank's statement hold what, counted from 0 (-1: none). A statement has
// one amount column (credits above 0, debits below) or a credit and a debit column; a line whose
// amount column is empty is read from the other two.
struct BankColumns {
    int date = -1;
    int reference = -1;
    int amount = -1;
    int credit = -1;
    int debit = -1;

    // A date, a reference and an amount or a credit column.
    bool complete() const { return date >= 0 && reference >= 0 && (amount >= 0 || credit >= 0); }
    // As the settings keep them for a bank: "date=0;reference=2;amount=3".
    QString toText() const;
    static BankColumns fromText(const QString &text);
    bool operator==(const BankColumns &) const = default;
};

// A credit of the statement: money paid into the parish's account.
struct BankCreditLine {
    qint64 line = 0;
    QDate date;
    QString reference; // trimmed, runs of spaces as one
    Money amount;
};

// A line of the statement that could not be read, and why.
struct BankLineRefusal {
    qint64 line = 0;
    QString reason;
    bool operator==(const BankLineRefusal &) const = default;
};

// The statement's lines as they are read: the credits in the file's order, the debits counted,
// each line that cannot be read with its reason.
class BankStatement {
    Q_DECLARE_TR_FUNCTIONS(BankStatement)

public:
    explicit BankStatement(BankColumns columns) : m_columns(columns) {}

    // Reads one line of the file (line: where it begins, from 1).
    void add(qint64 line, const QStringList &fields);

    const QList<BankCreditLine> &credits() const { return m_credits; }
    int debits() const { return m_debits; }
    const QList<BankLineRefusal> &refused() const { return m_refused; }

    // The dates banks write: day first (05/03/2026, 5/3/26, 05-03-2026, 05.03.2026, 05 Mar 2026,
    // 05-Mar-2026) or the year first (2026-03-05, with or without a time of day).
    static std::optional<QDate> date(const QString &text);
    // Amounts as banks write them: "1,234.50", "-25.00", "+25.00", "€25.00".
    static std::optional<Money> amount(const QString &text);

private:
    BankColumns m_columns;
    QList<BankCreditLine> m_credits;
    int m_debits = 0;
    QList<BankLineRefusal> m_refused;
};
