// Bringing a register of 25,000 parishioners into an empty installation, and 500,000 donations into
// a register of 25,000, each through the import preview (check, then import) beside the same rows
// read from the same CSV file and put into a copy of the same database file by the sqlite3 shell
// (.import, then INSERT ... SELECT); and the preview opening on the file of 500,000 lines, beside
// reading every one of its rows.
//
// Bench data: the demo parish generator's register of 25,000 (LargeParish::LargeRegister), and CSV
// files written here in the forms a spreadsheet saves.
#include "data/FundStore.h"
#include "data/ParishionerStore.h"
#include "data/Sql.h"
#include "exchange/TBImportPreview.h"
#include "exchange/logic/CsvReader.h"
#include "exchange/logic/DonationImport.h"
#include "exchange/logic/RegisterImport.h"
#include "install/InitialRows.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include "LargeParishSession.h"
#include "RunBenchmarks.h"
#include "SqliteShell.h"
#include "Timing.h"

#include <cstdio>
#include <memory>

namespace {

using LargeParish::LastYear;
using LargeParish::Parish;

constexpr int RegisterRows = 25000;
constexpr int DonationRows = 500000;
constexpr double RatioLimit = 2.0;
constexpr double PreviewTargetMs = 100;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("a bench file could not be written");
}

struct World : LargeParishSession {
    QString emptyFile = dir.filePath("Empty.mdb");
    QString registerFile = LargeParish::file(LargeParish::LargeRegister);
    QString registerCsv = dir.filePath("Register.csv");
    QString donationsCsv = dir.filePath("Donations.csv");
    QString work = dir.filePath("Work.mdb");

    World() : LargeParishSession(NoFile())
    {
        TTBDataMod::createDatabaseFile(emptyFile);
        open(emptyFile);
        InitialRows::write(data.db(), InitialRows::sampleDiocese());
        data.close();

        // The register as a spreadsheet holds it: half the rows with their envelope number.
        const QStringList first = {"Seán", "Áine", "Nóra", "Pádraig", "Mary", "John", "Siobhán", "Tomás"};
        const QStringList last = {"Ó Briain", "O'Connor", "Murphy", "Kelly", "Ní Bhriain", "Walsh", "Byrne"};
        QByteArray text = "\xEF\xBB\xBF" "Env. No.,First Name,Last Name,Additional First Name,Additional Last Name,"
                          "Address 1,Address 2,Address 3,Region,PAYE,RSI No.,Active,Notes\r\n";
        for (int i = 0; i < RegisterRows; ++i)
            text += QStringLiteral("%1,%2,%3 %4,,,%5 Main Street,Kilmore,Co. Cork,Region %6,%7,,%8,%9\r\n")
                        .arg(i % 2 ? QString::number(i + 1) : QString(), first[i % first.size()], last[i % last.size()])
                        .arg(i)
                        .arg(i % 200 + 1)
                        .arg(i % 12 + 1)
                        .arg(i % 5 ? "No" : "Yes", i % 50 ? "Yes" : "No", i % 3 ? QString() : QStringLiteral("\"Call after 6, mobile\""))
                        .toUtf8();
        writeFile(registerCsv, text);

        // A year of envelopes for the large register, to its funds of the year.
        open(registerFile);
        QList<int> envelopes;
        for (const ParishionerListRow &p : ParishionerStore(data).list(Parish, ParishionerStore::Order::EnvNo))
            envelopes << p.envNo;
        QStringList funds;
        for (const FundRow &f : FundStore(data).fundsOfYearWithDeleted(Parish, LastYear))
            funds << f.name;
        data.close();
        text = "Envelope,Date,Fund,Amount\r\n";
        for (int i = 0; i < DonationRows; ++i)
            text += QStringLiteral("%1,%2/%3/%4,%5,%6.%7\r\n")
                        .arg(envelopes[i % envelopes.size()])
                        .arg(i % 28 + 1, 2, 10, QChar('0'))
                        .arg(i / 7 % 12 + 1, 2, 10, QChar('0'))
                        .arg(LastYear)
                        .arg(funds[i % funds.size()])
                        .arg(i % 40 + 1)
                        .arg(i % 4 * 25, 2, 10, QChar('0'))
                        .toUtf8();
        writeFile(donationsCsv, text);
    }

    // A fresh copy of base under work, open or not.
    void fresh(const QString &base, bool openIt)
    {
        data.close();
        QFile::remove(work);
        QFile::remove(work + "-journal");
        if (!QFile::copy(base, work))
            throw std::runtime_error("the bench file could not be copied");
        QFile::setPermissions(work, QFile::ReadOwner | QFile::WriteOwner);
        if (openIt)
            open(work);
    }
    int count(const char *table) { return Sql(data.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).scalar().toInt(); }
};
World *world = nullptr;

// The user's work: the preview on the file, Check, then Import (every question answered OK).
template <typename Job>
void importThroughPreview(const QString &csv)
{
    Job job(world->session);
    TTBImportPreview preview(world->session, job, csv);
    preview.CheckBtnClick();
    preview.ImportBtnClick();
}

const QString RegisterScript = QStringLiteral(R"(
BEGIN;
CREATE TEMP TABLE f(EnvNo, FirstName, LastName, SecondaryFirstName, SecondaryLastName, Addr1, Addr2, Addr3, Region, PAYE, RSINum, Active, Notes);
.import --csv --skip 1 '%1' f
INSERT INTO ParishSubregion (ParishID, RegionName) SELECT DISTINCT 1, Region FROM f WHERE Region <> '';
INSERT INTO Parishioner (EnvNo, ParishID, LastName, FirstName, SecondaryFirstName, SecondaryLastName, Addr1, Addr2, Addr3, Region, Active, PAYE, RSINum, Notes)
  SELECT NULLIF(EnvNo, ''), 1, LastName, FirstName, SecondaryFirstName, SecondaryLastName, Addr1, Addr2, Addr3,
         (SELECT RegionID FROM ParishSubregion r WHERE r.ParishID = 1 AND r.RegionName = f.Region),
         Active = 'Yes', PAYE = 'Yes', RSINum, Notes
  FROM f ORDER BY EnvNo = '', rowid;
COMMIT;
)");

const QString DonationsScript = QStringLiteral(R"(
BEGIN;
CREATE TEMP TABLE f(EnvNo, Date, Fund, Amount);
.import --csv --skip 1 '%1' f
INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount)
  SELECT 1, fu.FundID, CAST(f.EnvNo AS INTEGER),
         substr(f.Date, 7, 4) || '-' || substr(f.Date, 4, 2) || '-' || substr(f.Date, 1, 2) || ' 00:00:00',
         CAST(f.Amount AS REAL)
  FROM f JOIN Funds fu ON fu.ParishID = 1 AND fu.AccountPeriod = CAST(substr(f.Date, 7, 4) AS INTEGER) AND fu.Name = f.Fund
  WHERE CAST(f.EnvNo AS INTEGER) IN (SELECT EnvNo FROM Parishioner WHERE ParishID = 1);
COMMIT;
)");

// The import and the shell's, each on a fresh copy of base, the rows each stored counted.
template <typename Job>
void compareWithShell(benchmark::State &state, const char *what, const QString &base, const QString &csv,
                      const QString &script, const char *table, int rows)
{
    std::vector<double> ours, shell;
    for (auto _ : state) {
        state.PauseTiming();
        world->fresh(base, true);
        const int before = world->count(table);
        state.ResumeTiming();
        ours.push_back(Timing::elapsedMs([&] { importThroughPreview<Job>(csv); }));
        state.PauseTiming();
        const int added = world->count(table) - before;
        if (added != rows)
            state.SkipWithError("the import did not store every row");
        world->fresh(base, false);
        const std::optional<double> ms = SqliteShell::millisecondsOfScript(world->work, script.arg(csv));
        world->open(world->work);
        if (ms && world->count(table) - before != rows)
            state.SkipWithError("the shell did not store every row");
        shell.push_back(ms.value_or(0));
        state.ResumeTiming();
    }
    const double ms = Timing::median(ours), baseline = Timing::median(shell);
    Timing::report(state, ms, 0, baseline);
    state.counters["limit"] = RatioLimit;
    std::printf("%s: %.0f ms, the sqlite3 shell %.0f ms, ratio %.2f (limit %.1f)\n", what, ms, baseline,
                baseline > 0 ? ms / baseline : 0, RatioLimit);
}

void BM_ImportRegister(benchmark::State &state)
{
    compareWithShell<RegisterImport>(state, "25,000 parishioners", world->emptyFile, world->registerCsv, RegisterScript,
                                     "Parishioner", RegisterRows);
}

void BM_ImportDonations(benchmark::State &state)
{
    compareWithShell<DonationImport>(state, "500,000 donations", world->registerFile, world->donationsCsv,
                                     DonationsScript, "Donations", DonationRows);
}

// The preview shown on the file of 500,000 lines, beside every row of it read.
void BM_PreviewOpens(benchmark::State &state)
{
    world->fresh(world->registerFile, true);
    DonationImport job(world->session);
    std::unique_ptr<TTBImportPreview> preview;
    qint64 rows = 0;
    Timing::timeEach(
        state, PreviewTargetMs, [&] { preview.reset(); },
        [&] {
            preview = std::make_unique<TTBImportPreview>(world->session, job, world->donationsCsv);
            preview->show();
            QApplication::processEvents();
        },
        [&] {
            CsvReader reader(world->donationsCsv);
            CsvReader::Row row;
            for (rows = 0; reader.next(row);)
                ++rows;
        });
    if (rows != DonationRows + 1)
        state.SkipWithError("the file was not read whole");
    std::printf("preview of %d lines: %.1f ms (target %.0f ms); reading all its rows %.0f ms\n", DonationRows + 1,
                double(state.counters["median_ms"]), PreviewTargetMs, double(state.counters["baseline_ms"]));
}

} // namespace

BENCHMARK(BM_PreviewOpens)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_ImportRegister)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ImportDonations)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv) { return runBenchmarks<QApplication>(argc, argv, world); }
