// Address labels for every active parishioner of a large parish, written to a PDF file; beside
// them, the same query in the sqlite3 shell on the same file and the same pages drawn by a bare
// loop on the same engine, taking turns with the labels, so the figures can be compared on any
// machine. Limit: labels <= 1.2 x (shell + bare pages).
#include "data/ParishionerStore.h"
#include "reports/drawing/AddressLabels.h"
#include "reports/engine/PdfReport.h"

#include <benchmark/benchmark.h>

#include "LargeParishSession.h"
#include "RunBenchmarks.h"
#include "SqliteShell.h"
#include "Timing.h"

#include <QGuiApplication>
#include <cstdio>
#include <vector>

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

// The same texts at the same places on the same pages, with nothing read and nothing shortened.
void barePages(const QString &file)
{
    const World &w = *world;
    const LabelSheet sheet;
    const int perSheet = sheet.LblRows * sheet.LblCols;
    PdfReport::Options options;
    options.title = "Bare pages";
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

// The labels read and written, then the bare pages, in turns; the shell's own timer, per run of
// the statement, once at the end.
void BM_AddressLabels(benchmark::State &state)
{
    World &w = *world;
    PdfReport::Options options;
    options.title = "Address Labels";
    std::vector<double> runs, reads, bare;
    const auto labels = [&] {
        QList<LabelRow> rows;
        runs.push_back(Timing::elapsedMs([&] {
            reads.push_back(Timing::elapsedMs([&] {
                rows = ParishionerStore(w.data).labels(Parish, ParishionerStore::Order::EnvNo,
                                                       ParishionerStore::LabelRegions::All);
            }));
            w.labels = int(rows.size());
            w.labelPages = PdfReport::write(w.dir.filePath("labels.pdf"), options,
                                            [&](ReportCanvas &c) { printAddressLabels(c, rows, LabelSheet(), true); });
        }));
    };
    const auto bareRun = [&] { bare.push_back(Timing::elapsedMs([&] { barePages(w.dir.filePath("bare.pdf")); })); };
    // Which goes first changes each time, so neither always finds the other's caches warm.
    bool labelsFirst = true;
    for (auto _ : state) {
        state.PauseTiming();
        if (!labelsFirst)
            bareRun();
        state.ResumeTiming();
        labels();
        state.PauseTiming();
        if (labelsFirst)
            bareRun();
        labelsFirst = !labelsFirst;
        state.ResumeTiming();
    }
    const std::optional<double> shell =
        SqliteShell::millisecondsPerRun(world->data.fileName(), ShellStatement, {{":parish", Parish}});
    if (!shell) {
        state.SkipWithError("the sqlite3 shell did not run");
        return;
    }
    const double report = Timing::median(runs), bareMs = Timing::median(bare);
    state.counters["read_ms"] = Timing::median(reads);
    state.counters["labels"] = w.labels;
    state.counters["pages"] = w.labelPages;
    state.counters["shell_ms"] = *shell;
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = report / (*shell + bareMs);
    std::printf("labels: %.1f ms (read %.1f ms); (a) sqlite3 shell: %.1f ms; (b) bare pages: %.1f ms; "
                "labels / (1.5 x (a) + (b)) = %.2f (goal: at most 1); labels / ((a) + (b)) = %.2f (limit 1.2)\n",
                report, double(state.counters["read_ms"]), *shell, bareMs, report / (1.5 * *shell + bareMs),
                report / (*shell + bareMs));
}

BENCHMARK(BM_AddressLabels)->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace

int main(int argc, char **argv) { return runBenchmarks<QGuiApplication>(argc, argv, world); }
