#include "data/DemoData.h"
#include "data/InitialRows.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The large parish that other benchmarks work on: 5,000 households, about 250,000 envelopes a
// year, five years.
static void BM_DemoDataLargeParish(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath("settings"));
        TTBDataMod data(settings, "bench");
        const QString path = dir.filePath("Large.mdb");
        TTBDataMod::createDatabaseFile(path);
        data.openFile(path);
        InitialRows::write(data.db(), InitialRows::sampleDiocese());
        state.ResumeTiming();

        DemoData::Options o;
        o.parishioners = int(state.range(0));
        o.years = int(state.range(1));
        o.envelopesPerYear = int(state.range(2));
        o.today = QDate(2026, 12, 31);
        const DemoData::Counts c = DemoData::fill(data.db(), o);
        state.counters["envelopes"] = c.envelopeDonations;
    }
}
BENCHMARK(BM_DemoDataLargeParish)->Args({300, 2, 0})->Args({5000, 5, 250000})->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
