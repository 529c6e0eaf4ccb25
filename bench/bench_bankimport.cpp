// A bank's statement of 20,000 credits brought in (read against 2,000 standing orders, the
// credits brought in before looked up, then every donation and credit stored in one transaction),
// beside the same inserts run by the sqlite3 shell in one transaction on the same file.
#include "data/DateCodec.h"
#include "data/FundStore.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"
#include "exchange/logic/BankImport.h"
#include "exchange/logic/StandingOrderRules.h"
#include "install/InitialRows.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "SqliteShell.h"
#include "Timing.h"

#include <memory>

namespace {

constexpr int Parish = 1;
constexpr int Orders = 2000;
constexpr int Credits = 20000;
constexpr double GoalRatio = 2.0; // times the shell

QString reference(int envNo) { return QStringLiteral("SO PARISH %1").arg(envNo, 5, 10, QChar('0')); }

// A parish of 2,000 standing-order givers and its offertory of 2026, made once; each run works on
// a copy of it.
struct Parishes {
    QTemporaryDir dir;
    const QString original = dir.filePath("Original.mdb");
    const QString copy = dir.filePath("Parish.mdb");
    SettingsStore settings{dir.filePath("settings")};
    std::unique_ptr<TTBDataMod> data;
    int fundId = 0;

    Parishes()
    {
        TTBDataMod::createDatabaseFile(original);
        TTBDataMod made(settings, "made");
        made.openFile(original);
        InitialRows::write(made.db(), InitialRows::sampleDiocese());
        FundRow fund;
        fund.name = QStringLiteral("Weekly Offertory");
        fund.parishId = Parish;
        fund.accountPeriod = 2026;
        fundId = FundStore(made).insert(fund);
        SqlTransaction tx(made.db());
        Sql person(made.db(), "INSERT INTO Parishioner (ParishID, LastName, FirstName, Active) VALUES (:p, :l, 'A', 1)");
        Sql order(made.db(), "INSERT INTO StandingOrder (ParishID, EnvNo, Reference, FundName)"
                             " VALUES (:p, :e, :r, 'Weekly Offertory')");
        for (int i = 1; i <= Orders; ++i) {
            person.bind(":p", Parish).bind(":l", QStringLiteral("Giver %1").arg(i)).exec();
            const int envNo = person.lastInsertId().toInt();
            order.bind(":p", Parish).bind(":e", envNo).bind(":r", reference(envNo)).exec();
        }
        tx.commit();
    }

    void freshCopy()
    {
        data.reset();
        QFile::remove(copy);
        QFile::copy(original, copy);
        data = std::make_unique<TTBDataMod>(settings, "bench");
        data->openFile(copy);
    }
};

// Ten credits a giver over the year, each with the date after the reference as banks add it.
BankStatement statement()
{
    BankStatement s(BankColumns{.date = 0, .reference = 1, .amount = 2});
    for (int i = 0; i < Credits; ++i) {
        const QDate day = QDate(2026, 1, 1).addDays(i % 360);
        s.add(i + 2, {day.toString("dd/MM/yyyy"), reference(1 + i % Orders) + " " + day.toString("ddMM"), "25.00"});
    }
    return s;
}

// The same rows as the import stores, as the shell's one script.
QString shellScript(const BankImportPlan &plan, int fundId)
{
    QString script = "BEGIN;";
    for (const BankImportPlan::Donation &d : plan.donations)
        script += QStringLiteral("INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (%1, %2, %3, '%4', %5);")
                      .arg(Parish).arg(fundId).arg(d.envNo).arg(DateCodec::toDb(d.credit.date), d.credit.amount.plain());
    int id = 0;
    for (const BankImportPlan::Donation &d : plan.donations)
        script += QStringLiteral("INSERT INTO BankCredit (ParishID, EnvNo, CreditDate, Reference, Amount, Occurrence, DonationID)"
                                 " VALUES (%1, %2, '%3', '%4', %5, %6, %7);")
                      .arg(Parish).arg(d.envNo).arg(DateCodec::toDb(d.credit.date), StandingOrderRules::folded(d.credit.reference),
                           d.credit.amount.plain()).arg(d.occurrence).arg(++id);
    return script + "COMMIT;";
}

void BM_BankStatementImport(benchmark::State &state)
{
    Parishes parishes;
    const BankStatement read = statement();
    std::vector<double> ours, shell;
    qint64 stored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        parishes.freshCopy();
        state.ResumeTiming();
        ours.push_back(Timing::elapsedMs([&] {
            const BankImportPlan plan = BankImport::plan(*parishes.data, Parish, read);
            BankImport::store(*parishes.data, Parish, plan);
            stored = plan.donations.size();
        }));
        state.PauseTiming();
        parishes.freshCopy();
        const BankImportPlan plan = BankImport::plan(*parishes.data, Parish, read);
        parishes.data.reset();
        if (const std::optional<double> ms = SqliteShell::millisecondsOnce(parishes.copy, shellScript(plan, parishes.fundId)))
            shell.push_back(*ms);
        state.ResumeTiming();
    }
    const double baseline = Timing::median(shell);
    Timing::report(state, Timing::median(ours), baseline > 0 ? GoalRatio * baseline : 0, baseline);
    state.counters["credits"] = double(stored);
    state.counters["limit_ratio"] = GoalRatio;
    if (stored != Credits)
        state.SkipWithError("not every credit was brought in");
}

} // namespace

BENCHMARK(BM_BankStatementImport)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
