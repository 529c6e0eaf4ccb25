#include "data/StatementStore.h"
#include "data/DateCodec.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <algorithm>

namespace {

// Both detail queries: donations to the year's funds shown on reports, itemised or aggregated as
// the fund says; %1 is empty for every envelope of the parish, or the envelope's condition. An
// aggregated line's amount is a sum in cents.
struct LineQuery {
    QString statement;
    bool sums;
};
const LineQuery Itemised{QStringLiteral(
    "SELECT d.EnvNo AS EnvNo, d.DateStamp AS DateStamp, f.Name AS FundName, d.Amount AS Amount"
    " FROM Donations d, Funds f"
    " WHERE f.FundID = d.FundID AND d.ParishID = f.ParishID"
    " AND d.ParishID = :parish%1 AND f.AccountPeriod = :year"
    " AND f.ShowOnRpt = 1 AND f.AggrOnRpt = 0"
    " ORDER BY d.EnvNo, d.DateStamp, d.DonationID"), false};
const LineQuery Aggregated{
    "SELECT d.EnvNo AS EnvNo, NULL AS DateStamp, f.Name AS FundName, " + Sql::centsSum("d.Amount") + " AS Amount"
    " FROM Donations d, Funds f"
    " WHERE f.FundID = d.FundID AND d.ParishID = f.ParishID"
    " AND d.ParishID = :parish%1 AND f.AccountPeriod = :year"
    " AND f.ShowOnRpt = 1 AND f.AggrOnRpt = 1"
    " GROUP BY d.EnvNo, f.Name ORDER BY d.EnvNo, f.Name", true};
const QString OneEnvelope = QStringLiteral(" AND d.EnvNo = :env");

// One of the detail queries run, its rows read one by one.
class LineCursor {
public:
    LineCursor(const QSqlDatabase &db, const LineQuery &query, int parishId, int accountYear, std::optional<int> envNo)
        : m_q(db, query.statement.arg(envNo ? OneEnvelope : QString())), m_sums(query.sums)
    {
        m_q.bind(":parish", parishId).bind(":year", accountYear);
        if (envNo)
            m_q.bind(":env", *envNo);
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
                           std::optional<int> envNo)
{
    LineCursor cursor(db, query, parishId, accountYear, envNo);
    QList<StatementLine> rows;
    while (cursor.next())
        rows.append(cursor.line());
    return rows;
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
    Sql q(m_data.db(), "SELECT DISTINCT SUBSTR(DateStamp, 1, 4) FROM Donations"
                       " WHERE EnvNo = :env AND ParishID = :parish ORDER BY 1");
    q.bind(":env", envNo).bind(":parish", parishId);
    q.exec();
    QList<int> years;
    while (q.next())
        years.append(q.value(0).toInt());
    return years;
}

QList<StatementLine> StatementStore::itemisedLines(int parishId, int envNo, int accountYear) const
{
    return lines(m_data.db(), Itemised, parishId, accountYear, envNo);
}

QList<StatementLine> StatementStore::aggregatedLines(int parishId, int envNo, int accountYear) const
{
    return lines(m_data.db(), Aggregated, parishId, accountYear, envNo);
}

QHash<int, StatementYear> StatementStore::everyEnvelope(int parishId, int accountYear) const
{
    QHash<int, StatementYear> years;
    const auto yearOf = [&](int envNo) -> StatementYear & {
        StatementYear &year = years[envNo];
        year.year = accountYear;
        year.envNo = envNo;
        return year;
    };
    for (StatementLine &line : lines(m_data.db(), Itemised, parishId, accountYear, std::nullopt))
        yearOf(line.envNo).itemised.append(std::move(line));
    for (StatementLine &line : lines(m_data.db(), Aggregated, parishId, accountYear, std::nullopt))
        yearOf(line.envNo).aggregated.append(std::move(line));
    return years;
}

// Both queries over every envelope of the parish, each a line ahead of the envelope last asked for.
struct StatementLinesReader::Cursors {
    struct Ahead {
        Ahead(const QSqlDatabase &db, const LineQuery &query, int parishId, int accountYear)
            : cursor(db, query, parishId, accountYear, std::nullopt)
        {
            step();
        }
        void step()
        {
            more = cursor.next();
            if (more)
                line = cursor.line();
        }
        // The envelope's lines; those of envelopes before it are passed over.
        QList<StatementLine> take(int envNo)
        {
            QList<StatementLine> taken;
            while (more && line.envNo <= envNo) {
                if (line.envNo == envNo)
                    taken.append(std::move(line));
                step();
            }
            return taken;
        }
        LineCursor cursor;
        bool more = false;
        StatementLine line;
    };
    Cursors(const QSqlDatabase &db, int parishId, int accountYear)
        : itemised(db, Itemised, parishId, accountYear), aggregated(db, Aggregated, parishId, accountYear)
    {
    }
    Ahead itemised;
    Ahead aggregated;
};

StatementLinesReader::StatementLinesReader(TTBDataMod &data, int parishId, int accountYear)
    : m_data(data), m_parishId(parishId), m_accountYear(accountYear)
{
}

StatementLinesReader::~StatementLinesReader() = default;

StatementYear StatementLinesReader::linesOf(int envNo)
{
    // An envelope before the last one asked for is read from the start again.
    if (!m_cursors || envNo < m_lastEnvNo)
        m_cursors = std::make_unique<Cursors>(m_data.db(), m_parishId, m_accountYear);
    m_lastEnvNo = envNo;
    return {m_accountYear, envNo, m_cursors->itemised.take(envNo), m_cursors->aggregated.take(envNo)};
}

StatementRows StatementStore::statements(int parishId, int envNo) const
{
    StatementRows rows;
    rows.parishioner = ParishionerStore(m_data).envelopeOwner(parishId, envNo).value_or(ParishionerRow{});
    for (int year : statementYears(parishId, envNo))
        rows.years.append({year, envNo, itemisedLines(parishId, envNo, year), aggregatedLines(parishId, envNo, year)});
    return rows;
}
