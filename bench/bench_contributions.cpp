// The contributions view on a register of 25,000: opening it (under 100 ms, beside the store's
// read of the list it shows, in envelope order) and switching it to surname order (under 100 ms
// and at most 1.5 times the store's own read of that list in surname order), each measured beside
// its baseline in the same run.
#include "data/ParishionerStore.h"
#include "reports/TBDonByPar1.h"

#include <QApplication>
#include <QRadioButton>
#include <QTableView>

#include <benchmark/benchmark.h>

#include "LargeParishSession.h"
#include "RunBenchmarks.h"
#include "Timing.h"

#include <cstdio>
#include <memory>

namespace {

using LargeParish::Parish;

constexpr double TargetMs = 100;
constexpr double RatioLimit = 1.5;

struct World : LargeParishSession {
    World() : LargeParishSession(LargeParish::LargeRegister) {}
};
World *world = nullptr;

std::unique_ptr<TTBDonByPar1> shownScreen()
{
    auto screen = std::make_unique<TTBDonByPar1>(world->session);
    screen->show();
    QApplication::processEvents();
    return screen;
}

int storeRead(ParishionerStore::Order order)
{
    return int(ParishionerStore(world->data).list(Parish, order).size());
}

void print(const char *what, benchmark::State &state, double limit)
{
    const double ms = state.counters["median_ms"], baseline = state.counters["baseline_ms"];
    std::printf("%s: %.1f ms (target %.0f ms), the store's read %.1f ms, ratio %.2f", what, ms, TargetMs, baseline,
                baseline > 0 ? ms / baseline : 0);
    if (limit > 0)
        std::printf(" (limit %.1f)", limit);
    std::printf("\n");
}

void BM_Open(benchmark::State &state)
{
    std::unique_ptr<TTBDonByPar1> screen;
    int rows = 0;
    Timing::timeEach(
        state, TargetMs, [&] { screen.reset(); },
        [&] {
            screen = shownScreen();
            rows = screen->findChild<QTableView *>("DBGrid1")->model()->rowCount();
        },
        [&] { storeRead(ParishionerStore::Order::EnvNo); });
    state.counters["rows"] = rows;
    print("open", state, 0);
}

void BM_SurnameOrder(benchmark::State &state)
{
    std::unique_ptr<TTBDonByPar1> screen;
    int first = 0;
    Timing::timeEach(
        state, TargetMs, [&] { screen = shownScreen(); },
        [&] {
            screen->findChild<QRadioButton *>("ParSortLastNameRBtn")->click();
            QApplication::processEvents();
            first = screen->findChild<QTableView *>("DBGrid1")->model()->index(0, 0).data().toInt();
        },
        [&] { storeRead(ParishionerStore::Order::LastName); });
    state.counters["limit"] = RatioLimit;
    if (first != ParishionerStore(world->data).list(Parish, ParishionerStore::Order::LastName).first().envNo)
        state.SkipWithError("the list is not in surname order");
    print("surname order", state, RatioLimit);
}

} // namespace

BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_SurnameOrder)->Unit(benchmark::kMillisecond)->Iterations(9);

int main(int argc, char **argv) { return runBenchmarks<QApplication>(argc, argv, world); }
