#pragma once
#include "data/ParishionerStore.h"
#include "exchange/logic/ImportJob.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

struct Session;

// The parish's register brought in from a spreadsheet: one new parishioner per row, keeping the
// envelope number the file gives and handing out the next ones to rows without one. Regions are
// found by name; those the parish lacks are made, when the user agrees, with the rows.
class RegisterImport : public ImportJob {
    Q_DECLARE_TR_FUNCTIONS(RegisterImport)

public:
    // The fields, in the order of fields().
    enum Field {
        EnvNo, FirstName, LastName, SecondaryFirstName, SecondaryLastName, Addr1, Addr2, Addr3, Region, Paye,
        RsiNum, Active, Notes, FieldCount
    };

    explicit RegisterImport(Session &session);

    QString title() const override;
    QString helpTopic() const override { return QStringLiteral("importparishioners"); }
    QList<ImportField> fields() const override;
    void start() override;
    QString check(const ImportRow &row) override;
    QList<ImportRefusal> settle(Messages &messages) override;
    qint64 accepted() const override { return m_rows.size(); }
    bool store(const ImportProgress &progress, const QStringList &headings, const QList<int> &columns) override;

private:
    struct Pending {
        qint64 line = 0;
        ParishionerRow row;
        QString newRegion; // a region to make, when row.region is 0
    };

    Session &m_session;
    QHash<QString, int> m_regions;  // the parish's regions, by folded name
    QSet<int> m_inUse;              // envelope numbers the file holds already
    QHash<int, qint64> m_given;     // envelope numbers the rows give, with their line
    QList<QString> m_newRegions;    // regions the rows name and the parish lacks, as first written
    QSet<QString> m_newFolded;      // the same, by folded name
    QList<Pending> m_rows;
};
