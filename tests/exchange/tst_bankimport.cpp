// Standing orders brought in from the bank's statement: which order a credit belongs to, the
// statement's lines read, the donations stored once however often a statement comes, the rule's
// checks, the columns remembered per bank, the schema step, year end, and a stop mid-import.
#include "support/PlatformLimits.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"

#include "data/BankCreditStore.h"
#include "data/DonationStore.h"
#include "data/ParishionerStore.h"
#include "data/Schema.h"
#include "data/SideConnection.h"
#include "data/Sql.h"
#include "data/StandingOrderStore.h"
#include "data/YearEndStore.h"
#include "exchange/logic/BankImport.h"
#include "exchange/logic/HeldReport.h"
#include "exchange/logic/StandingOrderRules.h"
#include "reports/ParishReports.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace {

constexpr int Parish = Fixture::Parish;

// Seán's order goes to the offertory, Áine's to the Christmas dues; Mary Kelly's and Patrick
// Murphy's overlap, so "KELLY M ..." could be either.
void addOrders(TTBDataMod &data)
{
    StandingOrderStore orders(data);
    orders.save({Parish, Fixture::EnvSean, "O BRIAIN S", "Weekly Offertory"});
    orders.save({Parish, Fixture::EnvAine, "AOC 1234", "Christmas Dues"});
    orders.save({Parish, Fixture::EnvPaye, "KELLY", "Weekly Offertory"});
    orders.save({Parish, Fixture::EnvRetired, "Kelly M", "Weekly Offertory"});
    orders.save({Fixture::OtherParish, Fixture::EnvOtherParish, "WALSH J", "Weekly Offertory"});
}

// date, reference, amount: the columns of the statements below.
const BankColumns Plain{.date = 0, .reference = 1, .amount = 2};

BankStatement statementOf(const QList<QStringList> &lines, BankColumns columns = Plain)
{
    BankStatement statement(columns);
    qint64 line = 2; // the headings are line 1
    for (const QStringList &fields : lines)
        statement.add(line++, fields);
    return statement;
}

const QList<QStringList> March = {
    {"02/03/2026", "O BRIAIN S 0302", "25.00"},      // Seán
    {"02/03/2026", "aoc  1234", "40.00"},            // Áine, spaced and in small letters
    {"03/03/2026", "ELECTRICITY", "-120.00"},        // a debit
    {"04/03/2026", "KELLY M 77", "10.00"},           // two orders
    {"05/03/2026", "KELLYSTOWN CREAMERY", "30.00"},  // no order: KELLY is not a word of it
    {"06/03/2026", "WALSH J", "15.00"},              // another parish's order
    {"31/12/2025", "O BRIAIN S", "25.00"},           // last year's offertory
    {"15/01/2024", "O BRIAIN S", "25.00"},           // a year with no such fund
    {"07/03/2026", "O BRIAIN S", "abc"},             // cannot be read
};

int donationCount(TTBDataMod &data) { return Sql(data.db(), "SELECT COUNT(*) FROM Donations").scalar().toInt(); }

} // namespace

class TestBankImport : public QObject {
    Q_OBJECT

private slots:
    void creditsBelongToOrders_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QList<int>>("envelopes");
        QTest::newRow("the reference itself") << "O BRIAIN S" << QList<int>{1};
        QTest::newRow("with a number after it") << "O BRIAIN S 0302" << QList<int>{1};
        QTest::newRow("case and spaces") << "  o  briain s " << QList<int>{1};
        QTest::newRow("a word running on") << "O BRIAIN SEAN" << QList<int>{};
        QTest::newRow("not at the start") << "SO O BRIAIN S" << QList<int>{};
        QTest::newRow("two orders") << "KELLY M 77" << QList<int>{3, 4};
        QTest::newRow("the shorter order only") << "KELLY JOHN" << QList<int>{4};
        QTest::newRow("empty") << "" << QList<int>{};
        QTest::newRow("the full 18 characters cut the bank's text short") << "SEAN AND MAIRE OBRIAIN" << QList<int>{5};
        QTest::newRow("fadas fold too") << "ÁINE Ó BRIAIN" << QList<int>{6};
    }
    void creditsBelongToOrders()
    {
        QFETCH(QString, reference);
        QFETCH(QList<int>, envelopes);
        const StandingOrderRules rules({{1, 1, "O Briain S", "F"},
                                        {1, 3, "Kelly M", "F"},
                                        {1, 4, "KELLY", "F"},
                                        {1, 5, "SEAN AND MAIRE OBR", "F"},
                                        {1, 6, "áine ó briain", "F"}});
        QCOMPARE(rules.envelopesFor(reference), envelopes);
    }

    void linesAreRead_data()
    {
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("credit"); // date amount reference, or empty
        QTest::addColumn<int>("debits");
        QTest::addColumn<QString>("refusal");
        const QString plain = "date=0;reference=1;amount=2", split = "date=0;reference=1;credit=2;debit=3";
        QTest::newRow("day first") << plain << QStringList{"05/03/2026", "A", "12.50"} << "05/03/2026 12.50 A" << 0 << "";
        QTest::newRow("short day and year") << plain << QStringList{"5/3/26", "A", "12"} << "05/03/2026 12.00 A" << 0 << "";
        QTest::newRow("dashes") << plain << QStringList{"05-03-2026", "A", "1"} << "05/03/2026 1.00 A" << 0 << "";
        QTest::newRow("year first with a time") << plain << QStringList{"2026-03-05 10:12:00", "A", "1"} << "05/03/2026 1.00 A" << 0 << "";
        QTest::newRow("month by name") << plain << QStringList{"05 Mar 2026", "A", "1"} << "05/03/2026 1.00 A" << 0 << "";
        QTest::newRow("month by name, dashes") << plain << QStringList{"5-Mar-2026", "A", "1"} << "05/03/2026 1.00 A" << 0 << "";
        QTest::newRow("thousands and euro sign") << plain << QStringList{"05/03/2026", "A", "€1,250.00"} << "05/03/2026 1250.00 A" << 0 << "";
        QTest::newRow("plus sign") << plain << QStringList{"05/03/2026", " A  B ", "+5"} << "05/03/2026 5.00 A B" << 0 << "";
        QTest::newRow("debit") << plain << QStringList{"05/03/2026", "A", "-5"} << "" << 1 << "";
        QTest::newRow("nothing paid") << plain << QStringList{"05/03/2026", "A", "0.00"} << "" << 1 << "";
        QTest::newRow("no date") << plain << QStringList{"", "A", "5"} << "" << 0 << "it has no date";
        QTest::newRow("a date that is none") << plain << QStringList{"31/02/2026", "A", "5"} << ""
                                             << 0 << "the date \"31/02/2026\" cannot be read";
        QTest::newRow("a comma for cents") << plain << QStringList{"05/03/2026", "A", "5,50"} << ""
                                           << 0 << "the amount \"5,50\" cannot be read";
        QTest::newRow("too few columns") << plain << QStringList{"05/03/2026", "A"} << "" << 0 << "it has no amount";
        QTest::newRow("credit column") << split << QStringList{"05/03/2026", "A", "7.00", ""} << "05/03/2026 7.00 A" << 0 << "";
        QTest::newRow("debit column without sign") << split << QStringList{"05/03/2026", "A", "", "7.00"} << "" << 1 << "";
        QTest::newRow("debit column with sign") << split << QStringList{"05/03/2026", "A", "", "-7.00"} << "" << 1 << "";
        QTest::newRow("both empty") << split << QStringList{"05/03/2026", "A", "", ""} << "" << 0 << "it has no amount";
        QTest::newRow("bad credit") << split << QStringList{"05/03/2026", "A", "x", ""} << ""
                                    << 0 << "the amount \"x\" cannot be read";
    }
    void linesAreRead()
    {
        QFETCH(QString, columns);
        QFETCH(QStringList, fields);
        QFETCH(QString, credit);
        QFETCH(int, debits);
        QFETCH(QString, refusal);
        BankStatement statement(BankColumns::fromText(columns));
        statement.add(9, fields);
        QCOMPARE(statement.credits().size(), credit.isEmpty() ? 0 : 1);
        if (!credit.isEmpty()) {
            const BankCreditLine &c = statement.credits().first();
            QCOMPARE(c.line, 9);
            QCOMPARE(QString("%1 %2 %3").arg(c.date.toString("dd/MM/yyyy"), c.amount.plain(), c.reference), credit);
        }
        QCOMPARE(statement.debits(), debits);
        const QList<BankLineRefusal> refused = refusal.isEmpty() ? QList<BankLineRefusal>() : QList<BankLineRefusal>{{9, refusal}};
        QCOMPARE(statement.refused(), refused);
    }

    // Each credit of one order becomes an envelope of its day to the order's fund of that year;
    // everything else is listed with its reason, and nothing else is stored.
    void aStatementBringsInItsStandingOrders()
    {
        TestEnv env;
        addOrders(env.data);
        const int before = donationCount(env.data);
        const Money offertoryBefore = *DonationStore(env.data).fundTotal(Fixture::FundOffertory);
        const BankImportPlan plan = BankImport::plan(env.data, Parish, statementOf(March));

        QCOMPARE(plan.donations.size(), 3);
        QCOMPARE(plan.donations[0].envNo, Fixture::EnvSean);
        QCOMPARE(plan.donations[0].fundId, Fixture::FundOffertory);
        QCOMPARE(plan.donations[1].envNo, Fixture::EnvAine);
        QCOMPARE(plan.donations[1].fundId, Fixture::FundChristmas);
        QCOMPARE(plan.donations[2].fundId, Fixture::FundOffertoryPrev);
        QCOMPARE(plan.total(), Money::fromCents(9000));
        QCOMPARE(plan.byFund().size(), 3);
        QCOMPARE(plan.byFund()[0].fundName, QString("Christmas Dues"));
        QCOMPARE(plan.byFund()[1].year, Fixture::PreviousYear);
        QCOMPARE(plan.debits, 1);
        QVERIFY(plan.alreadyIn.isEmpty());
        QCOMPARE(plan.refused, (QList<BankLineRefusal>{{10, "the amount \"abc\" cannot be read"}}));

        const CsvFile::Table unmatched = BankImport::unmatchedTable(plan);
        QCOMPARE(unmatched.headings, (QStringList{"Line", "Date", "Amount", "Reference", "Why it was not brought in"}));
        QCOMPARE(unmatched.rows, (QList<QStringList>{
                                     {"5", "04/03/2026", "10.00", "KELLY M 77", "the standing orders of envelopes 3 and 4 all match it"},
                                     {"6", "05/03/2026", "30.00", "KELLYSTOWN CREAMERY", "no standing order has this reference"},
                                     {"7", "06/03/2026", "15.00", "WALSH J", "no standing order has this reference"},
                                     {"9", "15/01/2024", "25.00", "O BRIAIN S",
                                      "the fund \"Weekly Offertory\" of envelope 1's standing order is not a fund of 2024"},
                                 }));
        const QString summary = BankImport::summary(plan);
        for (const char *line : {"Credits that match a standing order: 3, €90.00 in all", "    Christmas Dues 2026: 1, total €40.00",
                                 "    Weekly Offertory 2025: 1, total €25.00", "    Weekly Offertory 2026: 1, total €25.00",
                                 "listed and not brought in: 4", "from an earlier statement: 0", "Debits, left out: 1",
                                 "Lines that could not be read: 1", "Store the donations?"})
            QVERIFY2(summary.contains(QString::fromUtf8(line)), qPrintable(summary));

        QVERIFY(!BankImport::store(env.data, Parish, plan, [](qint64 done, qint64) { return done == 0; }));
        QCOMPARE(donationCount(env.data), before);
        QVERIFY(BankImport::store(env.data, Parish, plan));
        QCOMPARE(donationCount(env.data), before + 3);
        const QList<EnvelopeRow> day = DonationStore(env.data).envelopesOfDay(Parish, Fixture::FundOffertory, {2026, 3, 2});
        QCOMPARE(day.size(), 1);
        QCOMPARE(day.first().envNo, Fixture::EnvSean);
        QCOMPARE(day.first().amount, Money::fromCents(2500));
        QCOMPARE(*DonationStore(env.data).fundTotal(Fixture::FundOffertory), offertoryBefore + Money::fromCents(2500));
        // What is held about Seán names his order too.
        QCOMPARE(HeldReport::read(env.data, Parish, Fixture::EnvSean).standingOrder,
                 (StandingOrderRow{Parish, Fixture::EnvSean, "O BRIAIN S", "Weekly Offertory"}));
    }

    // The fund reports add up what was brought in, fund by fund, as if it had been typed in.
    void theFundReportsCountTheImport()
    {
        const auto reports = [](Session &session) {
            QList<CsvFile::Table> tables;
            for (auto report : {&ParishReports::fundSummary, &ParishReports::fundDetail, &ParishReports::donationsSummary})
                tables << report(session).table();
            return tables;
        };
        QList<CsvFile::Table> typed, imported;
        {
            TestEnv env;
            DonationStore by(env.data);
            for (const auto &[fund, envNo, day, cents] : {std::tuple{Fixture::FundOffertory, Fixture::EnvSean, 2, 2500},
                                                          std::tuple{Fixture::FundOffertory, Fixture::EnvSean, 9, 2500},
                                                          std::tuple{Fixture::FundChristmas, Fixture::EnvAine, 2, 4000}})
                by.insert({.parishId = Parish, .fundId = fund, .envNo = envNo,
                           .dateStamp = QDateTime(QDate(2026, 3, day), QTime(0, 0)), .amount = Money::fromCents(cents)});
            typed = reports(env.session);
        }
        {
            TestEnv env;
            const QList<CsvFile::Table> before = reports(env.session);
            addOrders(env.data);
            const QList<QStringList> lines = {{"02/03/2026", "O BRIAIN S", "25.00"}, {"09/03/2026", "O BRIAIN S", "25.00"},
                                              {"02/03/2026", "AOC 1234", "40.00"}};
            BankImport::store(env.data, Parish, BankImport::plan(env.data, Parish, statementOf(lines)));
            imported = reports(env.session);
            QVERIFY(imported != before);
        }
        QCOMPARE(imported, typed);
    }

    // A statement that overlaps one brought in stores only its new credits; the same statement
    // again stores nothing and says so. Two identical credits of a day are two gifts.
    void aCreditComesInOnce()
    {
        TestEnv env;
        addOrders(env.data);
        const QList<QStringList> first = {{"02/03/2026", "O BRIAIN S", "25.00"},
                                          {"02/03/2026", "O BRIAIN S", "25.00"},
                                          {"09/03/2026", "AOC 1234", "40.00"}};
        BankImport::store(env.data, Parish, BankImport::plan(env.data, Parish, statementOf(first)));
        const int afterFirst = donationCount(env.data);

        const BankImportPlan again = BankImport::plan(env.data, Parish, statementOf(first));
        QCOMPARE(again.donations.size(), 0);
        QCOMPARE(again.alreadyIn.size(), 3);
        QVERIFY(BankImport::summary(again).contains("Credits brought in from an earlier statement: 3"));
        QVERIFY(BankImport::summary(again).contains("Credits that match a standing order: 0, €0.00 in all"));

        const QList<QStringList> overlapping = {{"o briain s", "09/03/2026", "40.00"}, // same credit, other case
                                                {"O BRIAIN S", "02/03/2026", "25.00"},
                                                {"O BRIAIN S", "02/03/2026", "25.00"},
                                                {"O BRIAIN S", "02/03/2026", "25.00"}, // a third that day
                                                {"O BRIAIN S", "16/03/2026", "25.00"}};
        const BankImportPlan next =
            BankImport::plan(env.data, Parish, statementOf(overlapping, {.date = 1, .reference = 0, .amount = 2}));
        QCOMPARE(next.alreadyIn.size(), 2);
        QCOMPARE(next.donations.size(), 3);
        QCOMPARE(next.donations[0].credit.date, QDate(2026, 3, 9)); // Seán's 40.00 is not Áine's
        QCOMPARE(next.donations[1].occurrence, 3);
        BankImport::store(env.data, Parish, next);
        QCOMPARE(donationCount(env.data), afterFirst + 3);
        QCOMPARE(BankImport::plan(env.data, Parish, statementOf(overlapping, {.date = 1, .reference = 0, .amount = 2})).alreadyIn.size(), 5);
        QCOMPARE(BankCreditStore(env.data).between(Parish, {2026, 3, 1}, {2026, 3, 31}).size(), 6);
    }

    void theRuleIsChecked_data()
    {
        QTest::addColumn<int>("envNo");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("fund");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("accepted") << Fixture::EnvAine << "O CONNOR A" << "Weekly Offertory" << "";
        QTest::newRow("18 characters") << Fixture::EnvAine << "ABCDEFGHIJKLMNOPQR" << "Weekly Offertory" << "";
        QTest::newRow("19 characters") << Fixture::EnvAine << "ABCDEFGHIJKLMNOPQRS" << "Weekly Offertory"
                                       << "The bank's reference can be at most 18 characters long; this one has 19.";
        QTest::newRow("spaces around do not count") << Fixture::EnvAine << "   ABCDEFGHIJKLMNOPQR  " << "Weekly Offertory" << "";
        QTest::newRow("no order at all") << Fixture::EnvAine << "" << "" << "";
        QTest::newRow("no fund") << Fixture::EnvAine << "O CONNOR A" << ""
                                 << "Choose the fund the standing order goes to.";
        QTest::newRow("another envelope's reference") << Fixture::EnvAine << "o  briain s" << "Weekly Offertory"
                                                      << "This bank's reference is already the standing order of envelope 1.";
        QTest::newRow("its own reference again") << Fixture::EnvSean << "O BRIAIN S" << "Christmas Dues" << "";
        QTest::newRow("another parish's reference") << Fixture::EnvAine << "WALSH J" << "Weekly Offertory" << "";
    }
    void theRuleIsChecked()
    {
        QFETCH(int, envNo);
        QFETCH(QString, reference);
        QFETCH(QString, fund);
        QFETCH(QString, refusal);
        TestEnv env;
        addOrders(env.data);
        const QString said = StandingOrderRules::refusal(env.data, {Parish, envNo, reference, fund});
        QCOMPARE(said, refusal);
        QVERIFY(!said.contains("Briain") && !said.contains("Seán"));
    }

    // The columns of each bank are kept apart and come back as they were chosen.
    void theColumnsAreRememberedPerBank()
    {
        TestEnv env;
        const BankColumns first{.date = 0, .reference = 3, .amount = 5};
        const BankColumns second{.date = 1, .reference = 2, .credit = 4, .debit = 3};
        env.settings.setBankColumns("First Bank", first.toText());
        env.settings.setBankColumns("Credit Union/Main St", second.toText());
        QCOMPARE(env.settings.banks(), (QStringList{"First Bank", "Credit Union/Main St"}));
        QCOMPARE(BankColumns::fromText(env.settings.bankColumns("First Bank")), first);
        QCOMPARE(BankColumns::fromText(env.settings.bankColumns("Credit Union/Main St")), second);
        const BankColumns changed{.date = 2, .reference = 0, .amount = 1};
        env.settings.setBankColumns("First Bank", changed.toText());
        SettingsStore later(env.settings.root());
        QCOMPARE(later.banks().size(), 2);
        QCOMPARE(BankColumns::fromText(later.bankColumns("First Bank")), changed);
        QCOMPARE(later.bankColumns("Unknown Bank"), QString());
        QVERIFY(!BankColumns::fromText("date=0;reference=x;amount=-3").complete());
    }

    // A file of the version before gets the standing orders' tables when opened, after the copy
    // kept beside it; an archive of that version opens as it is and has no orders.
    void theVersionBeforeIsUpgraded()
    {
        if (TestEngine::onServer())
            QSKIP("a file's own upgrade: the server has no file to keep beside it");
        TestEnv env;
        env.data.close();
        Fixture::alter(env.dbPath, {"DROP TABLE StandingOrder", "DROP TABLE BankCredit", "PRAGMA user_version = 3"});
        env.data.open();
        QCOMPARE(env.data.schemaVersion(), Schema::Version);
        QVERIFY(QFile::exists(Schema::keptBeforeUpgrade(env.dbPath)));
        {
            SideConnection kept(Schema::keptBeforeUpgrade(env.dbPath), true);
            QCOMPARE(Sql(kept.db(), "PRAGMA user_version").scalar().toInt(), 3);
        }
        addOrders(env.data);
        QCOMPARE(StandingOrderStore(env.data).ofParish(Parish).size(), 4);

        const QString archive = env.path("Parish2019.mdb");
        Fixture::build(archive);
        Fixture::alter(archive, {"DROP TABLE StandingOrder", "DROP TABLE BankCredit", "PRAGMA user_version = 3"});
        env.data.openArchive(archive, 2019);
        QCOMPARE(env.data.schemaVersion(), 3);
        QVERIFY(StandingOrderStore(env.data).ofParish(Parish).isEmpty());
        QVERIFY(!HeldReport::read(env.data, Parish, Fixture::EnvSean).standingOrder);
    }

    // Year end takes what the bank brought in of the archived years with their donations, and the
    // order of a parishioner it removes; an envelope handed out again loses its old order, and so
    // does an erased parishioner (whose reference is often their name).
    void yearEndAndErasureTakeTheirPart()
    {
        TestEnv env;
        addOrders(env.data);
        const QList<QStringList> lines = {{"31/12/2025", "O BRIAIN S", "25.00"}, {"02/01/2026", "O BRIAIN S", "25.00"}};
        BankImport::store(env.data, Parish, BankImport::plan(env.data, Parish, statementOf(lines)));
        Sql(env.data.db(), "UPDATE Parishioner SET Active = 0 WHERE EnvNo = :env").bind(":env", Fixture::EnvSean).exec();
        {
            SqlTransaction tx(env.data.db());
            YearEndStore::stripUpTo(env.data.db(), Fixture::PreviousYear);
            tx.commit();
        }
        const QList<BankCreditRow> kept = BankCreditStore(env.data).between(Parish, {2000, 1, 1}, {2099, 12, 31});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().date, QDate(2026, 1, 2));
        QVERIFY(StandingOrderStore(env.data).ofEnvelope(Parish, Fixture::EnvSean)); // gave this year: kept

        YearEndStore::makePlaceholder(env.data.db(), Parish, Fixture::EnvPaye);
        QVERIFY(!StandingOrderStore(env.data).ofEnvelope(Parish, Fixture::EnvPaye));
        ParishionerStore(env.data).erase(Parish, Fixture::EnvSean);
        QVERIFY(!StandingOrderStore(env.data).ofEnvelope(Parish, Fixture::EnvSean));
        QVERIFY(BankCreditStore(env.data).between(Parish, {2000, 1, 1}, {2099, 12, 31}).isEmpty());
        QCOMPARE(StandingOrderStore(env.data).ofParish(Parish).size(), 2);
    }

    // Stopped dead at each step of storing (before the first rows, after 2,000 and 4,000, before
    // the commit), or abandoned,, the file is as it was before the import began.
    void aStopMidImportLeavesTheFileAsItWas()
    {
        if (TestEngine::onServer())
            QSKIP("a stopped program and its file: the server rolls back what it was not told to keep");
        QTemporaryDir dir;
        const QString file = dir.filePath("Parish.mdb");
        Fixture::build(file);
        {
            SettingsStore settings(dir.filePath("settings"));
            TTBDataMod data(settings, "setup");
            data.openFile(file);
            addOrders(data);
        }
        const auto counts = [&] {
            // The next program to open the file rolls back what a stop left half done.
            SideConnection c(file, false);
            return QStringList{Sql(c.db(), "SELECT COUNT(*) FROM Donations").scalar().toString(),
                               Sql(c.db(), "SELECT COUNT(*) FROM BankCredit").scalar().toString(),
                               c.integrityProblem()};
        };
        const QStringList before = counts();
        for (int stopAt : {1, 2, 3, 4}) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--child", file, QString::number(stopAt)});
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            QCOMPARE(counts(), before);
        }
        QProcess whole;
        whole.start(QCoreApplication::applicationFilePath(), {"--child", file, "0"});
        QVERIFY(whole.waitForFinished(60000));
        QCOMPARE(whole.exitCode(), 0);
        QCOMPARE(counts()[1], QString("5000"));
    }
};

// The child: an import of 5,000 credits, ended at the step asked for (0: none).
static int runChild(const QStringList &args)
{
    SettingsStore settings(QFileInfo(args.value(2)).dir().filePath("settings"));
    TTBDataMod data(settings, "child");
    data.openFile(args.value(2));
    const int stopAt = args.value(3).toInt();
    BankStatement statement(Plain);
    for (int i = 0; i < 5000; ++i)
        statement.add(i + 2, {QDate(2026, 1, 1).addDays(i % 300).toString("dd/MM/yyyy"), "O BRIAIN S", "10.00"});
    int steps = 0;
    BankImport::store(data, Parish, BankImport::plan(data, Parish, statement), [&](qint64, qint64) {
        if (++steps == stopAt)
            killThisProcess();
        return true;
    });
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == "--child")
        return runChild(app.arguments());
    TestBankImport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bankimport.moc"
