#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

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
};

// Reads and writes Accounts.
class AccountStore {
public:
    explicit AccountStore(TTBDataMod &data) : m_data(data) {}

    // --- Account transactions and transfers to the diocese ---
    // The parish's active accounts, in name order.
    QList<AccountRow> activeByName(int parishId) const;
    // The parish's active accounts that it maintains itself, in the order they were made.
    QList<AccountRow> activeLocal(int parishId) const;

private:
    TTBDataMod &m_data;
};
