// The parishioners editor on a register of 25,000: opening it and switching the list to surname
// order, and a change of details stored as the next parishioner is chosen, in envelope order (an
// address) and in surname order (a surname, which moves the row). Beside them: the register's
// statement in the sqlite3 shell, and the bare UPDATE of one row.
#include "data/Sql.h"
#include "reference/TBEditParishionerFrm.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <benchmark/benchmark.h>

#include "LargeParishSession.h"
#include "RunBenchmarks.h"
#include "SqliteShell.h"
#include "Timing.h"

#include <memory>

namespace {

using LargeParish::Parish;

struct World : LargeParishSession {
    World() : LargeParishSession(LargeParish::LargeRegister) {}
};
World *world = nullptr;

struct Editor {
    std::unique_ptr<TTBEditParishionerFrm> screen = std::make_unique<TTBEditParishionerFrm>(world->session);
    QTableView *grid = screen->findChild<QTableView *>("ParGrid");

    Editor() { shown(); }
    void shown()
    {
        screen->show();
        QApplication::processEvents();
    }
    void sortBySurname()
    {
        screen->findChild<QRadioButton *>("ParSortLastName")->click();
        QApplication::processEvents();
    }
    int envNoAt(int row) const { return grid->model()->index(row, 0).data().toString().toInt(); }
    // Types over a box's text, as the user's keys do.
    void type(const char *box, const QString &text)
    {
        auto *edit = screen->findChild<QLineEdit *>(box);
        edit->setText(text);
        emit edit->textEdited(text);
    }
    // The click on a row: the change is stored, the row's details shown.
    void choose(int row)
    {
        grid->setCurrentIndex(grid->model()->index(row, 1));
        QApplication::processEvents();
    }
};

// The statement that reads the register for the list.
const QString RegisterStatement = QStringLiteral(
    "SELECT EnvNo, ParishID, LastName, FirstName, SecondaryFirstName, SecondaryLastName, Addr1, Addr2, Addr3,"
    " Region, Active, PAYE, RSINum, Notes FROM Parishioner WHERE Active = 1 AND ParishID = :parish ORDER BY EnvNo");

void BM_OpenAndSortBySurname(benchmark::State &state)
{
    std::unique_ptr<Editor> editor;
    int rows = 0;
    const double ms = Timing::medianMs(
        state, [&] { editor.reset(); },
        [&] {
            editor = std::make_unique<Editor>();
            editor->sortBySurname();
            rows = editor->grid->model()->rowCount();
        });
    const std::optional<double> shell =
        SqliteShell::millisecondsPerRun(world->data.fileName(), RegisterStatement, {{":parish", Parish}});
    Timing::report(state, ms, 100, shell.value_or(0));
    state.counters["rows"] = rows;
}

// Each iteration changes the row shown and chooses the next one; the baseline stores the same
// change with a bare UPDATE.
void BM_StoreChangeShowNext(benchmark::State &state, bool bySurname)
{
    Editor editor;
    if (bySurname)
        editor.sortBySurname();
    const char *box = bySurname ? "DBEdit2" : "DBEdit3";
    const char *column = bySurname ? "LastName" : "Addr1";
    Sql bare(world->data.db(), QStringLiteral("UPDATE Parishioner SET %1 = :v WHERE EnvNo = :e AND ParishID = :p").arg(column));
    int row = 0;
    int changed = 0;
    QString text;
    // Surnames from the middle of the alphabet move the row far from where it stood.
    const auto newText = [&](int n) { return bySurname ? QStringLiteral("Mac Giolla %1").arg(n) : QStringLiteral("%1 Bench Road").arg(n); };
    Timing::timeEach(
        state, 10,
        [&] {
            row = int(state.iterations() * 97 % (editor.grid->model()->rowCount() - 1));
            editor.choose(row);
            changed = editor.envNoAt(row);
            text = newText(int(state.iterations()));
            editor.type(box, text);
        },
        [&] { editor.choose(editor.grid->currentIndex().row() == row ? row + 1 : row); },
        [&] { bare.bind(":v", text).bind(":e", changed).bind(":p", Parish).exec(); });
    Sql stored(world->data.db(), QStringLiteral("SELECT %1 FROM Parishioner WHERE EnvNo = :e").arg(column));
    if (stored.bind(":e", changed).scalar().toString() != text)
        state.SkipWithError("the change was not stored");
}

} // namespace

BENCHMARK(BM_OpenAndSortBySurname)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_StoreChangeShowNext, address_in_envelope_order, false)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK_CAPTURE(BM_StoreChangeShowNext, surname_in_surname_order, true)->Unit(benchmark::kMillisecond)->Iterations(40);

int main(int argc, char **argv) { return runBenchmarks<QApplication>(argc, argv, world); }
