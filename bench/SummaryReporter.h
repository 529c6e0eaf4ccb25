#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The console's lines, then a summary of a report beside its baselines once every benchmark has
// run: given the real time per iteration of each named benchmark that ran without error, in the
// benchmarks' unit, in the order named; nothing when one of them did not run.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    using Summary = std::function<void(const std::vector<double> &times)>;
    SummaryReporter(std::vector<std::string> names, Summary summary)
        : m_names(std::move(names)), m_summary(std::move(summary))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                m_times[r.run_name.function_name] = r.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::vector<double> times;
        for (const std::string &name : m_names) {
            const auto found = m_times.find(name);
            if (found == m_times.end())
                return;
            times.push_back(found->second);
        }
        m_summary(times);
    }

private:
    std::vector<std::string> m_names;
    Summary m_summary;
    std::map<std::string, double> m_times;
};
