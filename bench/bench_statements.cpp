// One parishioner's statements of donations for five years, written to a PDF file, on the
// database of a large parish; beside it, the same number of PDF pages drawn by a bare loop on the
// same engine, so the two figures can be compared on any machine.
//
// The database is made here by a small generator of its own: 5,000 parishioners, and for each of
// five years 250,000 donations (48 weekly offertory envelopes and two Christmas dues a parishioner).
#include "data/DateCodec.h"
#include "data/Sql.h"
#include "data/StatementStore.h"
#include "data/TBDataMod.h"
#include "reports/drawing/StatementReport.h"
#include "reports/engine/PdfReport.h"
#include "settings/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>

namespace {

constexpr int Parish = 1;
constexpr int Parishioners = 5000;
constexpr int FirstYear = 2022;
constexpr int Years = 5;
constexpr int WeeklyGifts = 48;
constexpr int EnvelopeMeasured = 2500;

struct World {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath("settings")};
    TTBDataMod data{settings, "bench"};
    int statementPages = 0;
};

void generate(const QString &path)
{
    TTBDataMod::createDatabaseFile(path);
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "generator");
    db.setDatabaseName(path);
    db.open();
    {
        SqlTransaction tx(db);
        Sql(db, "INSERT INTO Parishes (ParishID, ParishName) VALUES (1, 'St. Brigid''s, Kilmore')").exec();
        Sql person(db, "INSERT INTO Parishioner (ParishID, FirstName, LastName, Addr1, Addr2, Addr3)"
                       " VALUES (:p, :f, :l, :a1, 'Kilmore', 'Co. Wexford')");
        for (int i = 1; i <= Parishioners; ++i)
            person.bind(":p", Parish).bind(":f", QString("Seán %1").arg(i)).bind(":l", "Ó Briain")
                .bind(":a1", QString("%1 Main Street").arg(i)).exec();
        Sql fund(db, "INSERT INTO Funds (Name, ParishID, AccountPeriod, ShowOnRpt, AggrOnRpt) VALUES (:n, :p, :y, :s, :a)");
        Sql gift(db, "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (:p, :f, :e, :d, :a)");
        for (int y = FirstYear; y < FirstYear + Years; ++y) {
            fund.bind(":n", "Weekly Offertory").bind(":p", Parish).bind(":y", y).bind(":s", 1).bind(":a", 0).exec();
            const int weekly = fund.lastInsertId().toInt();
            fund.bind(":n", "Christmas Dues").bind(":p", Parish).bind(":y", y).bind(":s", 1).bind(":a", 1).exec();
            const int christmas = fund.lastInsertId().toInt();
            std::vector<QString> sundays;
            for (int w = 0; w < WeeklyGifts; ++w)
                sundays.push_back(DateCodec::toDb(QDate(y, 1, 2).addDays(7 * w)));
            const QString dec6 = DateCodec::toDb(QDate(y, 12, 6));
            const QString dec13 = DateCodec::toDb(QDate(y, 12, 13));
            for (int e = 1; e <= Parishioners; ++e) {
                for (const QString &day : sundays)
                    gift.bind(":p", Parish).bind(":f", weekly).bind(":e", e).bind(":d", day).bind(":a", 5.0 + e % 20).exec();
                for (const QString &day : {dec6, dec13})
                    gift.bind(":p", Parish).bind(":f", christmas).bind(":e", e).bind(":d", day).bind(":a", 25.0).exec();
            }
        }
        tx.commit();
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("generator");
}

World &world()
{
    static World *w = [] {
        auto *made = new World;
        const QString path = made->dir.filePath("Large parish.mdb");
        std::fprintf(stderr, "Generating the large parish database...\n");
        generate(path);
        made->data.openFile(path);
        return made;
    }();
    return *w;
}

void BM_StatementsFiveYears(benchmark::State &state)
{
    World &w = world();
    const QString file = w.dir.filePath("statements.pdf");
    for (auto _ : state) {
        const StatementRows rows = StatementStore(w.data).statements(Parish, EnvelopeMeasured);
        w.statementPages = PdfReport::write(file, {"Statement of Donations Made"}, [&](ReportCanvas &c) {
            StatementReport::printStatements(c, rows, "St. Brigid's, Kilmore", QDate(2027, 1, 15));
        });
    }
    state.counters["pages"] = w.statementPages;
}

// The same number of pages, each a column of lines, with nothing read from the database.
void BM_BarePages(benchmark::State &state)
{
    const int pages = world().statementPages;
    const QString file = world().dir.filePath("bare.pdf");
    for (auto _ : state) {
        PdfReport::write(file, {"Bare pages"}, [&](ReportCanvas &c) {
            c.setFont("Arial", 10);
            for (int p = 0; p < pages; ++p) {
                for (int line = 0; line < 30; ++line) {
                    c.printLeft(QString("01/01/2026    Weekly Offertory    €%1.00").arg(line), 0.5);
                    c.newLine();
                }
                c.newPage();
            }
        });
    }
    state.counters["pages"] = pages;
}

BENCHMARK(BM_StatementsFiveYears)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePages)->Unit(benchmark::kMillisecond);

// Prints the ratio of the report to its baseline once both have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration)
                m_ms[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto report = m_ms.find("BM_StatementsFiveYears");
        const auto bare = m_ms.find("BM_BarePages");
        if (report != m_ms.end() && bare != m_ms.end() && bare->second > 0)
            std::printf("statements for five years: %.1f ms; bare pages: %.1f ms; ratio %.2f\n", report->second,
                        bare->second, report->second / bare->second);
    }

private:
    std::map<std::string, double> m_ms;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
