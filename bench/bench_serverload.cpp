// Envelopes stored on a shared PostgreSQL server (a private cluster, as the tests run it): the
// store's latency for one envelope beside the same INSERT sent by psql on the same server, and a
// load run of 40 clients (20 parishes, 2 secretaries each, each on its parish's login) storing a
// fixed count each, first at a secretary's pace, then as fast as they can, with the server
// restarted in the middle. After the run every envelope a client was told was stored is checked
// to be in the database exactly once under the number it was given; one whose store failed was
// told to its secretary, who typed it again once the server was back. Each was told that the
// server went away (told_otherwise counts any other message, which fails the run).
#include "PgCluster.h"

#include "data/DateCodec.h"
#include "data/DbError.h"
#include "data/DonationStore.h"
#include "data/ServerSecurity.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"
#include "install/InitialRows.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <atomic>
#include <mutex>

#include <benchmark/benchmark.h>

#include "RunBenchmarks.h"
#include "Timing.h"

namespace {

constexpr int Parishes = 20;
constexpr int SecretariesEach = 2;
constexpr int EnvelopesEach = 120;       // per secretary: half paced, half as fast as can be
constexpr int PaceMs = 25;               // faster than any secretary types
constexpr int Year = 2026;
const QDate LoadDay(Year, 4, 5); // the load run's envelopes, and only they, are of this day

struct Stored {
    int donationId, parishId, envNo;
    qint64 cents;
};

struct World {
    QString database;
    World()
    {
        database = PgCluster::shared().newDatabase();
        TTBDataMod::createServerSchema(address());
        TTBDataMod::withServer(address(), {}, [](const QSqlDatabase &db) {
            QList<ParishRow> parishes;
            for (int p = 1; p <= Parishes; ++p)
                parishes.append({p, QStringLiteral("Parish %1").arg(p)});
            InitialRows::write(db, parishes);
            SqlTransaction tx(db);
            for (int p = 1; p <= Parishes; ++p) {
                Sql(db, "INSERT INTO Accounts (AccName, ParishID, ParishMaintained, Active) VALUES ('Current', :p, 1, 1)")
                    .bind(":p", p).exec();
                Sql(db, "INSERT INTO Funds (Name, ParishID, AccountPeriod, AccountID, ShowOnRpt, AggrOnRpt, Active)"
                        " VALUES ('Weekly Offertory', :p, :y, :p2, 1, 0, 1)")
                    .bind(":p", p).bind(":y", Year).bind(":p2", p).exec();
                for (int i = 0; i < 30; ++i)
                    Sql(db, "INSERT INTO Parishioner (ParishID, LastName, FirstName, Active) VALUES (:p, 'Donor', 'A', 1)")
                        .bind(":p", p).exec();
                ServerSecurity::addParishLogin(db, QStringLiteral("parish%1").arg(p), p);
            }
            tx.commit();
        });
    }
    ServerAddress address(const QString &user = QLatin1String(PgCluster::Admin)) const
    {
        return PgCluster::shared().address(database, user);
    }
    int fundOf(int parish) const { return parish; }
    int firstEnvelopeOf(int parish) const { return (parish - 1) * 30 + 1; }
};
World *world = nullptr;

// One secretary's program: its own settings and connection, on its parish's login.
struct Secretary {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath("settings")};
    TTBDataMod data;
    int parish;
    Secretary(int parish, const QString &name) : data(settings, name), parish(parish)
    {
        settings.createKey(SettingsStore::DataSourceKey);
        settings.setServerAddress(world->address(QStringLiteral("parish%1").arg(parish)));
        data.open();
    }
};

void BM_StoreEnvelope(benchmark::State &state)
{
    Secretary s(1, "bench-one");
    DonationStore store(s.data);
    std::vector<double> samples;
    int i = 0;
    for (auto _ : state)
        samples.push_back(Timing::elapsedMs([&] {
            store.insert({0, 1, world->fundOf(1), world->firstEnvelopeOf(1) + i++ % 30,
                          QDateTime(QDate(Year, 3, 1), QTime(0, 0)), Money::fromCents(1000)});
        }));
    // The same INSERT, sent by psql over the same socket as the parish's login, many to one run.
    constexpr int Statements = 2000;
    QTemporaryFile script;
    script.open();
    for (int k = 0; k < Statements; ++k)
        script.write(QStringLiteral("INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES "
                                    "(1, 1, %1, '2026-03-01 00:00:00', 10.00);\n").arg(world->firstEnvelopeOf(1) + k % 30).toUtf8());
    script.flush();
    QProcess psql;
    const double psqlMs = Timing::elapsedMs([&] {
        psql.start("psql", {"-q", "-X", "-h", PgCluster::shared().socketFolder(), "-d", world->database, "-U", "parish1",
                            "-f", script.fileName()});
        psql.waitForFinished(120000);
    });
    if (psql.exitCode() != 0)
        state.SkipWithError("psql failed");
    Timing::report(state, Timing::median(samples), 0, psqlMs / Statements);
}

void BM_LoadRun(benchmark::State &state)
{
    for (auto _ : state) {
        std::mutex guard;
        QList<Stored> shown;
        std::vector<double> latencies;
        std::atomic_int told = 0, done = 0;
        QMap<QString, int> messages;  // the first line of each message told, and how often
        std::atomic_int toldOtherwise = 0;
        const int total = Parishes * SecretariesEach * EnvelopesEach;
        QList<QThread *> threads;
        for (int c = 0; c < Parishes * SecretariesEach; ++c) {
            threads << QThread::create([&, c] {
                const int parish = c / SecretariesEach + 1;
                Secretary s(parish, QStringLiteral("load-%1").arg(c));
                DonationStore store(s.data);
                for (int i = 0; i < EnvelopesEach; ++i) {
                    if (i < EnvelopesEach / 2)
                        QThread::msleep(PaceMs);
                    const int env = world->firstEnvelopeOf(parish) + i % 30;
                    // Each client's amounts are its own, so a doubled envelope shows.
                    const qint64 cents = qint64(c) * 10000 + i + 1;
                    while (true) {
                        try {
                            QElapsedTimer t;
                            t.start();
                            const int id = store.insert({0, parish, world->fundOf(parish), env,
                                                         QDateTime(LoadDay, QTime(0, 0)), Money::fromCents(cents)});
                            const double ms = t.nsecsElapsed() / 1e6;
                            const std::lock_guard locked(guard);
                            shown.append({id, parish, env, cents});
                            latencies.push_back(ms);
                            break;
                        } catch (const DbError &e) {
                            // Told to the secretary, who types the envelope again once the server is back.
                            ++told;
                            if (e.kind() != DbError::Kind::NoServer)
                                ++toldOtherwise;
                            {
                                const std::lock_guard locked(guard);
                                ++messages[QString::fromUtf8(e.what()).section("\r\n", 0, 0)];
                            }
                            while (true) {
                                QThread::msleep(200);
                                try {
                                    s.data.reopen();
                                    break;
                                } catch (const DbError &) {
                                }
                            }
                        }
                    }
                    ++done;
                }
                s.data.close();
            });
        }
        for (QThread *t : threads)
            t->start();
        while (done < total / 2)
            QThread::msleep(5);
        PgCluster::shared().restart();
        for (QThread *t : threads) {
            t->wait();
            delete t;
        }
        // Every envelope shown as stored, exactly once, under its number.
        int found = 0, rows = 0;
        TTBDataMod::withServer(world->address(), {}, [&](const QSqlDatabase &db) {
            Sql check(db, "SELECT ParishID, EnvNo, CAST(ROUND(Amount * 100) AS BIGINT) FROM Donations WHERE DonationID = :id");
            for (const Stored &s : shown) {
                check.bind(":id", s.donationId).exec();
                if (check.next() && check.value(0).toInt() == s.parishId && check.value(1).toInt() == s.envNo &&
                    check.value(2).toLongLong() == s.cents)
                    ++found;
            }
            rows = Sql(db, "SELECT COUNT(*) FROM Donations WHERE DateStamp = :day")
                       .bind(":day", DateCodec::toDb(LoadDay))
                       .scalar()
                       .toInt();
        });
        state.counters["clients"] = Parishes * SecretariesEach;
        state.counters["shown_stored"] = double(shown.size());
        state.counters["found_once"] = found;
        state.counters["rows_in_database"] = rows;
        state.counters["failures_told"] = told.load();
        state.counters["told_otherwise"] = toldOtherwise.load();
        state.counters["p50_ms"] = Timing::median(latencies);
        std::sort(latencies.begin(), latencies.end());
        state.counters["p95_ms"] = latencies.empty() ? 0 : latencies[latencies.size() * 95 / 100];
        for (auto m = messages.cbegin(); m != messages.cend(); ++m)
            fprintf(stderr, "told during the restart (%d times): %s\n", m.value(), qPrintable(m.key()));
        if (found != shown.size() || rows != shown.size() || shown.size() != total)
            state.SkipWithError("an envelope shown as stored is missing or doubled");
        else if (toldOtherwise > 0)
            state.SkipWithError("a client was told something other than that the server went away");
    }
}

} // namespace

BENCHMARK(BM_StoreEnvelope)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRun)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return runBenchmarks<QCoreApplication>(argc, argv, world); }
