#pragma once
#include "exchange/logic/BankImport.h"
#include "exchange/logic/ImportJob.h"

#include <QCoreApplication>
#include <optional>

class SettingsStore;
class TTBDataMod;

// The bank's statement through the import preview: its date, reference and amount columns (or
// credit and debit columns), remembered per bank; its lines read as they are checked, then set
// against the standing orders once all are read, so that every credit not brought in is listed
// with its line.
class BankStatementJob : public ImportJob {
    Q_DECLARE_TR_FUNCTIONS(BankStatementJob)

public:
    enum Field { Date, Reference, Amount, Credit, Debit };

    // The summary is asked through messages as a Yes/No question that declines by default, as
    // the store's first step: nothing is stored on No.
    BankStatementJob(TTBDataMod &data, SettingsStore &settings, Messages &messages, int parishId, QString bank);

    QString title() const override;
    QString helpTopic() const override { return QStringLiteral("bankstatement"); }
    QList<ImportField> fields() const override;
    QList<int> rememberedColumns(const QStringList &headings) const override;
    void start() override;
    QString check(const ImportRow &row) override;
    QList<ImportRefusal> settle(Messages &messages) override;
    qint64 accepted() const override { return m_plan ? m_plan->donations.size() : 0; }
    bool store(const ImportProgress &progress, const QStringList &headings, const QList<int> &columns) override;

    // The last check's outcome; nothing before the first.
    const std::optional<BankImportPlan> &plan() const { return m_plan; }

private:
    TTBDataMod &m_data;
    SettingsStore &m_settings;
    Messages &m_messages;
    int m_parishId;
    QString m_bank;
    BankStatement m_statement;
    std::optional<BankImportPlan> m_plan;
};
