// Address labels for every active parishioner of a large parish, written to a PDF file; beside
// them, the same query in the sqlite3 shell on the same file and the same number of pages drawn
// by a bare loop on the same engine, so the figures can be compared on any machine.
#include "data/ParishionerStore.h"
#include "reports/drawing/AddressLabels.h"
#include "reports/engine/PdfReport.h"

#include <benchmark/benchmark.h>

#include "LargeParishSession.h"
#include "RunBenchmarks.h"
#include "SqliteShell.h"
#include "SummaryReporter.h"
#include "Timing.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

using LargeParish::Parish;

// The labels' statement, as the store runs it.
const QString ShellStatement = QStringLiteral(
    "SELECT EnvNo, FirstName, LastName, SecondaryFirstName, SecondaryLastName, Addr1, Addr2, Addr3,"
    " (SELECT RegionName FROM ParishSubregion WHERE RegionID = Parishioner.Region)"
    " FROM Parishioner WHERE Active = 1 AND ParishID = :parish ORDER BY EnvNo");

struct World : LargeParishSession {
    int labelPages = 0;
    int labels = 0;
    QList<QStringList> labelTexts;  // the lines of every label, for the bare loop

    // The lines each label shows, composed once.
    World()
    {
        for (const LabelRow &r : ParishionerStore(data).labels(Parish, ParishionerStore::Order::EnvNo,
                                                               ParishionerStore::LabelRegions::All)) {
            const ParishionerRow &p = r.parishioner;
            QStringList lines{p.firstName + " " + p.lastName};
            if (!p.secondaryFirstName.isEmpty() || !p.secondaryLastName.isEmpty())
                lines[0] += " & " + p.secondaryFirstName + " " + p.secondaryLastName;
            for (const QString &line : {p.addr1, p.addr2, p.addr3})
                if (!line.isEmpty())
                    lines << line;
            labelTexts << (lines << QString::number(p.envNo) + " (" + r.regionName + ")");
        }
    }
};
World *world = nullptr;

void BM_AddressLabels(benchmark::State &state)
{
    World &w = *world;
    const QString file = w.dir.filePath("labels.pdf");
    PdfReport::Options options;
    options.title = "Address Labels";
    double readMs = 0;
    for (auto _ : state) {
        QList<LabelRow> rows;
        readMs = Timing::elapsedMs([&] {
            rows = ParishionerStore(w.data).labels(Parish, ParishionerStore::Order::EnvNo,
                                                   ParishionerStore::LabelRegions::All);
        });
        w.labels = int(rows.size());
        w.labelPages = PdfReport::write(file, options,
                                        [&](ReportCanvas &c) { printAddressLabels(c, rows, LabelSheet(), true); });
    }
    state.counters["read_ms"] = readMs;
    state.counters["labels"] = w.labels;
    state.counters["pages"] = w.labelPages;
}

// The shell's own timer, per run of the statement.
void BM_SqliteShell(benchmark::State &state)
{
    for (auto _ : state) {
        const std::optional<double> ms =
            SqliteShell::millisecondsPerRun(world->data.fileName(), ShellStatement, {{":parish", Parish}});
        if (!ms) {
            state.SkipWithError("the sqlite3 shell did not run");
            return;
        }
        state.SetIterationTime(*ms / 1000);
    }
}

// The same texts at the same places on the same pages, with nothing read and nothing shortened.
void BM_BarePages(benchmark::State &state)
{
    const World &w = *world;
    const QString file = w.dir.filePath("bare.pdf");
    const LabelSheet sheet;
    const int perSheet = sheet.LblRows * sheet.LblCols;
    PdfReport::Options options;
    options.title = "Bare pages";
    for (auto _ : state) {
        PdfReport::write(file, options, [&](ReportCanvas &c) {
            c.setUnits(ReportCanvas::Units::Millimetres);
            for (int i = 0; i < w.labelTexts.size(); ++i) {
                const int onSheet = i % perSheet;
                if (i > 0 && onSheet == 0)
                    c.newPage();
                const double x = (onSheet % sheet.LblCols) * sheet.LblWidth + sheet.LblLeftMargin;
                const double y = (onSheet / sheet.LblCols) * sheet.LblHeight + sheet.LblTopMargin;
                const QStringList &lines = w.labelTexts[i];
                for (int line = 0; line < lines.size(); ++line) {
                    c.gotoXY(x, y + line * c.lineHeight());
                    c.print(lines[line]);
                }
            }
        });
    }
    state.counters["pages"] = w.labelPages;
}

BENCHMARK(BM_AddressLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteShell)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_BarePages)->Unit(benchmark::kMillisecond);

// The report against its two baselines, once all three have run.
void printRatio(const std::vector<double> &ms)
{
    const double report = ms[0], shell = ms[1], bare = ms[2];
    std::printf("labels: %.1f ms; (a) sqlite3 shell: %.1f ms; (b) bare pages: %.1f ms; "
                "labels / (1.5 x (a) + (b)) = %.2f (goal: at most 1); labels / ((a) + (b)) = %.2f (limit 1.2)\n",
                report, shell, bare, report / (1.5 * shell + bare), report / (shell + bare));
}

} // namespace

int main(int argc, char **argv)
{
    SummaryReporter reporter({"BM_AddressLabels", "BM_SqliteShell", "BM_BarePages"}, printRatio);
    return runBenchmarks<QGuiApplication>(argc, argv, world, &reporter);
}
