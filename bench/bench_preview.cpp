// The statement letters to every donor of a parish of 5,000, 10,000 or 25,000 parishioners with
// five years of giving (TITHEBOOK_BENCH_PARISHIONERS, 5,000 unless set; about 36 envelopes per
// parishioner a year): their print preview and their PDF file.
//
// Preview: the time until its first page is on the screen, the time until every page is laid
// out, the longest the event loop waited meanwhile, and the peak memory; each beside its limit.
// PDF file: the time beside a bare loop writing the same pages on the same engine (measured in
// the same run, after the report), and the peak memory beside its limit.
// Run one benchmark per process (--benchmark_filter): the peak is the process's (getrusage).
#include "reports/ParishReports.h"
#include "reports/engine/PdfReport.h"
#include "reports/output/OutputChooser.h"
#include "reports/output/ReportOutput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "LargeParishSession.h"
#include "Replay.h"
#include "RunBenchmarks.h"

#include <cstdio>

namespace {

constexpr double FirstPageLimitMs = 1000;
constexpr double LongestWaitLimitMs = 100;
constexpr double PreviewPeakLimitMiB = 300;
constexpr double PdfPeakLimitMiB = 200;
constexpr double PdfRatioLimit = 1.2;

LargeParish::Size size()
{
    const int n = qEnvironmentVariableIsSet("TITHEBOOK_BENCH_PARISHIONERS")
                      ? qEnvironmentVariableIntValue("TITHEBOOK_BENCH_PARISHIONERS")
                      : 5000;
    return {n, 5, n * 36};
}

struct World : LargeParishSession {
    World() : LargeParishSession(size()) { session.CurrentParishName = "St. Brigid's, Kilmore"; }
};
World *world = nullptr;

double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

struct PreviewChooser : OutputChooser {
    std::optional<OutputChoice> choose(const QString &, QPrinter &) override { return OutputChoice(); }
};

// The preview's window, once it shows a page; how many pages it has laid out, and whether all.
struct PreviewState {
    QWidget *window = nullptr;
    bool pageShown = false;
    bool allLaidOut = false;
};

PreviewState previewState()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowTitle() != "Report Preview")
            continue;
        const QVariant shown = w->property("pagesShown");
        // A window that says nothing of its pages shows them all at once.
        if (!shown.isValid())
            return {w, true, true};
        return {w, shown.toInt() > 0, w->property("laidOut").toBool()};
    }
    return {};
}

void BM_PreviewAllLetters(benchmark::State &state)
{
    double longestWaitMs = 0, shownMs = 0, laidOutMs = 0, readMs = 0;
    for (auto _ : state) {
        QElapsedTimer read;
        read.start();
        const PreparedReport report = ParishReports::statementLetters(world->session, LetterSelection());
        readMs = read.nsecsElapsed() / 1e6;
        PreviewChooser chooser;
        ReportOutput output(world->session);
        output.setChooser(&chooser);
        QElapsedTimer sinceTick, total;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longestWaitMs = std::max(longestWaitMs, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.start();
            const PreviewState preview = previewState();
            if (preview.pageShown && shownMs == 0)
                shownMs = total.nsecsElapsed() / 1e6;
            if (preview.allLaidOut) {
                laidOutMs = total.nsecsElapsed() / 1e6;
                preview.window->close();
            }
        });
        tick.start(5);
        sinceTick.start();
        total.start();
        output.run(report.name, report.draw);
    }
    const double peak = peakMiB();
    state.counters["read_ms"] = readMs;
    state.counters["shown_ms"] = shownMs;
    state.counters["laid_out_ms"] = laidOutMs;
    state.counters["longest_wait_ms"] = longestWaitMs;
    state.counters["peak_MiB"] = peak;
    // The donors are read before the "Output Options" dialog; the times below run from its OK.
    std::printf("preview of every letter, %d parishioners: donors read in %.0f ms; first page shown %.0f ms (limit %.0f), "
                "all laid out %.0f ms, longest wait %.0f ms (limit %.0f), peak %.0f MiB (limit %.0f)\n",
                size().parishioners, readMs, shownMs, FirstPageLimitMs, laidOutMs, longestWaitMs, LongestWaitLimitMs,
                peak, PreviewPeakLimitMiB);
}

void BM_LettersToPdf(benchmark::State &state)
{
    const QString file = world->dir.filePath("letters.pdf");
    PdfReport::Options options;
    options.title = "Statement of Donations Made";
    double ms = 0;
    int pages = 0;
    PreparedReport report;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        report = ParishReports::statementLetters(world->session, LetterSelection());
        pages = PdfReport::write(file, options, report.draw);
        ms = t.nsecsElapsed() / 1e6;
    }
    const double peak = peakMiB();
    // The same pages from their texts, recorded in a run of their own once the report's peak is taken.
    QList<DrawnText> texts;
    PdfReport::Options recording = options;
    recording.recordTexts = true;
    PdfReport::write(world->dir.filePath("recorded.pdf"), recording, [&](ReportCanvas &c) {
        report.draw(c);
        texts = c.drawn();
    });
    QElapsedTimer t;
    t.start();
    PdfReport::write(world->dir.filePath("bare.pdf"), options, [&](ReportCanvas &c) { replay(c, texts); });
    const double bareMs = t.nsecsElapsed() / 1e6;
    state.counters["pages"] = pages;
    state.counters["report_ms"] = ms;
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = ms / bareMs;
    state.counters["peak_MiB"] = peak;
    std::printf("letters to PDF, %d parishioners, %d pages: %.0f ms, bare pages %.0f ms, ratio %.2f (limit %.1f), "
                "peak %.0f MiB (limit %.0f)\n",
                size().parishioners, pages, ms, bareMs, ms / bareMs, PdfRatioLimit, peak, PdfPeakLimitMiB);
}

} // namespace

BENCHMARK(BM_PreviewAllLetters)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LettersToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv) { return runBenchmarks<QApplication>(argc, argv, world); }
