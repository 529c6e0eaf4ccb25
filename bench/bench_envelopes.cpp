// Envelope entry on a large parish: storing one envelope through the screen's add path, the
// owner look-up on leaving the number box, and a 500-envelope check sheet written to PDF, each
// printed beside the target and a bare baseline on the same machine.
//
// Bench data: the demo parish generator at the size of a large parish (5,000 households, about
// 250,000 envelopes a year, five years).
#include "data/DateCodec.h"
#include "data/DonationStore.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"
#include "reports/drawing/CheckSheet.h"
#include "reports/engine/PdfReport.h"
#include "reports/output/OutputChooser.h"
#include "settings/SettingsStore.h"
#include "transactions/TBAddEnvs.h"
#include "ui/DateBox.h"
#include "ui/Unattended.h"
#include "core/Messages.h"
#include "core/Session.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "LargeParish.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using LargeParish::LastYear;
using LargeParish::Parish;
constexpr int SheetEnvelopes = 500;

class SilentMessages : public Messages {
public:
    Answer show(const QString &, const QString &, Buttons, Default) override { return Answer::Ok; }
    void error(const QString &text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
};
struct World {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath("settings")};
    TTBDataMod data{settings};
    SilentMessages messages;
    CancelledFileDialogs files;
    NoHelp help;
    Session session{data, settings, messages, files, help};

    World()
    {
        settings.createKey(SettingsStore::SettingsKey);
        settings.createKey(SettingsStore::DataSourceKey);
        settings.setDatabasePath(LargeParish::file());
        data.open();
        session.CurrentParishID = Parish;
        session.CurrentAccountPeriod = LastYear;
    }

    QList<int> envelopeNumbers() const
    {
        Sql q(data.db(), "SELECT EnvNo FROM Parishioner WHERE ParishID = :p ORDER BY EnvNo");
        q.bind(":p", Parish).exec();
        QList<int> numbers;
        while (q.next())
            numbers << q.value(0).toInt();
        return numbers;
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

    // The first fund of the list unless one is named; a day after the generated ones unless given.
    explicit EntryScreen(int fundId = 0, const QDate &day = QDate(LastYear + 1, 1, 3))
    {
        auto *funds = screen.findChild<QComboBox *>("FundsCombo");
        funds->setCurrentIndex(fundId ? funds->findData(fundId) : 0);
        screen.findChild<DateBox *>("EnvelopeDatePicker")->setDate(day);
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
    const QList<int> numbers = world->envelopeNumbers();
    int env = 0;
    Sql bare(world->data.db(), "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount)"
                               " VALUES (:p, :f, :e, :d, :a)");
    const QString day = DateCodec::toDb(QDate(LastYear + 1, 1, 10));
    const auto stored = [] { return Sql(world->data.db(), "SELECT COUNT(*) FROM Donations").scalar().toInt(); };
    const int before = stored();
    timeEach(
        state, 2.0,
        [&] {
            env = numbers[int(state.iterations()) % numbers.size()];
            entry.envNo->setText(QString::number(env));
            entry.tabToAmount();
        },
        [&] {
            entry.amount->setText("12.50");
            entry.add->click();
        },
        [&] { bare.bind(":p", Parish).bind(":f", entry.screen.selectedFundId()).bind(":e", env).bind(":d", day).bind(":a", 12.5).exec(); });
    // Each iteration stores one envelope by the screen and one by the baseline.
    if (stored() - before != 2 * int(state.iterations()))
        state.SkipWithError("the screen did not store every envelope");
}

// The number typed and Tab pressed.
void BM_OwnerLookUp(benchmark::State &state)
{
    EntryScreen entry;
    const QList<int> numbers = world->envelopeNumbers();
    int pick = 0;
    int env = 0;
    Sql bare(world->data.db(), "SELECT FirstName, LastName, Addr1 FROM Parishioner WHERE ParishID = :p AND EnvNo = :e");
    auto *owner = entry.screen.findChild<QLabel *>("DBText2");
    bool found = true;
    timeEach(
        state, 2.0,
        [&] {
            entry.backToNumber();
            pick = (pick * 7 + 13) % int(numbers.size());
            env = numbers[pick];
            entry.envNo->setText(QString::number(env));
        },
        [&] { entry.tabToAmount(); },
        [&] {
            bare.bind(":p", Parish).bind(":e", env).exec();
            found = found && bare.next() && owner->text() == bare.value(1).toString();
        });
    if (!found)
        state.SkipWithError("the look-up did not show the owner");
}

// The envelope day of a fund of the last year with the most envelopes up to SheetEnvelopes,
// topped up to exactly that many.
struct SheetDay {
    int fundId = 0;
    QDate day;
    int generated = 0;  // envelopes the generator had put on that day
};

SheetDay sheetDay()
{
    Sql q(world->data.db(), "SELECT d.FundID, d.DateStamp, COUNT(*) FROM Donations d"
                            " INNER JOIN Funds f ON f.FundID = d.FundID"
                            " WHERE f.AccountPeriod = :y AND d.ParishID = :p AND d.EnvNo > 0"
                            " GROUP BY d.FundID, d.DateStamp HAVING COUNT(*) <= :n ORDER BY COUNT(*) DESC");
    q.bind(":y", LastYear).bind(":p", Parish).bind(":n", SheetEnvelopes).exec();
    if (!q.next())
        return {};
    const int fundId = q.value(0).toInt();
    const QDateTime day = DateCodec::fromDb(q.value(1));
    const int generated = q.value(2).toInt();
    const QList<int> numbers = world->envelopeNumbers();
    for (int i = generated; i < SheetEnvelopes; ++i)
        DonationStore(world->data).insert({0, Parish, fundId, numbers[i % numbers.size()], day, 10.0});
    return {fundId, day.date(), generated};
}

// "Print check sheet" on that day, written to a PDF file; the baseline draws the same number of
// pages with a bare loop of lines on the same engine.
void BM_CheckSheetPdf(benchmark::State &state)
{
    const auto [fundId, day, generated] = sheetDay();
    EntryScreen entry(fundId, day);
    FileChooser chooser;
    chooser.file = world->dir.filePath("sheet.pdf");
    entry.screen.setOutputChooser(&chooser);
    const QList<EnvelopeRow> rows = DonationStore(world->data).envelopesOfDay(Parish, fundId, day);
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
    if (rows.size() != SheetEnvelopes || !QFileInfo::exists(chooser.file))
        state.SkipWithError("no check sheet of the intended size was written");
    state.counters["envelopes"] = rows.size();
    state.counters["generated"] = generated;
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    world = nullptr;
    return 0;
}
