#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class Sql;
class TTBDataMod;

// A row of Accounts.
struct AccountRow {
    int accountId = 0;
    QString accName;
    int parishId = 0;
    QString notes;
    bool parishMaintained = false;
    bool active = true;
    QDateTime inactivatedDate;

    bool operator==(const AccountRow &) const = default;
};

// Reads and writes Accounts.
class AccountStore {
public:
    explicit AccountStore(TTBDataMod &data) : m_data(data) {}

    // The parish's active accounts, in name order (as NameOrder sorts).
    QList<AccountRow> activeOfParish(int parishId) const;
    // Every account of the parish, retired ones included, in name order.
    QList<AccountRow> allOfParish(int parishId) const;
    // The parish's active accounts that it maintains itself, in the order they were made.
    QList<AccountRow> activeLocal(int parishId) const;
    std::optional<AccountRow> byId(int accountId) const;
    // Stores a new row and gives the AccountID the database assigned.
    int insert(const AccountRow &row);
    // Writes every column of the row that has row.accountId over those it had when it was read
    // (asRead). When someone else has changed it since, nothing is stored and a DbError of kind
    // Changed says so.
    void update(const AccountRow &row, const AccountRow &asRead);

    // Runs a statement over Accounts and reads its rows, each column found by its name.
    static QList<AccountRow> rows(Sql &q);

private:
    TTBDataMod &m_data;
};
