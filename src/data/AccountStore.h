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

private:
    TTBDataMod &m_data;
};
