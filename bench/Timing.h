#pragma once
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

// Medians of work timed one iteration at a time, and the counters every benchmark prints
// beside them: its target and its ratio to a baseline of the same work on the same machine.
namespace Timing {

inline double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

// Puts the figures on the benchmark's line; no target where none is set, no ratio without a baseline.
inline void report(benchmark::State &state, double medianMs, double targetMs, double baselineMs)
{
    state.counters["median_ms"] = medianMs;
    if (targetMs > 0)
        state.counters["target_ms"] = targetMs;
    if (baselineMs > 0) {
        state.counters["baseline_ms"] = baselineMs;
        state.counters["ratio"] = medianMs / baselineMs;
    }
}

template <typename Work>
double elapsedMs(Work work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

// The milliseconds of work after a prepare that the benchmark's own clock does not count either.
template <typename Prepare, typename Work>
double afterPrepareMs(benchmark::State &state, Prepare prepare, Work work)
{
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    return elapsedMs(work);
}

// What the untimed prepare comes before: the body alone, or each of body and baseline when both
// must start from the same files.
enum class Prepared { BeforeBody, BeforeEach };

// Times body and then baseline once per iteration; gives their medians in milliseconds.
template <typename Prepare, typename Body, typename Baseline>
std::pair<double, double> medians(benchmark::State &state, Prepared prepared, Prepare prepare, Body body,
                                  Baseline baseline)
{
    std::vector<double> samples;
    std::vector<double> bare;
    for (auto _ : state) {
        samples.push_back(afterPrepareMs(state, prepare, body));
        bare.push_back(prepared == Prepared::BeforeEach ? afterPrepareMs(state, prepare, baseline)
                                                        : elapsedMs(baseline));
    }
    return {median(samples), median(bare)};
}

// Times body once per iteration after an untimed prepare, and baseline right after it;
// reports the medians in milliseconds.
template <typename Prepare, typename Body, typename Baseline>
void timeEach(benchmark::State &state, double targetMs, Prepare prepare, Body body, Baseline baseline)
{
    const auto [ms, baselineMs] = medians(state, Prepared::BeforeBody, prepare, body, baseline);
    report(state, ms, targetMs, baselineMs);
}

// Times body once per iteration after an untimed prepare; gives the median in milliseconds.
template <typename Prepare, typename Body>
double medianMs(benchmark::State &state, Prepare prepare, Body body)
{
    std::vector<double> samples;
    for (auto _ : state)
        samples.push_back(afterPrepareMs(state, prepare, body));
    return median(samples);
}

} // namespace Timing
