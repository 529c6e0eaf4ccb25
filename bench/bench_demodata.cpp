#include "data/DateCodec.h"
#include "install/DemoData.h"
#include "data/DonationStore.h"
#include "data/FundStore.h"
#include "data/ParishionerStore.h"
#include "data/Sql.h"
#include "data/StatementStore.h"
#include "install/InitialRows.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "SqliteShell.h"
#include "Timing.h"

#include <memory>

namespace {

// A new database file with the sample diocese, open.
struct NewFile {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath("settings")};
    TTBDataMod data{settings, "bench"};
    const QString path = dir.filePath("Large.mdb");

    NewFile()
    {
        TTBDataMod::createDatabaseFile(path);
        data.openFile(path);
        InitialRows::write(data.db(), InitialRows::sampleDiocese());
    }

    // The demo parish of that size, state.range(0..2): parishioners, years, envelopes a year.
    DemoData::Counts fill(const benchmark::State &state)
    {
        DemoData::Options o;
        o.parishioners = int(state.range(0));
        o.years = int(state.range(1));
        o.envelopesPerYear = int(state.range(2));
        o.today = QDate(2026, 12, 31);
        return DemoData::fill(data.db(), o);
    }

    // Whether the closed file holds the planner's statistics.
    bool madeStatistics()
    {
        data.openFile(path, true);
        const bool made =
            Sql(data.db(), "SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_stat1'").scalar().toInt() > 0 &&
            Sql(data.db(), "SELECT COUNT(*) FROM sqlite_stat1").scalar().toInt() > 0;
        data.close();
        return made;
    }

    // A session's reading: the year's funds, a Sunday's envelopes of each, look-ups of owners and
    // statements. These are the queries whose indexes the close's optimize looks at.
    void work()
    {
        const int parish = 1;
        for (const FundRow &f : FundStore(data).fundsOfYearWithDeleted(parish, 2026))
            DonationStore(data).envelopesOfDay(parish, f.fundId, QDate(2026, 3, 1));
        for (int envNo = 1; envNo <= 50; ++envNo) {
            ParishionerStore(data).envelopeOwner(parish, envNo);
            StatementStore(data).statements(parish, envNo);
        }
    }
};

// The large parish that other benchmarks work on: 5,000 households, about 250,000 envelopes a
// year, five years.
void BM_DemoDataLargeParish(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        NewFile file;
        state.ResumeTiming();
        state.counters["envelopes"] = file.fill(state).envelopeDonations;
    }
}

// The first close of a new file after its parish was filled in and read, when the planner's
// statistics are made; beside it, the full ANALYZE of the same file in the sqlite3 shell.
void BM_FirstCloseOfLargeNewFile(benchmark::State &state)
{
    std::vector<double> closes;
    std::vector<double> analyses;
    bool statistics = true;
    for (auto _ : state) {
        std::unique_ptr<NewFile> file;
        const auto filledAndRead = [&] {
            file = std::make_unique<NewFile>();
            file->fill(state);
            file->work();
        };
        closes.push_back(Timing::afterPrepareMs(state, filledAndRead, [&] { file->data.close(); }));
        state.PauseTiming();
        statistics = statistics && file->madeStatistics();
        if (const std::optional<double> analyse = SqliteShell::millisecondsOnce(file->path, "ANALYZE"))
            analyses.push_back(*analyse);
        file.reset();
        state.ResumeTiming();
    }
    Timing::report(state, Timing::median(closes), 1000, Timing::median(analyses));
    if (!statistics)
        state.SkipWithError("the close made no statistics for the planner");
}

} // namespace

BENCHMARK(BM_DemoDataLargeParish)->Args({300, 2, 0})->Args({5000, 5, 250000})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FirstCloseOfLargeNewFile)->Args({5000, 5, 250000})->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
