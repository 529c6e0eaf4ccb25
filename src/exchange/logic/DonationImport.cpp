#include "exchange/logic/DonationImport.h"

#include "core/Session.h"
#include "data/DateCodec.h"
#include "data/DonationStore.h"
#include "data/FundStore.h"
#include "data/ParishionerStore.h"
#include "data/TBDataMod.h"
#include "exchange/logic/ImportValues.h"

#include <algorithm>

namespace {

constexpr int RowsPerStep = 1000;

} // namespace

DonationImport::DonationImport(Session &session) : m_session(session) {}

QString DonationImport::title() const { return tr("Import donations"); }

// Named as the program's own files of envelopes head their columns.
QList<ImportField> DonationImport::fields() const
{
    return {
        {tr("Envelope"), {"Env. No.", "Envelope No.", "Envelope Number", "Env No", "Env", "EnvNo"}, true},
        {tr("Date"), {"DateStamp", "Day", "Date Given"}, true},
        {tr("Fund"), {"Fund Name", "FundName", "Collection"}, true},
        {tr("Amount"), {"Donation", "Euro", "Sum", "Value"}, true},
    };
}

void DonationImport::start()
{
    m_rows.clear();
    m_totals.clear();
    m_years.clear();
    m_first = m_last = QDate();
    m_envelopes.clear();
    for (const ParishionerListRow &p :
         ParishionerStore(m_session.data).list(m_session.CurrentParishID, ParishionerStore::Order::EnvNo))
        m_envelopes.insert(p.envNo);
    const QList<int> archives = m_session.data.archives(m_session.CurrentParishID);
    m_lastArchived = archives.isEmpty() ? 0 : *std::max_element(archives.begin(), archives.end());
}

const DonationImport::YearFunds &DonationImport::fundsOf(int year)
{
    auto it = m_years.find(year);
    if (it != m_years.end())
        return *it;
    YearFunds funds;
    for (const FundRow &f : FundStore(m_session.data).fundsOfYearWithDeleted(m_session.CurrentParishID, year)) {
        funds.exact.insert(f.name, f.fundId);
        if (!funds.folded.contains(f.name.toCaseFolded()))
            funds.folded.insert(f.name.toCaseFolded(), f.fundId);
        m_totals[f.fundId].name = f.name;
        m_totals[f.fundId].year = year;
    }
    return *m_years.insert(year, funds);
}

QString DonationImport::check(const ImportRow &in)
{
    const QStringList &v = in.values;
    if (v[EnvNo].isEmpty())
        return tr("it has no envelope number");
    const std::optional<int> env = ImportValues::envelopeNumber(v[EnvNo]);
    if (!env)
        return tr("\"%1\" is not an envelope number").arg(v[EnvNo]);
    if (!m_envelopes.contains(*env))
        return tr("envelope %1 is not in the parish's register").arg(*env);

    QString why;
    const std::optional<QDate> day = ImportValues::date(v[Date], &why);
    if (!day)
        return why;
    const int year = day->year();
    if (year <= m_lastArchived)
        return tr("%1 is in %2, a year that is archived (closed): its donations are kept in its archive")
            .arg(v[Date], QString::number(year));
    const YearFunds &funds = fundsOf(year);
    if (funds.exact.isEmpty())
        return tr("there is no accounting year %1: the parish has no fund in it").arg(year);
    if (v[Fund].isEmpty())
        return tr("it has no fund");
    int fundId = funds.exact.value(v[Fund]);
    if (fundId == 0)
        fundId = funds.folded.value(v[Fund].toCaseFolded());
    if (fundId == 0)
        return tr("there is no fund \"%1\" in %2").arg(v[Fund], QString::number(year));

    if (v[Amount].isEmpty())
        return tr("it has no amount");
    const std::optional<Money> amount = ImportValues::amount(v[Amount], &why);
    if (!amount)
        return why;
    if (*amount <= Money())
        return tr("the amount \"%1\" is not above €0.00").arg(v[Amount]);

    m_rows.append({*env, fundId, *day, *amount});
    FundTotal &t = m_totals[fundId];
    ++t.count;
    t.total += *amount;
    if (!m_first.isValid() || *day < m_first)
        m_first = *day;
    if (!m_last.isValid() || *day > m_last)
        m_last = *day;
    return {};
}

QList<DonationImport::FundTotal> DonationImport::totals() const
{
    QList<FundTotal> totals;
    for (const FundTotal &t : m_totals)
        if (t.count > 0)
            totals.append(t);
    std::stable_sort(totals.begin(), totals.end(), [](const FundTotal &a, const FundTotal &b) {
        return a.year != b.year ? a.year < b.year : a.name.localeAwareCompare(b.name) < 0;
    });
    return totals;
}

QString DonationImport::summary() const
{
    QStringList lines;
    Money all;
    for (const FundTotal &t : totals()) {
        lines << tr("   %1, %2: %3 (%4)").arg(t.name, QString::number(t.year), t.total.euro(), QString::number(t.count));
        all += t.total;
    }
    return tr("Donations to store: %1, dated %2 to %3.\r\n\r\nFund, year: total (number of donations)\r\n%4\r\n\r\n"
              "Total: %5\r\n\r\nStore them?")
        .arg(m_rows.size())
        .arg(DateCodec::display(m_first), DateCodec::display(m_last),
             lines.join(QStringLiteral("\r\n")), all.euro());
}

bool DonationImport::store(const ImportProgress &progress, const QStringList &, const QList<int> &)
{
    SqlTransaction transaction(m_session.data.db());
    DonationStore::Inserter inserter(m_session.data);
    DonationRow row;
    row.parishId = m_session.CurrentParishID;
    qint64 done = 0;
    const qint64 total = m_rows.size();
    // Each day made once: a local date-time asks the time-zone rules, which read the zone file anew.
    QHash<QDate, QDateTime> days;
    for (const Donation &d : std::as_const(m_rows)) {
        row.fundId = d.fundId;
        row.envNo = d.envNo;
        // An envelope's day, with no time of day, as envelope entry stores it.
        auto day = days.constFind(d.day);
        if (day == days.cend())
            day = days.insert(d.day, QDateTime(d.day, QTime(0, 0)));
        row.dateStamp = *day;
        row.amount = d.amount;
        inserter.insert(row);
        if (++done % RowsPerStep == 0 && !progress(done, total))
            return false;
    }
    if (!progress(done, total))
        return false;
    transaction.commit();
    return true;
}
