// Backup and archive creation on the large parish, each beside the bare tools in the same run:
// a backup (verification included) against `cp` followed by `sync` of the same file, at most
// 1.5 times; archive creation against `cp` + `sync` + the same DELETE statements in the
// `sqlite3` shell on both files, at most 1.5 times. Prints the figures and the ratios.
#include "data/DateCodec.h"
#include "yearend/logic/ArchivePath.h"
#include "yearend/logic/Backup.h"
#include "yearend/logic/YearEnd.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include "LargeParishSession.h"
#include "RunBenchmarks.h"
#include "Timing.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr double Limit = 1.5;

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
        QFile::copy(LargeParish::file(), current);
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
void timeEach(benchmark::State &state, const char *what, Prepare prepare, Body body, Baseline baseline)
{
    const auto [m, b] = Timing::medians(state, Timing::Prepared::BeforeEach, prepare, body, baseline);
    Timing::report(state, m, Limit * b, b);
    std::printf("%s: %.0f ms, baseline %.0f ms, ratio %.2f (limit %.1f)\n", what, m, b, b > 0 ? m / b : 0, Limit);
}

void BM_Backup(benchmark::State &state)
{
    const QString target = world->dir.filePath("Backup");
    timeEach(
        state, "backup", [] { QFile::remove(world->dir.filePath("Backup")); },
        [&] { Backup::run(world->session, target, {}); },
        [&] { shell("cp " + quoted(world->current) + " " + quoted(target) + " && sync"); });
}

void BM_Archive(benchmark::State &state)
{
    const int year = LargeParish::LastYear - 2;
    const QString archive = ArchivePath::of(world->current, year);
    const QString start = DateCodec::yearStart(year + 1);
    const QString stripArchive = QString("DELETE FROM Donations WHERE FundID IN (SELECT FundID FROM Funds WHERE "
                                         "AccountPeriod > %1); DELETE FROM Funds WHERE AccountPeriod > %1; DELETE FROM "
                                         "\"Transaction\" WHERE TransactionDate >= '%2';")
                                     .arg(year)
                                     .arg(start);
    const QString stripCurrent =
        QString("DELETE FROM Parishioner WHERE EnvNo IN (SELECT EnvNo FROM Donations WHERE EnvNo IN (SELECT EnvNo "
                "FROM Parishioner WHERE Active = 0) GROUP BY EnvNo, ParishID HAVING MAX(DateStamp) < '%2'); "
                "DELETE FROM Donations WHERE FundID IN (SELECT FundID FROM Funds WHERE AccountPeriod <= %1); "
                "DELETE FROM Funds WHERE AccountPeriod <= %1; DELETE FROM \"Transaction\" WHERE TransactionDate < '%2';")
            .arg(year)
            .arg(start);
    timeEach(
        state, "archive creation", [] { world->reset(); },
        [] { YearEnd(world->session).CreateArchiveFile(); },
        [&] {
            world->data.close();
            shell("cp " + quoted(world->current) + " " + quoted(archive) + " && sync && sqlite3 " + quoted(archive) +
                  " \"" + QString(stripArchive).replace("\"", "\\\"") + "\" && sqlite3 " + quoted(world->current) +
                  " \"" + QString(stripCurrent).replace("\"", "\\\"") + "\"");
        });
}

BENCHMARK(BM_Backup)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Archive)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return runBenchmarks<QCoreApplication>(argc, argv, world); }
