#include "exchange/logic/BankStatementJob.h"
#include "core/Messages.h"
#include "data/DateCodec.h"
#include "settings/SettingsStore.h"

namespace {

// The preview hands each row's values in the order of the fields.
constexpr BankColumns InFieldOrder{.date = BankStatementJob::Date,
                                   .reference = BankStatementJob::Reference,
                                   .amount = BankStatementJob::Amount,
                                   .credit = BankStatementJob::Credit,
                                   .debit = BankStatementJob::Debit};

} // namespace

BankStatementJob::BankStatementJob(TTBDataMod &data, SettingsStore &settings, Messages &messages, int parishId,
                                   QString bank)
    : m_data(data), m_settings(settings), m_messages(messages), m_parishId(parishId), m_bank(std::move(bank)), m_statement(InFieldOrder)
{
}

QString BankStatementJob::title() const { return tr("Import bank statement: %1").arg(m_bank); }

QList<ImportField> BankStatementJob::fields() const
{
    return {
        {tr("Date"),
         {"Transaction Date", "Posted Transactions Date", "Posting Date", "Posted", "Value Date", "Date Posted",
          "Booking Date", "Completed Date"},
         true},
        {tr("Reference"),
         {"Description", "Description1", "Details", "Transaction Details", "Narrative", "Payee", "Particulars", "Memo",
          "Name"},
         true},
        {tr("Amount"), {"Value", "Amount (EUR)", "Amount EUR"}, false},
        {tr("Credit"), {"Credits", "Money In", "Paid In", "Lodgement", "Lodgements", "Credit Amount"}, false},
        {tr("Debit"), {"Debits", "Money Out", "Paid Out", "Withdrawal", "Withdrawals", "Debit Amount"}, false},
    };
}

QList<int> BankStatementJob::rememberedColumns(const QStringList &headings) const
{
    const QString kept = m_settings.bankColumns(m_bank);
    if (kept.isEmpty())
        return {};
    const BankColumns columns = BankColumns::fromText(kept);
    QList<int> fields(headings.size(), -1);
    const auto put = [&](int column, Field field) {
        if (column >= 0 && column < fields.size())
            fields[column] = field;
    };
    put(columns.date, Date);
    put(columns.reference, Reference);
    put(columns.amount, Amount);
    put(columns.credit, Credit);
    put(columns.debit, Debit);
    return fields;
}

void BankStatementJob::start()
{
    m_statement = BankStatement(InFieldOrder);
    m_plan.reset();
}

QString BankStatementJob::check(const ImportRow &row)
{
    const qsizetype refusedBefore = m_statement.refused().size();
    m_statement.add(row.line, row.values);
    return m_statement.refused().size() > refusedBefore ? m_statement.refused().last().reason : QString();
}

QList<ImportRefusal> BankStatementJob::settle(Messages &)
{
    m_plan = BankImport::plan(m_data, m_parishId, m_statement);
    QList<ImportRefusal> listed;
    const auto list = [&](const BankCreditLine &credit, const QString &reason) {
        listed.append({credit.line, tr("\"%1\", %2 on %3: %4")
                                        .arg(credit.reference, credit.amount.euro(), DateCodec::display(credit.date), reason)});
    };
    for (const BankImportPlan::Unmatched &u : m_plan->unmatched)
        list(u.credit, u.reason);
    for (const BankCreditLine &credit : m_plan->alreadyIn)
        list(credit, tr("brought in from an earlier statement"));
    return listed;
}

bool BankStatementJob::store(const ImportProgress &progress, const QStringList &, const QList<int> &columns)
{
    if (!m_plan || !m_messages.confirmed(tr("Confirm"), BankImport::summary(*m_plan), Messages::Buttons::YesNo,
                                         Messages::Default::Decline))
        return false;
    BankColumns chosen;
    for (int column = 0; column < columns.size(); ++column) {
        switch (columns[column]) {
        case Date: chosen.date = column; break;
        case Reference: chosen.reference = column; break;
        case Amount: chosen.amount = column; break;
        case Credit: chosen.credit = column; break;
        case Debit: chosen.debit = column; break;
        default: break;
        }
    }
    if (!BankImport::store(m_data, m_parishId, *m_plan, progress))
        return false;
    m_settings.setBankColumns(m_bank, chosen.toText());
    return true;
}
