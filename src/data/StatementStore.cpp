#include "data/StatementStore.h"
#include "data/DateCodec.h"
#include "data/Dialect.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <algorithm>

namespace {

// Both detail queries: donations to the year's funds shown on reports, itemised or aggregated as
// the fund says; %1%2 are empty for every envelope of the parish, or a range of envelopes. An
// aggregated line's amount is a sum in cents.
struct LineQuery {
    QString statement;
    bool sums;
};
const LineQuery Itemised{QStringLiteral(
    "SELECT d.EnvNo AS EnvNo, d.DateStamp AS DateStamp, f.Name AS FundName, d.Amount AS Amount"
    " FROM Donations d, Funds f"
    " WHERE f.FundID = d.FundID AND d.ParishID = f.ParishID"
    " AND %1d.ParishID = :parish%2 AND f.AccountPeriod = :year"
    " AND f.ShowOnRpt = 1 AND f.AggrOnRpt = 0"
    " ORDER BY d.EnvNo, d.DateStamp, d.DonationID"), false};
const LineQuery Aggregated{
    "SELECT d.EnvNo AS EnvNo, NULL AS DateStamp, f.Name AS FundName, " + Sql::centsSum("d.Amount") + " AS Amount"
    " FROM Donations d, Funds f"
    " WHERE f.FundID = d.FundID AND d.ParishID = f.ParishID"
    " AND %1d.ParishID = :parish%2 AND f.AccountPeriod = :year"
    " AND f.ShowOnRpt = 1 AND f.AggrOnRpt = 1"
    " GROUP BY d.EnvNo, f.Name ORDER BY d.EnvNo, f.Name", true};
// The unary plus keeps the planner off the ParishID index, which would read every donation of the
// parish, for the envelope number's.
const QString Unindexed = QStringLiteral("+");
const QString EnvelopeRange = QStringLiteral(" AND d.EnvNo BETWEEN :from AND :to");
// Envelope numbers from and to, both included.
using Envelopes = std::optional<std::pair<int, int>>;

// One of the detail queries run, its rows read one by one.
class LineCursor {
public:
    LineCursor(const QSqlDatabase &db, const LineQuery &query, int parishId, int accountYear, Envelopes envelopes)
        : m_q(db, envelopes ? query.statement.arg(Unindexed, EnvelopeRange) : query.statement.arg(QString(), QString())),
          m_sums(query.sums)
    {
        m_q.bind(":parish", parishId).bind(":year", accountYear);
        if (envelopes)
            m_q.bind(":from", envelopes->first).bind(":to", envelopes->second);
        m_q.exec();
        m_env = m_q.column("EnvNo");
        m_stamp = m_q.column("DateStamp");
        m_fund = m_q.column("FundName");
        m_amount = m_q.column("Amount");
    }
    bool next() { return m_q.next(); }
    StatementLine line() const
    {
        return {.envNo = m_q.value(m_env).toInt(),
                .dateStamp = DateCodec::fromDb(m_q.value(m_stamp)),
                .fundName = m_q.value(m_fund).toString(),
                .amount = m_sums ? m_q.sum(m_amount).value_or(Money()) : m_q.money(m_amount)};
    }

private:
    Sql m_q;
    bool m_sums;
    int m_env = 0, m_stamp = 0, m_fund = 0, m_amount = 0;
};

QList<StatementLine> lines(const QSqlDatabase &db, const LineQuery &query, int parishId, int accountYear,
                           Envelopes envelopes)
{
    LineCursor cursor(db, query, parishId, accountYear, envelopes);
    QList<StatementLine> rows;
    while (cursor.next())
        rows.append(cursor.line());
    return rows;
}

// A query over every envelope of the parish, read a line ahead of the envelope last asked for.
class LinesAhead {
public:
    LinesAhead(const QSqlDatabase &db, const LineQuery &query, int parishId, int accountYear)
        : m_cursor(db, query, parishId, accountYear, std::nullopt)
    {
        step();
    }
    // The envelope's lines; those of envelopes before it are passed over.
    QList<StatementLine> take(int envNo)
    {
        QList<StatementLine> taken;
        while (m_more && m_line.envNo <= envNo) {
            if (m_line.envNo == envNo)
                taken.append(std::move(m_line));
            step();
        }
        return taken;
    }

private:
    void step()
    {
        m_more = m_cursor.next();
        if (m_more)
            m_line = m_cursor.line();
    }
    LineCursor m_cursor;
    bool m_more = false;
    StatementLine m_line;
};

// The lines of the envelopes, by envelope number.
QHash<int, StatementYear> byEnvelope(const QSqlDatabase &db, int parishId, int accountYear, Envelopes envelopes)
{
    QHash<int, StatementYear> years;
    const auto yearOf = [&](int envNo) -> StatementYear & {
        StatementYear &year = years[envNo];
        year.year = accountYear;
        year.envNo = envNo;
        return year;
    };
    for (StatementLine &line : lines(db, Itemised, parishId, accountYear, envelopes))
        yearOf(line.envNo).itemised.append(std::move(line));
    for (StatementLine &line : lines(db, Aggregated, parishId, accountYear, envelopes))
        yearOf(line.envNo).aggregated.append(std::move(line));
    return years;
}

} // namespace

Money StatementYear::total() const
{
    Money sum;
    for (const QList<StatementLine> *lines : {&itemised, &aggregated})
        for (const StatementLine &line : *lines)
            sum += line.amount;
    return sum;
}

bool StatementRows::listNoDonation() const
{
    return std::all_of(years.cbegin(), years.cend(),
                       [](const StatementYear &y) { return y.itemised.isEmpty() && y.aggregated.isEmpty(); });
}

QList<int> StatementStore::statementYears(int parishId, int envNo) const
{
    // By the envelope's index, as the lines are.
    Sql q(m_data.db(), "SELECT DISTINCT " + Dialect::yearOf(m_data.db(), QStringLiteral("DateStamp")) + " FROM Donations"
                       " WHERE EnvNo = :env AND +ParishID = :parish ORDER BY 1");
    q.bind(":env", envNo).bind(":parish", parishId);
    q.exec();
    QList<int> years;
    while (q.next())
        years.append(q.value(0).toInt());
    return years;
}

QList<StatementLine> StatementStore::itemisedLines(int parishId, int envNo, int accountYear) const
{
    return lines(m_data.db(), Itemised, parishId, accountYear, std::pair(envNo, envNo));
}

QList<StatementLine> StatementStore::aggregatedLines(int parishId, int envNo, int accountYear) const
{
    return lines(m_data.db(), Aggregated, parishId, accountYear, std::pair(envNo, envNo));
}

QHash<int, StatementYear> StatementStore::everyEnvelope(int parishId, int accountYear) const
{
    return byEnvelope(m_data.db(), parishId, accountYear, std::nullopt);
}

struct StatementLinesReader::OnePass {
    OnePass(const QSqlDatabase &db, int parishId, int accountYear)
        : itemised(db, Itemised, parishId, accountYear), aggregated(db, Aggregated, parishId, accountYear)
    {
    }
    LinesAhead itemised;
    LinesAhead aggregated;
};

StatementLinesReader::StatementLinesReader(TTBDataMod &data, int parishId, int accountYear, QList<int> envelopes,
                                           Reading reading)
    : m_data(data), m_parishId(parishId), m_accountYear(accountYear), m_envelopes(std::move(envelopes)),
      m_reading(reading)
{
}

StatementLinesReader::~StatementLinesReader() = default;

StatementYear StatementLinesReader::linesOf(int envNo)
{
    if (m_reading == Reading::OnePass) {
        // An envelope before the last one asked for is read from the start again.
        if (!m_onePass || envNo < m_lastEnvNo)
            m_onePass = std::make_unique<OnePass>(m_data.db(), m_parishId, m_accountYear);
        m_lastEnvNo = envNo;
        return {m_accountYear, envNo, m_onePass->itemised.take(envNo), m_onePass->aggregated.take(envNo)};
    }
    if (!m_read || envNo < m_read->first || envNo > m_read->second) {
        // This envelope and the next ones of the list, as many as a short read takes.
        constexpr qsizetype ChunkEnvelopes = 50;
        const qsizetype first = std::lower_bound(m_envelopes.cbegin(), m_envelopes.cend(), envNo) - m_envelopes.cbegin();
        const qsizetype last = std::min(first + ChunkEnvelopes, m_envelopes.size()) - 1;
        m_read = std::pair(envNo, last >= first ? std::max(envNo, m_envelopes.at(last)) : envNo);
        m_chunk = byEnvelope(m_data.db(), m_parishId, m_accountYear, m_read);
    }
    StatementYear year = m_chunk.value(envNo);
    year.year = m_accountYear;
    year.envNo = envNo;
    return year;
}

StatementRows StatementStore::statements(int parishId, int envNo) const
{
    StatementRows rows;
    rows.parishioner = ParishionerStore(m_data).envelopeOwner(parishId, envNo).value_or(ParishionerRow{});
    for (int year : statementYears(parishId, envNo))
        rows.years.append({year, envNo, itemisedLines(parishId, envNo, year), aggregatedLines(parishId, envNo, year)});
    return rows;
}
