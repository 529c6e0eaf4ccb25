// The print dialog's parish reports on a large parish: statement letters for every donor of the
// year, the donations summary and the fund detail report, each read and written to a PDF file.
// Beside each: (a) the very statements the report ran (traced with their values) in the sqlite3
// shell on the same file, and (b) a bare loop drawing the same pages on the same engine (the
// report's own texts put at their places), the three taking turns. Limit: report <= 1.2 x ((a) +
// (b)); the older goal 1.5 x (a) + (b) is printed too. Then the peak memory of the letters run;
// the preview of every letter is bench_preview's.
#include "exchange/logic/CsvFile.h"
#include "reports/ParishReports.h"
#include "reports/engine/PdfReport.h"
#include "reports/output/ReportOutput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDriver>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "LargeParishSession.h"
#include "Replay.h"
#include "RunBenchmarks.h"
#include "Timing.h"

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <functional>
#include <optional>
#include <vector>

namespace {

// What a report may take beside the statements in the shell and the bare pages together.
constexpr double RatioLimit = 1.2;

struct World : LargeParishSession {
    World() { session.CurrentParishName = "St. Brigid's, Kilmore"; }
};
World *world = nullptr;

// Every statement run on the connection while it lives, with its bound values written in.
class SqlTrace {
public:
    SqlTrace()
    {
        const QVariant handle = world->data.db().driver()->handle();
        m_db = *static_cast<sqlite3 *const *>(handle.constData());
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &SqlTrace::onStatement, this);
    }
    ~SqlTrace() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    const QStringList &statements() const { return m_statements; }

private:
    static int onStatement(unsigned, void *self, void *stmt, void *)
    {
        char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(stmt));
        static_cast<SqlTrace *>(self)->m_statements << QString::fromUtf8(sql);
        sqlite3_free(sql);
        return 0;
    }
    sqlite3 *m_db = nullptr;
    QStringList m_statements;
};

PdfReport::Options titled(const QString &title)
{
    PdfReport::Options options;
    options.title = title;
    return options;
}

// The statements in the sqlite3 shell on the same file, their rows printed to nowhere (or as the
// prelude's dot commands say).
double shellMs(const QStringList &statements, const QString &prelude = {})
{
    const QString script = world->dir.filePath("report.sql");
    QFile f(script);
    f.open(QIODevice::WriteOnly);
    f.write((prelude + statements.join(";\n") + ";\n").toUtf8());
    f.close();
    QProcess shell;
    shell.setStandardInputFile(script);
    shell.setStandardOutputFile(QProcess::nullDevice());
    return Timing::elapsedMs([&] {
        shell.start("sqlite3", {"-readonly", world->data.fileName()});
        shell.waitForFinished(-1);
    });
}

// The same pages: every text the report drew, put at its place by a bare loop.
double bareMs(const QList<DrawnText> &texts)
{
    return Timing::elapsedMs([&] {
        PdfReport::write(world->dir.filePath("bare.pdf"), titled("Bare pages"),
                         [&](ReportCanvas &c) { replay(c, texts); });
    });
}

long peakKiB()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The peak resident size starts again from the present size, once the heap freed by the
// benchmarks before (and the generator of the file) is given back: else it counts in the peak.
void resetPeak()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The statements the report runs and the texts it draws, from a run of its own that records them
// (the timed runs keep no record).
struct Recorded {
    QStringList statements;
    QList<DrawnText> texts;
};

Recorded recorded(const std::function<PreparedReport()> &prepare)
{
    Recorded r;
    SqlTrace trace;
    const PreparedReport report = prepare();
    r.statements = trace.statements();
    PdfReport::Options recording = titled(report.name);
    recording.recordTexts = true;
    PdfReport::write(world->dir.filePath("recorded.pdf"), recording, [&](ReportCanvas &c) {
        report.draw(c);
        r.texts = c.drawn();
    });
    return r;
}

// Reads and writes the report once per iteration, each run followed by its baselines, so that
// the three take turns on a machine whose load changes.
void measure(benchmark::State &state, const std::function<PreparedReport()> &prepare, const char *what = nullptr)
{
    std::optional<Recorded> baseline;
    int pages = 0;
    long peak = 0;
    std::vector<double> runs, reads, shell, bare;
    const auto baselines = [&] {
        shell.push_back(shellMs(baseline->statements));
        bare.push_back(bareMs(baseline->texts));
    };
    // After the first run the baselines go first every other time, so that neither always finds
    // the other's caches warm.
    bool reportFirst = true;
    resetPeak();
    for (auto _ : state) {
        state.PauseTiming();
        if (!reportFirst)
            baselines();
        state.ResumeTiming();
        QElapsedTimer run;
        run.start();
        const PreparedReport report = prepare();
        reads.push_back(run.nsecsElapsed() / 1e6);
        PdfReport::write(world->dir.filePath("report.pdf"), titled(report.name), [&](ReportCanvas &c) {
            report.draw(c);
            pages = c.page();
        });
        runs.push_back(run.nsecsElapsed() / 1e6);
        state.PauseTiming();
        // The peak of the report's first run alone, before anything is recorded.
        if (!baseline) {
            peak = peakKiB();
            baseline = recorded(prepare);
        }
        if (reportFirst)
            baselines();
        reportFirst = !reportFirst;
        state.ResumeTiming();
    }
    if (!baseline)
        return;
    state.counters["peak_MiB"] = peak / 1024.0;
    state.counters["read_ms"] = Timing::median(reads);
    state.counters["pages"] = pages;
    state.counters["statements"] = baseline->statements.size();
    state.counters["shell_ms"] = Timing::median(shell);
    state.counters["bare_ms"] = Timing::median(bare);
    state.counters["goal_ms"] = 1.5 * state.counters["shell_ms"] + state.counters["bare_ms"];
    if (what) {
        // The whole run beside the same statements in the shell and the same pages without the
        // program, both measured in this run.
        const double ms = Timing::median(runs), without = state.counters["shell_ms"] + state.counters["bare_ms"];
        state.counters["ratio"] = ms / without;
        state.counters["ratio_limit"] = RatioLimit;
        std::printf("%s: %.0f ms (read %.0f ms), shell %.0f ms + bare pages %.0f ms, ratio %.2f (limit %.1f), "
                    "peak %.0f MiB\n",
                    what, ms, double(state.counters["read_ms"]), double(state.counters["shell_ms"]),
                    double(state.counters["bare_ms"]), ms / without, RatioLimit, double(state.counters["peak_MiB"]));
    }
}

void BM_StatementLetters(benchmark::State &state)
{
    measure(state, [] { return ParishReports::statementLetters(world->session, LetterSelection()); });
}

// Reading the letters' donors alone, the wait before the Output Options dialog, beside the same
// statements in the shell: every donor of the year, or (argument 1) those who gave nothing.
void BM_LetterDonors(benchmark::State &state)
{
    LetterSelection selection;
    selection.isZero = state.range(0) == 1;
    const auto prepare = [&] { return ParishReports::statementLetters(world->session, selection); };
    QStringList statements;
    std::vector<double> runs, shell;
    for (auto _ : state) {
        runs.push_back(Timing::elapsedMs([&] { prepare(); }));
        state.PauseTiming();
        if (statements.isEmpty()) {
            SqlTrace trace;
            prepare();
            statements = trace.statements();
        }
        shell.push_back(shellMs(statements));
        state.ResumeTiming();
    }
    state.counters["shell_ms"] = Timing::median(shell);
    std::printf("letters' donors%s: %.0f ms, the shell running the same statements %.0f ms\n",
                selection.isZero ? " who gave nothing" : "", Timing::median(runs), Timing::median(shell));
}

void BM_DonationsSummary(benchmark::State &state)
{
    measure(state, [] { return ParishReports::donationsSummary(world->session); }, "donations summary");
}

void BM_FundDetail(benchmark::State &state)
{
    measure(state, [] { return ParishReports::fundDetail(world->session); });
}

// The report's rows as a spreadsheet file (read, then written beside and renamed with the
// database's permissions) beside the same statements in the shell writing their rows as CSV to
// a file, taking turns.
void measureCsv(benchmark::State &state, const std::function<PreparedReport()> &prepare, const char *what)
{
    constexpr double CsvRatioLimit = 2.0;
    QStringList statements;
    qsizetype rows = 0;
    std::vector<double> runs, shell;
    const QString prelude = QStringLiteral(".mode csv\n.headers on\n.output %1\n").arg(world->dir.filePath("shell.csv"));
    for (auto _ : state) {
        QElapsedTimer run;
        run.start();
        const PreparedReport report = prepare();
        const CsvFile::Table table = report.table();
        CsvFile::save(world->dir.filePath("report.csv"), table, world->data.fileName());
        runs.push_back(run.nsecsElapsed() / 1e6);
        state.PauseTiming();
        if (statements.isEmpty()) {
            SqlTrace trace;
            prepare();
            statements = trace.statements();
            rows = table.rows.size();
        }
        shell.push_back(shellMs(statements, prelude));
        state.ResumeTiming();
    }
    const double ms = Timing::median(runs), without = Timing::median(shell);
    state.counters["rows"] = double(rows);
    state.counters["shell_ms"] = without;
    state.counters["ratio"] = ms / without;
    state.counters["ratio_limit"] = CsvRatioLimit;
    std::printf("%s as CSV: %.0f ms for %lld lines, the shell writing its statements' rows as CSV %.0f ms, "
                "ratio %.2f (limit %.1f)\n",
                what, ms, static_cast<long long>(rows), without, ms / without, CsvRatioLimit);
}

void BM_FundDetailCsv(benchmark::State &state)
{
    measureCsv(state, [] { return ParishReports::fundDetail(world->session); }, "fund detail");
}

void BM_DonationsSummaryCsv(benchmark::State &state)
{
    measureCsv(state, [] { return ParishReports::donationsSummary(world->session); }, "donations summary");
}

} // namespace

BENCHMARK(BM_StatementLetters)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LetterDonors)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DonationsSummary)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FundDetail)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FundDetailCsv)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DonationsSummaryCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) { return runBenchmarks<QApplication>(argc, argv, world); }
