// Backup and archive creation on the large parish, each beside the bare tools in the same run:
// a backup (verification included) against `cp` followed by `sync` of the same file, at most
// 1.5 times; archive creation against the same steps in the `sqlite3` shell (the copy and its
// sync, the strips, the archive's integrity check and the holdings compared), at most 1.1 times.
// Prints the figures, the ratios and the time of each step of the archive.
#include "data/DateCodec.h"
#include "yearend/logic/ArchivePath.h"
#include "yearend/logic/Backup.h"
#include "yearend/logic/YearEnd.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>

#include <benchmark/benchmark.h>

#include "LargeParishSession.h"
#include "RunBenchmarks.h"
#include "Timing.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

constexpr double BackupLimit = 1.5;
constexpr double ArchiveLimit = 1.1;

// Re-use questions are declined: the silent messages answer OK, and only Yes re-uses.
struct World : LargeParishSession {
    QString current = dir.filePath("Parish.mdb");

    World() : LargeParishSession(NoFile()) { reset(); }
    // A fresh current file with every year and no archive yet.
    void reset()
    {
        data.close();
        for (const QString &f : {current, ArchivePath::of(current, LargeParish::LastYear - 2)})
            QFile::remove(f);
        if (!QFile::copy(LargeParish::original(LargeParish::chosen(LargeParish::Large)), current))
            throw std::runtime_error("the current file could not be copied");
        settings.writeInstallationDefaults(LargeParish::Parish);
        open(current);
    }
};
World *world = nullptr;

void shell(const QString &command)
{
    if (std::system(qPrintable(command)) != 0)
        std::fprintf(stderr, "failed: %s\n", qPrintable(command));
}

QString quoted(const QString &path) { return "'" + path + "'"; }

// Each of body and baseline gets its own untimed prepare: both start from the same files.
template <typename Prepare, typename Body, typename Baseline>
void timeEach(benchmark::State &state, const char *what, double limit, Prepare prepare, Body body, Baseline baseline)
{
    const auto [m, b] = Timing::medians(state, Timing::Prepared::BeforeEach, prepare, body, baseline);
    Timing::report(state, m, limit * b, b);
    std::printf("%s: %.0f ms, baseline %.0f ms, ratio %.2f (limit %.1f)\n", what, m, b, b > 0 ? m / b : 0, limit);
}

void BM_Backup(benchmark::State &state)
{
    const QString target = world->dir.filePath("Backup");
    timeEach(
        state, "backup", BackupLimit, [] { QFile::remove(world->dir.filePath("Backup")); },
        [&] { Backup::run(world->session, target, {}); },
        [&] { shell("cp " + quoted(world->current) + " " + quoted(target) + " && sync"); });
}

// The holdings the archive's check compares, as the store reads them.
QString holdingsStatement(int year, const QString &start)
{
    const QString cents = "SUM(CAST(ROUND(ROUND(%1, 2) * 100) AS INTEGER))";
    return QString("SELECT f.FundID, f.ParishID, f.AccountPeriod, f.Name, COUNT(d.DonationID), %1 FROM Funds f"
                   " LEFT JOIN Donations d ON d.FundID = f.FundID WHERE f.AccountPeriod <= %3"
                   " GROUP BY f.FundID, f.ParishID, f.AccountPeriod, f.Name ORDER BY f.FundID;"
                   " SELECT COUNT(*), %2 FROM \"Transaction\" WHERE TransactionDate < '%4';")
        .arg(cents.arg("d.Amount"), cents.arg("Amount"))
        .arg(year)
        .arg(start);
}

QString sqlite3(const QString &file, const QString &statements)
{
    return "sqlite3 " + quoted(file) + " \"" + QString(statements).replace("\"", "\\\"") + "\" >/dev/null";
}

// The steps of archive creation in the shell, each strip as the year-end rules state it: the copy
// and its sync, the later years stripped from the copy in one transaction, the copy's integrity
// check and holdings beside the current file's, the rename, then the archived years stripped from
// the current file in one transaction and its retired parishioners read for re-use as the store
// reads them.
QString shellArchive(int year, const QString &current, const QString &archive)
{
    const QString start = DateCodec::yearStart(year + 1);
    const QString part = archive + ".part";
    const QString stripArchive = QString("BEGIN; DELETE FROM Donations WHERE FundID IN (SELECT FundID FROM Funds WHERE "
                                         "AccountPeriod > %1); DELETE FROM Funds WHERE AccountPeriod > %1; DELETE FROM "
                                         "\"Transaction\" WHERE TransactionDate >= '%2'; COMMIT;")
                                     .arg(year)
                                     .arg(start);
    const QString stripCurrent =
        QString("BEGIN; DELETE FROM Parishioner WHERE EnvNo IN (SELECT EnvNo FROM Donations WHERE EnvNo IN (SELECT EnvNo "
                "FROM Parishioner WHERE Active = 0) GROUP BY EnvNo, ParishID HAVING MAX(DateStamp) < '%2'); "
                "DELETE FROM Donations WHERE FundID IN (SELECT FundID FROM Funds WHERE AccountPeriod <= %1); "
                "DELETE FROM Funds WHERE AccountPeriod <= %1; DELETE FROM \"Transaction\" WHERE TransactionDate < '%2'; "
                "COMMIT; SELECT p.EnvNo, p.FirstName, p.LastName, (SELECT SUM(CAST(ROUND(ROUND(d.Amount, 2) * 100) AS "
                "INTEGER)) FROM Donations d WHERE d.EnvNo = p.EnvNo AND +d.ParishID = p.ParishID) FROM Parishioner p "
                "WHERE p.Active = 0 AND p.ParishID = %3 ORDER BY p.EnvNo;")
            .arg(year)
            .arg(start)
            .arg(LargeParish::Parish);
    return "cp " + quoted(current) + " " + quoted(part) + " && sync && " +
           sqlite3(part, stripArchive + " PRAGMA integrity_check; " + holdingsStatement(year, start)) + " && " +
           sqlite3(current, holdingsStatement(year, start)) + " && mv " + quoted(part) + " " + quoted(archive) +
           " && " + sqlite3(current, stripCurrent);
}

// The milliseconds of each step the archive names, summed over the runs.
struct StepTimes {
    QElapsedTimer clock;
    QString current;
    QMap<QString, std::vector<double>> ms;
    void begin()
    {
        current.clear();
        clock.start();
    }
    void enter(const QString &step)
    {
        if (step == current)
            return;
        end();
        current = step;
    }
    void end()
    {
        if (!current.isEmpty())
            ms[current].push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
    }
};

void BM_Archive(benchmark::State &state)
{
    const int year = LargeParish::LastYear - 2;
    const QString archive = ArchivePath::of(world->current, year);
    StepTimes steps;
    timeEach(
        state, "archive creation", ArchiveLimit, [] { world->reset(); },
        [&] {
            steps.begin();
            YearEnd(world->session, [&](const QString &step) { steps.enter(step); }).CreateArchiveFile();
            steps.end();
        },
        // The program's connection stays open and idle beside the shell, as the shell's own would.
        [&] { shell(shellArchive(year, world->current, archive)); });
    for (auto it = steps.ms.cbegin(); it != steps.ms.cend(); ++it)
        std::printf("  %s: %.0f ms\n", qPrintable(it.key()), Timing::median(it.value()));
}

BENCHMARK(BM_Backup)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Archive)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return runBenchmarks<QCoreApplication>(argc, argv, world); }
