// One parishioner's statements of donations for five years, written to a PDF file, on the
// database of a large parish; beside it, the same number of PDF pages drawn by a bare loop on the
// same engine, so the two figures can be compared on any machine.
#include "data/StatementStore.h"
#include "data/TBDataMod.h"
#include "reports/drawing/StatementReport.h"
#include "reports/engine/PdfReport.h"
#include "settings/SettingsStore.h"

#include <benchmark/benchmark.h>

#include "LargeParish.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

namespace {

using LargeParish::Parish;
constexpr int EnvelopeMeasured = 2500;

struct World {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath("settings")};
    TTBDataMod data{settings, "bench"};
    int statementPages = 0;
};

World &world()
{
    static World *w = [] {
        auto *made = new World;
        made->data.openFile(LargeParish::file());
        return made;
    }();
    return *w;
}

void BM_StatementsFiveYears(benchmark::State &state)
{
    World &w = world();
    const QString file = w.dir.filePath("statements.pdf");
    PdfReport::Options options;
    options.title = "Statement of Donations Made";
    for (auto _ : state) {
        const StatementRows rows = StatementStore(w.data).statements(Parish, EnvelopeMeasured);
        w.statementPages = PdfReport::write(file, options, [&](ReportCanvas &c) {
            StatementReport::printStatements(c, rows, "St. Brigid's, Kilmore", ParishDetails(), QDate(2027, 1, 15));
        });
    }
    state.counters["pages"] = w.statementPages;
}

// The same number of pages, each a column of lines, with nothing read from the database.
void BM_BarePages(benchmark::State &state)
{
    const int pages = world().statementPages;
    const QString file = world().dir.filePath("bare.pdf");
    PdfReport::Options options;
    options.title = "Bare pages";
    for (auto _ : state) {
        PdfReport::write(file, options, [&](ReportCanvas &c) {
            c.setFont("Arial", 10);
            for (int p = 0; p < pages; ++p) {
                for (int line = 0; line < 30; ++line) {
                    c.printLeft(QString("01/01/2026    Weekly Offertory    €%1.00").arg(line), 0.5);
                    c.newLine();
                }
                c.newPage();
            }
        });
    }
    state.counters["pages"] = pages;
}

BENCHMARK(BM_StatementsFiveYears)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePages)->Unit(benchmark::kMillisecond);

// Prints the ratio of the report to its baseline once both have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration)
                m_ms[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto report = m_ms.find("BM_StatementsFiveYears");
        const auto bare = m_ms.find("BM_BarePages");
        if (report != m_ms.end() && bare != m_ms.end() && bare->second > 0)
            std::printf("statements for five years: %.1f ms; bare pages: %.1f ms; ratio %.2f\n", report->second,
                        bare->second, report->second / bare->second);
    }

private:
    std::map<std::string, double> m_ms;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
