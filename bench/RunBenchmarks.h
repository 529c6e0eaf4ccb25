#pragma once
#include <QtGlobal>

#include <benchmark/benchmark.h>

// The main of a benchmark program: the application its work needs (windows drawn offscreen
// unless the environment says otherwise), the world its benchmarks share made once and gone
// before the application, then the benchmarks the command line picks.
template <typename Application, typename World>
int runBenchmarks(int argc, char **argv, World *&world, benchmark::BenchmarkReporter *reporter = nullptr)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    World made;
    world = &made;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    world = nullptr;
    return 0;
}
