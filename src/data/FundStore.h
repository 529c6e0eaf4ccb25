#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

class TTBDataMod;

// A row of Funds.
struct FundRow {
    int fundId = 0;
    QString name;
    QString subName;
    int parishId = 0;
    int accountPeriod = 0;
    int accountId = 0;
    QDateTime collectionDate;  // null when not set
    bool showOnRpt = true;
    bool aggrOnRpt = false;
    bool active = true;
    QDateTime inactivatedDate;
};

// Reads and writes Funds.
class FundStore {
public:
    explicit FundStore(TTBDataMod &data) : m_data(data) {}

    // --- Fund transactions and transfers to the diocese ---
    // The parish's active funds of one accounting year, in name order.
    QList<FundRow> activeOfYear(int parishId, int year) const;
    // The parish's active funds paid into accounts it does not maintain (central funds), of
    // every accounting year, in the order they were made.
    QList<FundRow> activeCentral(int parishId) const;

private:
    TTBDataMod &m_data;
};
