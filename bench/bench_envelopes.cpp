// Envelope entry on a large parish: storing one envelope through the screen's add path, the
// owner look-up on leaving the number box, and the check sheet written to PDF for a day of 500
// envelopes and for the busiest Sunday of the file, each printed beside the target and a bare
// baseline on the same machine.
//
// Bench data: the demo parish generator at the size of a large parish (5,000 households, about
// 250,000 envelopes a year, five years).
#include "data/DateCodec.h"
#include "data/DonationStore.h"
#include "data/Sql.h"
#include "reports/drawing/CheckSheet.h"
#include "reports/engine/PdfReport.h"
#include "reports/output/OutputChooser.h"
#include "transactions/TBAddEnvs.h"
#include "ui/DateBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include "LargeParishSession.h"
#include "Replay.h"
#include "RunBenchmarks.h"
#include "Timing.h"

namespace {

using LargeParish::LastYear;
using LargeParish::Parish;
constexpr int SheetEnvelopes = 500;
const QDate QuietDay(LastYear, 12, 30); // a weekday: no generated envelopes

struct World : LargeParishSession {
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
    Timing::timeEach(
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
    Timing::timeEach(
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

// A fund's day of envelopes for the check sheet.
struct SheetDay {
    int fundId = 0;
    QDate day;
};

// SheetEnvelopes envelopes of the first fund of the list, on a day that had none.
SheetDay topUpDay()
{
    const int fundId = EntryScreen().screen.selectedFundId();
    const QList<int> numbers = world->envelopeNumbers();
    SqlTransaction tx(world->data.db());
    const QDateTime stamp(QuietDay, QTime(0, 0));
    for (int i = 0; i < SheetEnvelopes; ++i)
        DonationStore(world->data).insert({0, Parish, fundId, numbers[i % numbers.size()], stamp, Money::fromCents(1000)});
    tx.commit();
    return {fundId, QuietDay};
}

// The fund and Sunday of the year in use with the most envelopes.
SheetDay busiestSunday()
{
    Sql q(world->data.db(), "SELECT d.FundID, d.DateStamp FROM Donations d"
                            " INNER JOIN Funds f ON f.FundID = d.FundID"
                            " WHERE f.AccountPeriod = :y AND d.ParishID = :p AND d.EnvNo > 0"
                            " GROUP BY d.FundID, d.DateStamp ORDER BY COUNT(*) DESC");
    q.bind(":y", LastYear).bind(":p", Parish).exec();
    if (!q.next())
        return {};
    return {q.value(0).toInt(), DateCodec::fromDb(q.value(1)).date()};
}

// "Print check sheet" on a day, written to a PDF file; the baseline draws the same texts at the
// same places with a bare loop on the same engine.
void BM_CheckSheetPdf(benchmark::State &state, SheetDay (*chooseDay)(), double targetMs)
{
    const auto [fundId, day] = chooseDay();
    EntryScreen entry(fundId, day);
    FileChooser chooser;
    chooser.file = world->dir.filePath("sheet.pdf");
    entry.screen.setOutputChooser(&chooser);
    const QList<EnvelopeRow> rows = DonationStore(world->data).envelopesOfDay(Parish, fundId, day);
    QList<DrawnText> texts;
    PdfReport::Options recording;
    recording.recordTexts = true;
    const int pages = PdfReport::write(world->dir.filePath("pages.pdf"), recording, [&](ReportCanvas &c) {
        drawCheckSheet(c, rows, QDate::currentDate());
        texts = c.drawn();
    });
    const QString bareFile = world->dir.filePath("bare.pdf");
    Timing::timeEach(
        state, targetMs, [] {}, [&] { entry.print->click(); },
        [&] { PdfReport::write(bareFile, {}, [&](ReportCanvas &c) { replay(c, texts); }); });
    if (rows.isEmpty() || !QFileInfo::exists(chooser.file))
        state.SkipWithError("no check sheet was written");
    state.counters["envelopes"] = rows.size();
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BM_AddEnvelope)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_OwnerLookUp)->Unit(benchmark::kMillisecond)->Iterations(1000);
BENCHMARK_CAPTURE(BM_CheckSheetPdf, 500_envelopes, topUpDay, 200.0)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_CheckSheetPdf, busiest_Sunday, busiestSunday, 0.0)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char **argv) { return runBenchmarks<QApplication>(argc, argv, world); }
