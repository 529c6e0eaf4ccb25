// Lists read from a large parish, each beside the same statement run by the sqlite3 shell on
// the same file: the busiest Sunday's envelopes of a fund (the day's list of envelope entry, the
// check sheet and the corrections), and the year of transactions of the busiest account.
#include "data/DateCodec.h"
#include "data/DonationStore.h"
#include "data/Sql.h"
#include "data/TransactionStore.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "LargeParishSession.h"
#include "RunBenchmarks.h"
#include "SqliteShell.h"
#include "Timing.h"

namespace {

using LargeParish::LastYear;
using LargeParish::Parish;
constexpr double GoalRatio = 2.0; // times the shell

using World = LargeParishSession;
World *world = nullptr;

// The same statements as the stores run, for the shell.
const QString DayStatement = QStringLiteral(
    "SELECT d.DonationID, d.EnvNo, d.Amount, d.DateStamp, f.Name"
    " FROM Donations d INNER JOIN Funds f ON f.FundID = d.FundID"
    " WHERE d.DateStamp = :day AND d.FundID = :fund AND +d.ParishID = :parish ORDER BY d.DonationID");
const QString AccountStatement = QStringLiteral(
    "SELECT TransactionID, ParishID, AccountID, Credit, ChequeNo, Payee, Amount, Notes, TransactionDate, ExpCatID"
    " FROM \"Transaction\" WHERE AccountID = :account AND TransactionDate >= :yst AND TransactionDate <= :yend"
    " AND (Credit = 1 OR ChequeNo = :dd OR ChequeNo = :trx OR ChequeNo > 0)"
    " ORDER BY TransactionDate DESC, TransactionID DESC");

void reportAgainstShell(benchmark::State &state, double ms, const QString &statement,
                        const SqliteShell::Parameters &parameters)
{
    const std::optional<double> shell = SqliteShell::millisecondsPerRun(world->data.fileName(), statement, parameters);
    Timing::report(state, ms, shell ? GoalRatio * *shell : 0, shell.value_or(0));
}

void BM_BusiestSundayList(benchmark::State &state)
{
    Sql busiest(world->data.db(), "SELECT d.FundID, d.DateStamp, COUNT(*) FROM Donations d"
                                  " WHERE d.ParishID = :p AND d.EnvNo > 0"
                                  " GROUP BY d.FundID, d.DateStamp ORDER BY COUNT(*) DESC");
    busiest.bind(":p", Parish).exec();
    busiest.next();
    const int fundId = busiest.value(0).toInt();
    const QDate day = DateCodec::fromDb(busiest.value(1)).date();
    int rows = 0;
    const double ms = Timing::medianMs(state, [] {}, [&] {
        rows = int(DonationStore(world->data).envelopesOfDay(Parish, fundId, day).size());
    });
    reportAgainstShell(state, ms, DayStatement,
                       {{":day", DateCodec::toDb(day)}, {":fund", fundId}, {":parish", Parish}});
    state.counters["rows"] = rows;
}

void BM_AccountYearList(benchmark::State &state)
{
    Sql busiest(world->data.db(), "SELECT AccountID, COUNT(*) FROM \"Transaction\""
                                  " WHERE TransactionDate >= :yst AND TransactionDate <= :yend"
                                  " GROUP BY AccountID ORDER BY COUNT(*) DESC");
    busiest.bind(":yst", DateCodec::yearStart(LastYear)).bind(":yend", DateCodec::yearEnd(LastYear)).exec();
    busiest.next();
    const int accountId = busiest.value(0).toInt();
    int rows = 0;
    const double ms = Timing::medianMs(state, [] {}, [&] {
        rows = int(TransactionStore(world->data).accountYear(accountId, LastYear).size());
    });
    reportAgainstShell(state, ms, AccountStatement,
                       {{":account", accountId},
                        {":yst", DateCodec::yearStart(LastYear)},
                        {":yend", DateCodec::yearEnd(LastYear)},
                        {":dd", TransactionStore::DirectDebit},
                        {":trx", TransactionStore::Transfer}});
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(BM_BusiestSundayList)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_AccountYearList)->Unit(benchmark::kMillisecond)->Iterations(500);

int main(int argc, char **argv) { return runBenchmarks<QCoreApplication>(argc, argv, world); }
