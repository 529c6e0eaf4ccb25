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

    // Envelope entry.
    // Every fund of the parish's accounting year, deleted ones too, by name.
    QList<FundRow> fundsOfYearWithDeleted(int parishId, int accountPeriod) const;

private:
    TTBDataMod &m_data;
};
