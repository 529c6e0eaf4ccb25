// Opening the database file at start, as the program does (changes held until the check behind
// the window has passed), beside the whole check it no longer waits for: at most a fifth of it.
// Then the check in the background, from its start to its verdict on this thread, beside the same
// check run here: the thread costs at most 1.2 times. Prints the figures and the ratios.
#include <QCoreApplication>
#include <QObject>
#include <QtCore/qtestsupport_core.h>

#include <benchmark/benchmark.h>

#include "LargeParishSession.h"
#include "RunBenchmarks.h"
#include "Timing.h"

#include <cstdio>

namespace {

struct World : LargeParishSession {};
World *world = nullptr;

void openAsAtStart()
{
    world->data.close();
    world->data.holdChangesUntilChecked();
    world->data.open();
}

void checkHere() { TTBDataMod::checkDatabaseFile(LargeParish::file()); }

template <typename Body, typename Baseline>
void timeBeside(benchmark::State &state, const char *what, double limit, Body body, Baseline baseline)
{
    const auto [m, b] = Timing::medians(state, Timing::Prepared::BeforeEach, openAsAtStart, body, baseline);
    Timing::report(state, m, limit * b, b);
    std::printf("%s: %.0f ms, baseline %.0f ms, ratio %.2f (limit %.1f)\n", what, m, b, b > 0 ? m / b : 0, limit);
}

void BM_OpenAtStart(benchmark::State &state)
{
    timeBeside(state, "opening at start", 0.2, openAsAtStart, checkHere);
}

void BM_CheckInBackground(benchmark::State &state)
{
    timeBeside(
        state, "check in the background", 1.2,
        [&] {
            QObject receiver;
            bool done = false;
            world->data.checkInBackground(&receiver, [&] { done = true; });
            if (!QTest::qWaitFor([&] { return done; }, 600000))
                state.SkipWithError("the check gave no verdict");
        },
        checkHere);
}

BENCHMARK(BM_OpenAtStart)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckInBackground)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return runBenchmarks<QCoreApplication>(argc, argv, world); }
