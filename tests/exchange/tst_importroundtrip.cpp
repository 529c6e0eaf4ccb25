// The demo parish's register and a year of its envelopes written to CSV files by the program's own
// writer, read back by an independent reader (Python's csv module) with the same totals, and
// brought into an empty installation: the statements and the donations summary come out the same.
#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "data/AccountStore.h"
#include "data/DonationStore.h"
#include "data/FundStore.h"
#include "data/ParishionerStore.h"
#include "data/RegionStore.h"
#include "data/Sql.h"
#include "data/StatementStore.h"
#include "exchange/TBImportPreview.h"
#include "exchange/logic/CsvFile.h"
#include "exchange/logic/DonationImport.h"
#include "exchange/logic/RegisterImport.h"
#include "exchange/logic/ReportTables.h"
#include "install/DemoData.h"
#include "install/InitialRows.h"
#include "reports/ParishReports.h"

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

namespace {

constexpr int Parish = 1;
constexpr int Year = Fixture::Year;

// Per fund: "name|donations|total", read by Python from the envelopes' file, its total line aside;
// then "register|rows" from the register's file.
const char *const Reader = R"(
import csv, sys
from decimal import Decimal
funds = {}
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    for row in csv.DictReader(f):
        if row['Fund'] == 'Total':
            continue
        n, t = funds.get(row['Fund'], (0, Decimal(0)))
        funds[row['Fund']] = (n + 1, t + Decimal(row['Amount']))
for name in sorted(funds):
    print('%s|%d|%s' % (name, funds[name][0], funds[name][1]))
with open(sys.argv[2], newline='', encoding='utf-8-sig') as f:
    print('register|%d' % sum(1 for _ in csv.DictReader(f)))
)";

QString asText(const CsvFile::Table &table) { return QString::fromUtf8(CsvFile::text(table)); }

QHash<int, QString> regionNames(TTBDataMod &data)
{
    QHash<int, QString> names;
    for (const RegionRow &r : RegionStore(data).ofParish(Parish))
        names.insert(r.regionId, r.regionName);
    return names;
}

// What the books show of the parish: the register, every parishioner's statements, the summary.
struct Books {
    QString registerFile;
    QStringList statements;
    QString summary;
    bool operator==(const Books &) const = default;
};

Books books(TestEnv &env)
{
    Books b;
    const QList<ParishionerRow> all = ParishionerStore(env.data).ofParish(Parish, ParishionerStore::Order::EnvNo);
    b.registerFile = asText(ReportTables::parishioners(all, regionNames(env.data)));
    for (const ParishionerRow &p : all)
        b.statements << asText(ReportTables::statement(StatementStore(env.data).statements(Parish, p.envNo)));
    b.summary = asText(ParishReports::donationsSummary(env.session).table());
    return b;
}

void openNewDatabase(TestEnv &env, const QString &name)
{
    const QString path = env.path(name);
    TTBDataMod::createDatabaseFile(path);
    env.data.openFile(path);
    InitialRows::write(env.data.db(), InitialRows::sampleDiocese());
}

// The funds the year's envelopes went to, as the treasurer sets them up in the new installation.
struct YearSetUp {
    QList<AccountRow> accounts;
    QList<FundRow> funds;
};

} // namespace

class TestImportRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void demoParishRoundTrip()
    {
        const QString python = QStandardPaths::findExecutable("python3");
        QVERIFY2(!python.isEmpty(), "python3 is needed to read the files back");
        QTemporaryDir files;
        const QString registerCsv = files.filePath("Register.csv"), envelopesCsv = files.filePath("Envelopes.csv");
        Books before;
        YearSetUp setUp;
        Money written;
        qint64 envelopes = 0;
        {
            TestEnv demo;
            openNewDatabase(demo, "Demo.mdb");
            DemoData::Options o;
            o.parishId = Parish;
            o.parishioners = 300;
            o.years = 1;
            o.today = QDate(Year, 11, 30);
            DemoData::fill(demo.data.db(), o);

            const QList<ParishionerRow> all = ParishionerStore(demo.data).ofParish(Parish, ParishionerStore::Order::EnvNo);
            CsvFile::save(registerCsv, ReportTables::parishioners(all, regionNames(demo.data)), demo.data.fileName());
            QList<EnvelopeRow> year;
            for (const ParishionerRow &p : all)
                year += DonationStore(demo.data).ofEnvelope(Parish, p.envNo);
            envelopes = year.size();
            QVERIFY(envelopes > 5000);
            for (const EnvelopeRow &e : year)
                written += e.amount;
            CsvFile::save(envelopesCsv, ReportTables::checkSheet(year), demo.data.fileName());

            before = books(demo);
            setUp.accounts = AccountStore(demo.data).allOfParish(Parish);
            Sql q(demo.data.db(), "SELECT * FROM Funds WHERE ParishID = :p ORDER BY FundID");
            q.bind(":p", Parish);
            setUp.funds = FundStore::rows(q);
        }

        // The independent reader: Python's own csv module, with exact decimals.
        QProcess p;
        p.start(python, {"-c", Reader, envelopesCsv, registerCsv});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        const QStringList pythonSaw = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(pythonSaw.last(), QString("register|%1").arg(before.statements.size()));

        TestEnv empty;
        openNewDatabase(empty, "New.mdb");
        QHash<int, int> accountIds;
        for (AccountRow a : setUp.accounts) {
            const int old = a.accountId;
            a.parishId = Parish;
            accountIds.insert(old, AccountStore(empty.data).insert(a));
        }
        for (FundRow f : setUp.funds) {
            f.accountId = accountIds.value(f.accountId);
            FundStore(empty.data).insert(f);
        }

        {
            RegisterImport job(empty.session);
            TTBImportPreview preview(empty.session, job, registerCsv);
            empty.messages.answer(Messages::Answer::Yes); // the demo's regions, made on request
            child<QPushButton>(preview, "CheckBtn")->click();
            QCOMPARE(child<QTableView>(preview, "RefusalGrid")->model()->rowCount(), 0);
            QCOMPARE(job.accepted(), qint64(before.statements.size()));
            empty.messages.answer(Messages::Answer::Ok);
            child<QPushButton>(preview, "ImportBtn")->click();
        }
        {
            DonationImport job(empty.session);
            TTBImportPreview preview(empty.session, job, envelopesCsv);
            child<QPushButton>(preview, "CheckBtn")->click();
            // The check sheet's total line alone is refused.
            const QAbstractItemModel *refused = child<QTableView>(preview, "RefusalGrid")->model();
            QCOMPARE(refused->rowCount(), 1);
            QCOMPARE(refused->index(0, 0).data().toString(), QString::number(envelopes + 2));
            QCOMPARE(job.accepted(), envelopes);
            // What the import is about to store is what Python added up.
            QStringList imported;
            Money total;
            for (const DonationImport::FundTotal &t : job.totals()) {
                imported << QString("%1|%2|%3").arg(t.name).arg(t.count).arg(t.total.plain());
                total += t.total;
            }
            imported.sort();
            QCOMPARE(imported, pythonSaw.mid(0, pythonSaw.size() - 1));
            QCOMPARE(total, written);
            empty.messages.answer(Messages::Answer::Yes).answer(Messages::Answer::Ok).answer(Messages::Answer::Ok);
            child<QPushButton>(preview, "ImportBtn")->click();
            QVERIFY(empty.messages.last().text.contains(QString::number(envelopes)));
        }

        const Books after = books(empty);
        QCOMPARE(after.registerFile, before.registerFile);
        QCOMPARE(after.summary, before.summary);
        QCOMPARE(after.statements.size(), before.statements.size());
        for (qsizetype i = 0; i < before.statements.size(); ++i)
            QCOMPARE(after.statements[i], before.statements[i]);
    }
};

QTEST_MAIN(TestImportRoundTrip)
#include "tst_importroundtrip.moc"
