#pragma once
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Times body once per iteration after an untimed prepare, and baseline right after it;
// reports the medians in milliseconds.
template <typename Prepare, typename Body, typename Baseline>
void timeEach(benchmark::State &state, double targetMs, Prepare prepare, Body body, Baseline baseline)
{
    std::vector<double> samples;
    std::vector<double> bare;
    QElapsedTimer t;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        t.start();
        body();
        samples.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        baseline();
        bare.push_back(t.nsecsElapsed() / 1e6);
    }
    report(state, median(samples), targetMs, median(bare));
}

// Times body once per iteration after an untimed prepare; gives the median in milliseconds.
template <typename Prepare, typename Body>
double medianMs(benchmark::State &state, Prepare prepare, Body body)
{
    std::vector<double> samples;
    QElapsedTimer t;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        t.start();
        body();
        samples.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(samples);
}

} // namespace Timing
