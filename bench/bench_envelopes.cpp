// Envelope entry on a large parish: storing one envelope through the screen's add path, the
// owner look-up on leaving the number box, and a 500-envelope check sheet written to PDF, each
// printed beside the target and a bare baseline on the same machine.
//
// Bench data: a local generator below (5,000 parishioners, 250,000 envelopes a year, five years).
#include "data/DateCodec.h"
#include "data/DbError.h"
#include "data/DonationStore.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"
#include "reports/drawing/CheckSheet.h"
#include "reports/engine/PdfReport.h"
#include "reports/output/OutputChooser.h"
#include "settings/SettingsStore.h"
#include "transactions/TBAddEnvs.h"
#include "ui/FileDialogs.h"
#include "ui/Help.h"
#include "ui/Messages.h"
#include "ui/Session.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Parish = 1;
constexpr int Parishioners = 5000;
constexpr int Years = 5;
constexpr int LastYear = 2026;
constexpr int FundsPerYear = 10;
constexpr int SundaysPerYear = 50;  // every parishioner gives one envelope each Sunday
constexpr int SheetEnvelopes = Parishioners / FundsPerYear;

int fundId(int year, int fund) { return (year - (LastYear - Years + 1)) * FundsPerYear + fund + 1; }
QDate sunday(int year, int week) { return QDate(year, 1, 4).addDays(7 * week); }

// Writes the large parish: one fund of the ten takes each envelope of a Sunday, so a fund's day
// holds SheetEnvelopes envelopes.
void generate(const QString &path)
{
    TTBDataMod::createDatabaseFile(path);
    const QString name = "bench-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (!db.open())
            throw DbError("cannot open " + path);
        Sql(db, "PRAGMA synchronous=OFF").exec();
        SqlTransaction tx(db);
        Sql(db, "INSERT INTO Parishes (ParishID, ParishName) VALUES (1, 'St. Brigid''s, Kilmore')").exec();
        Sql person(db, "INSERT INTO Parishioner (ParishID, FirstName, LastName, Addr1, Active)"
                       " VALUES (:p, :first, :last, :addr, :active)");
        for (int i = 1; i <= Parishioners; ++i) {
            person.bind(":p", Parish).bind(":first", QString("First%1").arg(i)).bind(":last", QString("Last%1").arg(i));
            person.bind(":addr", QString("%1 Main Street").arg(i)).bind(":active", i % 20 != 0).exec();
        }
        Sql fund(db, "INSERT INTO Funds (Name, ParishID, AccountPeriod, AccountID) VALUES (:n, :p, :y, 1)");
        for (int year = LastYear - Years + 1; year <= LastYear; ++year)
            for (int f = 0; f < FundsPerYear; ++f)
                fund.bind(":n", QString("Fund %1").arg(f + 1)).bind(":p", Parish).bind(":y", year).exec();
        Sql gift(db, "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount)"
                     " VALUES (:p, :f, :e, :d, :a)");
        for (int year = LastYear - Years + 1; year <= LastYear; ++year)
            for (int week = 0; week < SundaysPerYear; ++week) {
                const QString day = DateCodec::toDb(sunday(year, week));
                for (int env = 1; env <= Parishioners; ++env)
                    gift.bind(":p", Parish).bind(":f", fundId(year, env % FundsPerYear)).bind(":e", env)
                        .bind(":d", day).bind(":a", 5.0 + env % 7).exec();
            }
        tx.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

class SilentMessages : public Messages {
public:
    Answer show(const QString &, const QString &, Buttons) override { return Answer::Ok; }
    void error(const QString &text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
};
class NoFiles : public FileDialogs {
public:
    QString openFile(const Request &) override { return {}; }
    QString saveFile(const Request &) override { return {}; }
};
class NoHelp : public Help {
public:
    void showTopic(const QString &) override {}
};

struct World {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath("settings")};
    TTBDataMod data{settings};
    SilentMessages messages;
    NoFiles files;
    NoHelp help;
    Session session{data, settings, messages, files, help};

    World()
    {
        const QString file = dir.filePath("LargeParish.mdb");
        QElapsedTimer t;
        t.start();
        generate(file);
        std::printf("generated %d parishioners, %d donations in %.1f s\n", Parishioners,
                    Parishioners * SundaysPerYear * Years, t.elapsed() / 1000.0);
        settings.createKey(SettingsStore::SettingsKey);
        settings.createKey(SettingsStore::DataSourceKey);
        settings.setDatabasePath(file);
        data.open();
        session.CurrentParishID = Parish;
        session.CurrentAccountPeriod = LastYear;
    }
};
World *world = nullptr;

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

// Times body once per iteration, after an untimed prepare; reports the medians of body and
// baseline in milliseconds.
template <typename Prepare, typename Body, typename Baseline>
void timeEach(benchmark::State &state, double targetMs, Prepare prepare, Body body, Baseline baseline)
{
    std::vector<double> samples;
    std::vector<double> bare;
    QElapsedTimer t;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        t.start();
        body();
        samples.push_back(t.nsecsElapsed() / 1e6);
        t.start();
        baseline();
        bare.push_back(t.nsecsElapsed() / 1e6);
    }
    const double m = median(samples);
    const double b = median(bare);
    state.counters["median_ms"] = m;
    state.counters["target_ms"] = targetMs;
    state.counters["baseline_ms"] = b;
    state.counters["ratio"] = b > 0 ? m / b : 0;
}

struct EntryScreen {
    TTBAddEnvs screen{world->session};
    QLineEdit *envNo = screen.findChild<QLineEdit *>("EnvNoEdit");
    QLineEdit *amount = screen.findChild<QLineEdit *>("AmountDBEdit");
    QPushButton *add = screen.findChild<QPushButton *>("AddBtn");
    QPushButton *print = screen.findChild<QPushButton *>("BitBtn1");

    explicit EntryScreen(int fund = 0, const QDate &day = sunday(LastYear, SundaysPerYear))
    {
        auto *funds = screen.findChild<QComboBox *>("FundsCombo");
        funds->setCurrentIndex(funds->findText(QString("Fund %1").arg(fund + 1)));
        screen.findChild<QDateEdit *>("EnvelopeDatePicker")->setDate(day);
        screen.show();
        QApplication::setActiveWindow(&screen);
        QApplication::processEvents();
        envNo->setFocus(Qt::MouseFocusReason);
    }
    // The user's Tab: leaving the number box looks the owner up.
    void tabToAmount() { amount->setFocus(Qt::TabFocusReason); }
    void backToNumber() { envNo->setFocus(Qt::MouseFocusReason); }
};

// "Output Options" answered with a PDF file.
struct FileChooser : OutputChooser {
    QString file;
    std::optional<OutputChoice> choose(const QString &, QPrinter &) override
    {
        OutputChoice choice;
        choice.destination = OutputChoice::Destination::File;
        choice.fileName = file;
        return choice;
    }
};

// The amount typed and Enter pressed: the add path stores the row and readies the next.
void BM_AddEnvelope(benchmark::State &state)
{
    EntryScreen entry;
    int env = 0;
    Sql bare(world->data.db(), "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount)"
                               " VALUES (:p, :f, :e, :d, :a)");
    const QString day = DateCodec::toDb(sunday(LastYear, SundaysPerYear + 1));
    const auto stored = [] { return Sql(world->data.db(), "SELECT COUNT(*) FROM Donations").scalar().toInt(); };
    const int before = stored();
    timeEach(
        state, 2.0,
        [&] {
            entry.envNo->setText(QString::number(++env % Parishioners + 1));
            entry.tabToAmount();
        },
        [&] {
            entry.amount->setText("12.50");
            entry.add->click();
        },
        [&] { bare.bind(":p", Parish).bind(":f", 1).bind(":e", env).bind(":d", day).bind(":a", 12.5).exec(); });
    // Each iteration stores one envelope by the screen and one by the baseline.
    if (stored() - before != 2 * int(state.iterations()))
        state.SkipWithError("the screen did not store every envelope");
}

// The number typed and Tab pressed.
void BM_OwnerLookUp(benchmark::State &state)
{
    EntryScreen entry;
    int env = 0;
    Sql bare(world->data.db(), "SELECT FirstName, LastName, Addr1 FROM Parishioner WHERE ParishID = :p AND EnvNo = :e");
    auto *owner = entry.screen.findChild<QLabel *>("DBText2");
    bool found = true;
    timeEach(
        state, 2.0,
        [&] {
            entry.backToNumber();
            entry.envNo->setText(QString::number(env = (env * 7 + 13) % Parishioners + 1));
        },
        [&] { entry.tabToAmount(); },
        [&] {
            found = found && owner->text() == QString("Last%1").arg(env);
            bare.bind(":p", Parish).bind(":e", env).exec().next();
        });
    if (!found)
        state.SkipWithError("the look-up did not show the owner");
}

// "Print check sheet" on a day with SheetEnvelopes envelopes of the fund, written to a PDF file;
// the baseline draws the same number of pages with a bare loop of lines on the same engine.
void BM_CheckSheetPdf(benchmark::State &state)
{
    constexpr int Fund = 3;
    const QDate day = sunday(LastYear, 20);
    EntryScreen entry(Fund, day);
    FileChooser chooser;
    chooser.file = world->dir.filePath("sheet.pdf");
    entry.screen.setOutputChooser(&chooser);
    const QList<EnvelopeRow> rows = DonationStore(world->data).envelopesOfDay(Parish, fundId(LastYear, Fund), day);
    const int pages = PdfReport::write(world->dir.filePath("pages.pdf"), {},
                                       [&](ReportCanvas &c) { drawCheckSheet(c, rows, day); });
    const QString bareFile = world->dir.filePath("bare.pdf");
    timeEach(
        state, 200.0, [] {}, [&] { entry.print->click(); },
        [&] {
            PdfReport::write(bareFile, {}, [&](ReportCanvas &c) {
                c.setFont("Arial", 10);
                for (int page = 1; page <= pages; ++page) {
                    if (page > 1)
                        c.newPage();
                    while (c.linesLeft() > 0) {
                        c.printLeft("1234    €12.50    1235    €12.50    1236    €12.50", 0.5);
                        c.newLine();
                    }
                }
            });
        });
    if (!QFileInfo::exists(chooser.file))
        state.SkipWithError("no check sheet was written");
    state.counters["envelopes"] = rows.size();
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BM_AddEnvelope)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_OwnerLookUp)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK(BM_CheckSheetPdf)->Unit(benchmark::kMillisecond)->Iterations(15);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    World w;
    world = &w;
    std::printf("sheet: %d envelopes of one fund on one day\n", SheetEnvelopes);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    world = nullptr;
    return 0;
}
