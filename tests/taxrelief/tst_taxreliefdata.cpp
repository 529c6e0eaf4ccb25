// The refund's stores on the fixture database, and the upgrade of a version-1 file: kept first,
// then made in one transaction, also when the program is stopped at each of its steps (this binary
// run again with --child).
#include "PlatformLimits.h"
#include "support/FileModes.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"

#include "data/CertificateStore.h"
#include "data/ClaimStore.h"
#include "data/DbError.h"
#include "data/SafeCopy.h"
#include "data/Schema.h"
#include "data/SideConnection.h"
#include "data/Sql.h"
#include "taxrelief/logic/TaxYear.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>


namespace {

constexpr int Year = Fixture::Year;

// A file as version 1 of the program left it: no certificates or claims.
void makeVersion1(const QString &path)
{
    Fixture::alter(path, {"DROP TABLE ClaimLine", "DROP TABLE Claim", "DROP TABLE Certificate", "DROP INDEX DonationsParishDate",
                          "ALTER TABLE Parishioner DROP COLUMN Erased", "DROP TABLE StandingOrder", "DROP TABLE BankCredit",
                          "PRAGMA user_version = 1"});
}

int versionOf(const QString &path)
{
    SideConnection c(path, true);
    return Sql(c.db(), "PRAGMA user_version").scalar().toInt();
}

QStringList tablesOf(const QString &path)
{
    SideConnection c(path, true);
    Sql q(c.db(), "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name");
    q.exec();
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

void gift(const QString &path, int parish, int fund, int envNo, const QString &stamp, double amount)
{
    Fixture::alter(path, {QString("INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES "
                                  "(%1, %2, %3, '%4', %5)")
                              .arg(parish).arg(fund).arg(envNo).arg(stamp).arg(amount)});
}

CertificateRow chy3(int envNo, int firstYear, const QString &name)
{
    CertificateRow c;
    c.parishId = Fixture::Parish;
    c.envNo = envNo;
    c.type = "CHY3";
    c.donorName = name;
    c.pps = "1234567T";
    c.firstYear = firstYear;
    c.lastYear = ReliefScheme::lastYear(ReliefScheme::CertType::Chy3, firstYear);
    return c;
}

int runChild(const QStringList &args)
{
    const QString dir = args.value(2);
    const int stopAt = args.value(3).toInt();
    SettingsStore settings(dir + "/settings");
    TTBDataMod data(settings);
    int steps = 0;
    data.setUpgradeReport([&](const QString &) {
        if (++steps == stopAt)
            killThisProcess();
    });
    try {
        data.open();
    } catch (const std::exception &e) {
        std::printf("[failed] %s\n", e.what());
        return 2;
    }
    std::printf("steps %d\n", steps);
    return 0;
}

} // namespace

class TestTaxReliefData : public QObject {
    Q_OBJECT

private slots:
    // The year is the calendar year of the gifts' dates, to the last second; money without an
    // envelope and another parish's rows never count.
    void yearTotalsByDate()
    {
        TestEnv env;
        env.data.close();
        gift(env.dbPath, Fixture::Parish, Fixture::FundOffertory, Fixture::EnvAine, QString("%1-12-31 23:59:00").arg(Year), 240);
        gift(env.dbPath, Fixture::Parish, Fixture::FundOffertory, Fixture::EnvAine, QString("%1-01-01 00:00:00").arg(Year + 1), 500);
        gift(env.dbPath, Fixture::Parish, Fixture::FundOffertory, -1, QString("%1-06-01 00:00:00").arg(Year), 900);
        gift(env.dbPath, Fixture::Parish, Fixture::FundOffertory, -2, QString("%1-06-01 00:00:00").arg(Year), 900);
        // A row of the other parish under a parish-1 envelope number counts for nobody in parish 1.
        gift(env.dbPath, Fixture::OtherParish, Fixture::FundOther, Fixture::EnvSean, QString("%1-06-01 00:00:00").arg(Year), 300);
        gift(env.dbPath, Fixture::OtherParish, Fixture::FundOther, Fixture::EnvOtherParish, QString("%1-06-01 00:00:00").arg(Year), 300);
        env.data.open();

        const QList<DonorYearRow> rows = ClaimStore(env.data).yearTotals(Fixture::Parish, Year, ReliefScheme::Threshold);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().parishioner.envNo, Fixture::EnvAine);
        QCOMPARE(rows.first().total, Money::fromCents((5 + 15 + 240) * 100));
        const QList<DonorYearRow> other = ClaimStore(env.data).yearTotals(Fixture::OtherParish, Year, ReliefScheme::Threshold);
        QCOMPARE(other.size(), 1);
        QCOMPARE(other.first().parishioner.envNo, Fixture::EnvOtherParish);
    }

    // A second claim of the year lists only the donors the first left out, and the database
    // refuses a donor twice in a year.
    void secondClaimLeavesOutTheFirstsDonors()
    {
        TestEnv env;
        env.data.close();
        for (int env_ : {Fixture::EnvSean, Fixture::EnvAine})
            gift(env.dbPath, Fixture::Parish, Fixture::FundOffertory, env_, QString("%1-05-01 00:00:00").arg(Year), 300);
        env.data.open();
        CertificateStore certificates(env.data);
        ClaimStore claims(env.data);
        certificates.add(chy3(Fixture::EnvSean, Year - 1, "Máire Ó Briain"));

        const auto sheet = [&] {
            const auto list = TaxYear::yearList(Year, claims.yearTotals(Fixture::Parish, Year, ReliefScheme::Threshold),
                                                certificates.covering(Fixture::Parish, Year, Year));
            return TaxYear::worksheet(list, claims.claimedEnvelopes(Fixture::Parish, Year));
        };
        TaxYear::Worksheet first = sheet();
        QCOMPARE(first.lines.size(), 1);
        QCOMPARE(first.lines.first().donorName, QString("Máire Ó Briain"));
        ClaimRow claim;
        claim.parishId = Fixture::Parish;
        claim.taxYear = Year;
        claim.claimedOn = QDate(Year + 1, 2, 1);
        claim.reference = "CHY-1";
        claim.total = first.total;
        claim.gross = first.gross;
        claim.refund = first.refund;
        claims.record(claim, first.lines);
        QVERIFY(certificates.ofEnvelope(Fixture::Parish, Fixture::EnvSean).first().usedInClaim);
        QVERIFY(!certificates.remove(certificates.ofEnvelope(Fixture::Parish, Fixture::EnvSean).first()));

        certificates.add(chy3(Fixture::EnvAine, Year, "Áine O'Connor"));
        const TaxYear::Worksheet second = sheet();
        QCOMPARE(second.lines.size(), 1);
        QCOMPARE(second.lines.first().envNo, Fixture::EnvAine);
        QVERIFY_THROWS_EXCEPTION(DbError, claims.record(claim, first.lines));
        QCOMPARE(claims.claims(Fixture::Parish).size(), 1);

        claims.setRefundReceived(claims.claims(Fixture::Parish).first(), first.refund, QDate(Year + 1, 5, 3));
        const ClaimRow stored = claims.claims(Fixture::Parish).first();
        QCOMPARE(stored.refundReceived, first.refund);
        QCOMPARE(stored.receivedOn, QDate(Year + 1, 5, 3));
        QCOMPARE(stored.lines, 1);
        QCOMPARE(claims.linesOf(stored.id), first.lines);
        QVERIFY(claims.claims(Fixture::OtherParish).isEmpty());
    }

    // A current file of version 1 is kept as it was, then upgraded; its data stay.
    void versionOneIsKeptThenUpgraded()
    {
        if (TestEngine::onServer())
            QSKIP("a file's own upgrade: the server has no file to keep beside it");
        TestEnv env;
        env.data.close();
        makeVersion1(env.dbPath);
        FileModes::makePrivate(env.dbPath);
        const QString original = env.path("original.mdb");
        QVERIFY(QFile::copy(env.dbPath, original));
        env.data.open();

        QCOMPARE(env.data.schemaVersion(), Schema::Version);
        QCOMPARE(versionOf(env.dbPath), Schema::Version);
        QVERIFY(tablesOf(env.dbPath).contains("Certificate"));
        const QString kept = env.path("Parish before upgrade.mdb");
        QCOMPARE(Schema::keptBeforeUpgrade(env.dbPath), kept);
        QVERIFY(SafeCopy::sameBytes(kept, original));
        QCOMPARE(FileModes::access(kept), FileModes::access(env.dbPath));
        QVERIFY(!FileModes::othersMayRead(kept));
        QVERIFY(!QFile::exists(SafeCopy::besideName(kept)));
        QCOMPARE(ClaimStore(env.data).yearTotals(Fixture::Parish, Year, Money::fromCents(1)).size(), 3);
        // Opened again, nothing more is done.
        QFile::remove(kept);
        env.data.reopen();
        QVERIFY(!QFile::exists(kept));
    }

    // An archive of version 1 opens read-only as it is: no certificates and no claims, no copy.
    void versionOneArchiveOpensAsItIs()
    {
        if (TestEngine::onServer())
            QSKIP("a file's own upgrade: the server has no file to keep beside it");
        TestEnv env;
        const QString archive = env.path("Parish2019.mdb");
        Fixture::build(archive);
        makeVersion1(archive);
        const QString original = env.path("original.mdb");
        QVERIFY(QFile::copy(archive, original));
        env.data.openArchive(archive, 2019);

        QCOMPARE(env.data.schemaVersion(), 1);
        QVERIFY(CertificateStore(env.data).ofEnvelope(Fixture::Parish, Fixture::EnvSean).isEmpty());
        QVERIFY(CertificateStore(env.data).covering(Fixture::Parish, 2013, 2030).isEmpty());
        QVERIFY(ClaimStore(env.data).claims(Fixture::Parish).isEmpty());
        QVERIFY(ClaimStore(env.data).claimedEnvelopes(Fixture::Parish, Year).isEmpty());
        QCOMPARE(ClaimStore(env.data).yearTotals(Fixture::Parish, Year, Money::fromCents(1)).size(), 3);
        env.data.close();
        QVERIFY(SafeCopy::sameBytes(archive, original));
        QVERIFY(!QFile::exists(env.path("Parish2019 before upgrade.mdb")));
    }

    // Stopped at each step of the upgrade, the next start finds version 1 or version 2 whole,
    // and upgrades what is still version 1.
    void upgradeStoppedAtEachStep()
    {
        if (TestEngine::onServer())
            QSKIP("a file's own upgrade: the server has no file to keep beside it");
        for (int stop = 1;; ++stop) {
            QTemporaryDir dir;
            const QString path = dir.filePath("Parish.mdb");
            Fixture::build(path);
            makeVersion1(path);
            {
                SettingsStore settings(dir.filePath("settings"));
                settings.writeInstallationDefaults(Fixture::Parish);
                settings.createKey(SettingsStore::DataSourceKey);
                settings.setDatabasePath(path);
            }
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--child", dir.path(), QString::number(stop)});
            QVERIFY(child.waitForFinished(60000));
            const QString output = QString::fromUtf8(child.readAll());
            const bool killed = child.exitStatus() == QProcess::CrashExit;
            QVERIFY2(killed || child.exitCode() == 0, qPrintable(output));

            QCOMPARE(SideConnection(path, true).integrityProblem(), QString());
            const int version = versionOf(path);
            const QStringList tables = tablesOf(path);
            QVERIFY2(version == 1 ? !tables.contains("Certificate") : version == Schema::Version && tables.contains("ClaimLine"),
                     qPrintable(QString("stop %1: version %2, tables %3").arg(stop).arg(version).arg(tables.join(' '))));
            SettingsStore settings(dir.filePath("settings"));
            TTBDataMod next(settings, "next");
            next.open();
            QCOMPARE(next.schemaVersion(), Schema::Version);
            QVERIFY(QFile::exists(dir.filePath("Parish before upgrade.mdb")));
            QCOMPARE(versionOf(dir.filePath("Parish before upgrade.mdb")), 1);
            if (!killed) {
                QVERIFY2(stop > 4, qPrintable(output));
                break;
            }
        }
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(app.arguments());
    TestTaxReliefData test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_taxreliefdata.moc"
