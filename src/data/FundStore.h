#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class Sql;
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

    bool operator==(const FundRow &) const = default;
};

// Reads and writes Funds.
class FundStore {
public:
    explicit FundStore(TTBDataMod &data) : m_data(data) {}

    // The active funds of the parish in the accounting year, in name order (as NameOrder sorts).
    QList<FundRow> activeInYear(int parishId, int accountPeriod) const;
    // The parish's active funds paid into accounts it does not maintain (central funds), of
    // every accounting year, in the order they were made.
    QList<FundRow> activeCentral(int parishId) const;
    std::optional<FundRow> byId(int fundId) const;
    // Stores a new row and gives the FundID the database assigned.
    int insert(const FundRow &row);
    // Writes every column of the row that has row.fundId over those it had when it was read
    // (asRead). When someone else has changed it since, nothing is stored and a DbError of kind
    // Changed says so.
    void update(const FundRow &row, const FundRow &asRead);

    // Runs a statement over Funds and reads its rows, each column found by its name.
    static QList<FundRow> rows(Sql &q);

    // --- Envelope entry ---
    // Every fund of the parish's accounting year, deleted ones too, by name.
    QList<FundRow> fundsOfYearWithDeleted(int parishId, int accountPeriod) const;
    // The parish's fund of that name in the accounting year (an active one before a deleted one
    // of the same name); nothing when the year has none.
    std::optional<FundRow> named(int parishId, int accountPeriod, const QString &name) const;

private:
    TTBDataMod &m_data;
};
