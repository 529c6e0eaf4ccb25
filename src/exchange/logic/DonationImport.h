#pragma once
#include "data/Money.h"
#include "exchange/logic/ImportJob.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>

#include <optional>

struct Session;

// Donation history brought in from a spreadsheet: one envelope donation per row (envelope
// number, date, fund by name in the accounting year of the date, amount), stored as envelope
// entry stores it. Only an open year of the current file takes them.
class DonationImport : public ImportJob {
    Q_DECLARE_TR_FUNCTIONS(DonationImport)

public:
    enum Field { EnvNo, Date, Fund, Amount, FieldCount };

    explicit DonationImport(Session &session);

    QString title() const override;
    QString helpTopic() const override { return QStringLiteral("importdonations"); }
    QList<ImportField> fields() const override;
    void start() override;
    QString check(const ImportRow &row) override;
    qint64 accepted() const override { return m_rows.size(); }
    QString summary() const override;
    bool store(const ImportProgress &progress, const QStringList &headings, const QList<int> &columns) override;

    // What the accepted rows come to, per fund and in all.
    struct FundTotal {
        QString name;
        int year = 0;
        qint64 count = 0;
        Money total;
    };
    QList<FundTotal> totals() const;

private:
    struct Donation {
        int envNo;
        int fundId;
        QDate day;
        Money amount;
    };
    struct YearFunds {
        QHash<QString, int> exact;   // FundID by name
        QHash<QString, int> folded;  // by name without case
    };
    const YearFunds &fundsOf(int year);

    Session &m_session;
    QSet<int> m_envelopes;           // the parish's register, removed parishioners too
    int m_lastArchived = 0;
    QHash<int, YearFunds> m_years;
    QList<Donation> m_rows;
    QMap<int, FundTotal> m_totals;   // by FundID
    QDate m_first, m_last;
};
