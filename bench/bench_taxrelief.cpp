// The tax refund's year read from a large parish (25,000 parishioners, five years), each beside
// the same statements run by the sqlite3 shell on the same file: the year's list of donors of
// €250 or more in its groups, and the claim worksheet of the donors not yet claimed for.
#include "data/CertificateStore.h"
#include "data/ClaimStore.h"
#include "data/DateCodec.h"
#include "data/ParishionerStore.h"
#include "data/Sql.h"
#include "taxrelief/logic/TaxYear.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "LargeParishSession.h"
#include "RunBenchmarks.h"
#include "SqliteShell.h"
#include "Timing.h"

namespace {

using LargeParish::Parish;
constexpr int Year = LargeParish::LastYear - 1;
constexpr double GoalRatio = 1.5; // times the shell

// The large parish with certificates: a CHY3 for every third envelope, a CHY4 of the year for
// every fifth of the others, and a claim of the year already made for every seventh certified.
struct World : LargeParishSession {
    World() : LargeParishSession(LargeParish::TaxRefund)
    {
        SqlTransaction tx(data.db());
        Sql(data.db(), "INSERT INTO Certificate (ParishID, EnvNo, CertType, DonorName, PPSNum, FirstYear, LastYear)"
                       " SELECT ParishID, EnvNo, 'CHY3', FirstName || ' ' || LastName, '1234567T', "
                           + QString::number(Year - 2) + ", " + QString::number(Year + 2)
                           + " FROM Parishioner WHERE EnvNo % 3 = 0")
            .exec();
        Sql(data.db(), "INSERT INTO Certificate (ParishID, EnvNo, CertType, DonorName, FirstYear, LastYear)"
                       " SELECT ParishID, EnvNo, 'CHY4', FirstName || ' ' || LastName, "
                           + QString::number(Year) + ", " + QString::number(Year)
                           + " FROM Parishioner WHERE EnvNo % 3 <> 0 AND EnvNo % 5 = 0")
            .exec();
        Sql(data.db(), "INSERT INTO Claim (ClaimID, ParishID, TaxYear, ClaimedOn) VALUES (1, 1, "
                           + QString::number(Year) + ", '2026-02-01 00:00:00')")
            .exec();
        Sql(data.db(), "INSERT INTO ClaimLine (ClaimID, ParishID, TaxYear, EnvNo, CertificateID, DonorName)"
                       " SELECT 1, ParishID, FirstYear, EnvNo, CertificateID, DonorName FROM Certificate"
                       " WHERE EnvNo % 7 = 0 AND CertType = 'CHY4'")
            .exec();
        tx.commit();
        Sql(data.db(), "ANALYZE").exec();
    }
};
World *world = nullptr;

// The same statements as the stores run, for the shell.
const QString TotalsStatement =
    "SELECT " + ParishionerStore::columns("p") + ", t.Total AS Total FROM Parishioner p,"
    " (SELECT EnvNo, " + Sql::centsSum("Amount") + " AS Total FROM Donations"
    "  WHERE ParishID = :parish AND EnvNo > 0 AND DateStamp BETWEEN :start AND :end"
    "  GROUP BY EnvNo HAVING " + Sql::centsSum("Amount") + " >= :minimum) t"
    " WHERE p.ParishID = :owner AND p.EnvNo = t.EnvNo ORDER BY p.EnvNo";
const QString CertificatesStatement = QStringLiteral(
    "SELECT c.CertificateID, c.ParishID, c.EnvNo, c.CertType, c.DonorName, c.PPSNum, c.FirstYear, c.LastYear,"
    " c.SignedOn, c.ReceivedOn, c.CancelledOn, c.Associated, c.Notes"
    " FROM Certificate c WHERE c.ParishID = :parish AND c.FirstYear <= :last AND c.LastYear >= :first"
    " ORDER BY c.EnvNo, c.FirstYear");
const QString ClaimedStatement = QStringLiteral(
    "SELECT EnvNo FROM ClaimLine WHERE ParishID = :parish AND TaxYear = :year");

double shellMs(const QString &statement, const SqliteShell::Parameters &parameters)
{
    return SqliteShell::millisecondsPerRun(world->data.fileName(), statement, parameters).value_or(0);
}

double yearListShellMs()
{
    return shellMs(TotalsStatement, {{":parish", Parish},
                                     {":start", DateCodec::yearStart(Year)},
                                     {":end", DateCodec::yearEnd(Year)},
                                     {":minimum", ReliefScheme::Threshold.cents()},
                                     {":owner", Parish}})
           + shellMs(CertificatesStatement, {{":parish", Parish}, {":first", Year}, {":last", Year}});
}

TaxYear::YearList readList()
{
    return TaxYear::yearList(Year, ClaimStore(world->data).yearTotals(Parish, Year, ReliefScheme::Threshold),
                             CertificateStore(world->data).covering(Parish, Year, Year));
}

void BM_TaxYearList(benchmark::State &state)
{
    TaxYear::YearList list;
    const double ms = Timing::medianMs(state, [] {}, [&] { list = readList(); });
    const double shell = yearListShellMs();
    Timing::report(state, ms, GoalRatio * shell, shell);
    state.counters["certified"] = double(list.certified.size());
    state.counters["not_certified"] = double(list.notCertified.size());
}

void BM_ClaimWorksheet(benchmark::State &state)
{
    TaxYear::Worksheet sheet;
    const double ms = Timing::medianMs(state, [] {}, [&] {
        sheet = TaxYear::worksheet(readList(), ClaimStore(world->data).claimedEnvelopes(Parish, Year));
    });
    const double shell = yearListShellMs() + shellMs(ClaimedStatement, {{":parish", Parish}, {":year", Year}});
    Timing::report(state, ms, GoalRatio * shell, shell);
    state.counters["lines"] = double(sheet.lines.size());
}

} // namespace

BENCHMARK(BM_TaxYearList)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ClaimWorksheet)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char **argv) { return runBenchmarks<QCoreApplication>(argc, argv, world); }
