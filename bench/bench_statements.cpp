// One parishioner's statements of donations for five years, written to a PDF file, on the
// database of a large parish; beside it, the same number of PDF pages drawn by a bare loop on the
// same engine, so the two figures can be compared on any machine.
#include "data/StatementStore.h"
#include "reports/drawing/StatementReport.h"
#include "reports/engine/PdfReport.h"

#include <benchmark/benchmark.h>

#include "LargeParishSession.h"
#include "RunBenchmarks.h"
#include "SummaryReporter.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

using LargeParish::Parish;
constexpr int EnvelopeMeasured = 2500;

struct World : LargeParishSession {
    int statementPages = 0;
};
World *world = nullptr;

void BM_StatementsFiveYears(benchmark::State &state)
{
    World &w = *world;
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
    const int pages = world->statementPages;
    const QString file = world->dir.filePath("bare.pdf");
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

// The ratio of the report to its baseline, once both have run.
void printRatio(const std::vector<double> &ms)
{
    const double report = ms[0], bare = ms[1];
    if (bare > 0)
        std::printf("statements for five years: %.1f ms; bare pages: %.1f ms; ratio %.2f\n", report, bare,
                    report / bare);
}

} // namespace

int main(int argc, char **argv)
{
    SummaryReporter reporter({"BM_StatementsFiveYears", "BM_BarePages"}, printRatio);
    return runBenchmarks<QGuiApplication>(argc, argv, world, &reporter);
}
