// The books on a shared server: made by the installation in an empty database (with demo data
// too), and kept apart by parish for every login, whatever SQL the login sends.
#include "PgCluster.h"
#include "TestEnv.h"

#include "data/DbError.h"
#include "data/ParishStore.h"
#include "data/ServerSecurity.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"
#include "install/InitialRows.h"
#include "install/Installation.h"
#include "install/InstallationError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

// Raw SQL from a client of its own, as a login would send it through any program.
class Client {
public:
    Client(const QString &database, const QString &login)
        : m_name("client-" + login), m_db(PgCluster::shared().connect(m_name, database, login))
    {
        if (!m_db.open())
            qFatal("the test client cannot log in");
    }
    ~Client()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    // The rows the statement touched or returned; -1 when the server refused it.
    int run(const QString &statement)
    {
        QSqlQuery q(m_db);
        if (!q.exec(statement))
            return -1;
        if (!q.isSelect())
            return q.numRowsAffected();
        return q.next() ? q.value(0).toInt() : 0;
    }

private:
    QString m_name;
    QSqlDatabase m_db;
};

int count(const QString &database, const QString &statement)
{
    Client admin(database, PgCluster::Admin);
    return admin.run(statement);
}

// The fixture (parishes 1 and 2 with rows of their own) with the server's row security, a login
// for each of the two parishes and one for the diocese's finance office.
QString securedFixture()
{
    const QString name = Fixture::buildOnServer();
    TTBDataMod::withServer(PgCluster::shared().address(name), {}, [](const QSqlDatabase &db) {
        SqlTransaction tx(db);
        ServerSecurity::secure(db);
        ServerSecurity::addParishLogin(db, "kilmore", Fixture::Parish);
        ServerSecurity::addParishLogin(db, "ballyduff", Fixture::OtherParish);
        ServerSecurity::addFinanceLogin(db, "diocese");
        tx.commit();
    });
    return name;
}

const QStringList OwnedTables{"Parishes", "Parishioner", "ParishSubregion", "Funds", "Accounts", "Donations",
                              "\"Transaction\"", "Certificate", "Claim", "ClaimLine", "StandingOrder", "BankCredit"};

} // namespace

class TestServerBooks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!PgCluster::Available)
            QSKIP("No private PostgreSQL server can run here");
    }

    void installationMakesTheBooksInAnEmptyDatabase_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::newRow("parishes only") << false;
        QTest::newRow("demo") << true;
    }

    void installationMakesTheBooksInAnEmptyDatabase()
    {
        QFETCH(bool, demo);
        TestEnv env(TestEnv::Start::EmptySettings);
        const QString name = PgCluster::shared().newDatabase();
        InstallationOptions o;
        o.server = PgCluster::shared().address(name);
        o.demo = demo;
        if (demo)
            o.parishioners = 40;
        o.today = QDate(2026, 3, 8);
        const QStringList lines = Installation(env.settings).run(o);
        QVERIFY(lines.first().startsWith("Made the books in the database \"" + name + "\""));
        QCOMPARE(env.settings.serverAddress(), o.server);
        QCOMPARE(env.settings.parishId(), demo ? InitialRows::sampleDiocese().first().parishId : SettingsStore::NoParish);

        env.data.open();
        QVERIFY(env.data.onServer());
        QCOMPARE(env.data.schemaVersion(), Schema::Version);
        QCOMPARE(ParishStore(env.data).all().size(), InitialRows::sampleDiocese().size());
        const int parishioners = Sql(env.data.db(), "SELECT COUNT(*) FROM Parishioner").scalar().toInt();
        QCOMPARE(parishioners, demo ? 40 : 0);
        if (demo)
            QVERIFY(Sql(env.data.db(), "SELECT COUNT(*) FROM Donations").scalar().toInt() > 40);
        env.data.close();

        // A database that holds books already is refused, and left as it was.
        QVERIFY_THROWS_EXCEPTION(DbError, Installation(env.settings).run(o));
        QCOMPARE(count(name, "SELECT COUNT(*) FROM Parishioner"), parishioners);
        PgCluster::shared().dropDatabase(name);
    }

    void passwordInTheAddressIsRefused()
    {
        QString problem;
        QVERIFY(!ServerAddress::fromUrl("postgresql://kilmore:secret@db.example/books", &problem).isComplete());
        QVERIFY(problem.contains("~/.pgpass"));
        const ServerAddress socket = ServerAddress::fromUrl("postgresql:///books?host=/run/postgresql", &problem);
        QCOMPARE(socket.host, QString("/run/postgresql"));
        QCOMPARE(socket.database, QString("books"));
        QVERIFY(problem.isEmpty());
    }

    // Another parish's rows are out of reach of a parish's login: not read, changed, removed, or
    // added to, whatever the statement; its own rows are all there.
    void parishLoginReachesItsOwnRowsAlone()
    {
        const QString name = securedFixture();
        const auto total = [&](const QString &table, int parish) {
            return count(name, QString("SELECT COUNT(*) FROM %1 WHERE ParishID = %2").arg(table).arg(parish));
        };
        QHash<QString, int> others;
        for (const QString &table : OwnedTables)
            others[table] = total(table, Fixture::OtherParish);
        {
            Client kilmore(name, "kilmore");
            for (const QString &table : OwnedTables) {
                QCOMPARE(kilmore.run(QString("SELECT COUNT(*) FROM %1 WHERE ParishID <> %2").arg(table).arg(Fixture::Parish)), 0);
                QCOMPARE(kilmore.run(QString("SELECT COUNT(*) FROM %1").arg(table)), total(table, Fixture::Parish));
            }
            QCOMPARE(kilmore.run("UPDATE Donations SET Amount = 0 WHERE ParishID = 2"), 0);
            QCOMPARE(kilmore.run("UPDATE Parishioner SET LastName = 'x'"), total("Parishioner", Fixture::Parish));
            QCOMPARE(kilmore.run("DELETE FROM Parishioner WHERE EnvNo = 5"), 0);
            QCOMPARE(kilmore.run("DELETE FROM \"Transaction\" WHERE ParishID = 2"), 0);
            // Rows written for another parish, or moved to it, are refused.
            QCOMPARE(kilmore.run("INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount)"
                                 " VALUES (2, 7, 5, '2026-03-01 00:00:00', 1)"), -1);
            QCOMPARE(kilmore.run("UPDATE Funds SET ParishID = 2 WHERE FundID = 1"), -1);
            // Nor can it give itself another parish.
            QCOMPARE(kilmore.run("UPDATE ParishLogin SET ParishID = 2"), -1);
            QCOMPARE(kilmore.run("SELECT COUNT(*) FROM ParishLogin"), -1);
            QCOMPARE(kilmore.run("SET tithebook.parish = '2'"), 0);
            QCOMPARE(kilmore.run("SELECT COUNT(*) FROM Donations WHERE ParishID = 2"), 0);
        }
        for (const QString &table : OwnedTables)
            QCOMPARE(total(table, Fixture::OtherParish), others[table]);
        QCOMPARE(count(name, "SELECT COUNT(*) FROM Parishioner WHERE ParishID = 2 AND LastName = 'x'"), 0);

        // The diocese's finance office sees every parish.
        Client diocese(name, "diocese");
        QCOMPARE(diocese.run("SELECT COUNT(DISTINCT ParishID) FROM Donations"), 2);
        QCOMPARE(diocese.run("SELECT COUNT(*) FROM Parishes"), 3);
    }

    // The program on a parish's login shows that parish's books alone.
    void programOnAParishLoginSeesItsParish()
    {
        const QString name = securedFixture();
        TestEnv env(TestEnv::Start::EmptySettings);
        env.writeInstallSettings(Fixture::OtherParish);
        env.settings.createKey(SettingsStore::DataSourceKey);
        env.settings.setServerAddress(PgCluster::shared().address(name, "ballyduff"));
        env.data.open();
        const QList<ParishRow> parishes = ParishStore(env.data).all();
        QCOMPARE(parishes.size(), 1);
        QCOMPARE(parishes.first().parishId, Fixture::OtherParish);
        QCOMPARE(Sql(env.data.db(), "SELECT COUNT(*) FROM Parishioner").scalar().toInt(), 2);
        env.data.close();
    }

    // A backup and a restore work on a file; on the server they are refused in plain words before
    // anything is touched. (A year's archive is made on the server: yearend/tst_archive@server.)
    void fileWorkIsRefusedOnTheServer()
    {
        const QString name = securedFixture();
        TestEnv env(TestEnv::Start::EmptySettings);
        env.writeInstallSettings(Fixture::Parish);
        env.settings.createKey(SettingsStore::DataSourceKey);
        env.settings.setServerAddress(PgCluster::shared().address(name));
        env.data.open();
        env.session.CurrentParishID = Fixture::Parish;
        env.session.CurrentAccountPeriod = Fixture::Year;
        QVERIFY_THROWS_EXCEPTION(DbError, env.data.whileClosed({}, [] {}));
        QVERIFY(env.data.isOpen());
        QCOMPARE(count(name, "SELECT COUNT(*) FROM Funds WHERE AccountPeriod < 2026"), 2);
        env.data.close();
    }

    // Once the server has stopped under the program, every statement and transaction says so, never
    // that the books are not open; reopened, the books are there.
    void stoppedServerIsToldAtEveryStep()
    {
        const QString name = Fixture::buildOnServer();
        TestEnv env(TestEnv::Start::EmptySettings);
        env.writeInstallSettings(Fixture::Parish);
        env.settings.createKey(SettingsStore::DataSourceKey);
        env.settings.setServerAddress(PgCluster::shared().address(name));
        env.data.open();
        PgCluster::shared().restart();
        const auto told = [&](const std::function<void()> &step) {
            try {
                step();
            } catch (const DbError &e) {
                return e.kind();
            }
            return DbError::Kind::Refused;
        };
        const auto read = [&] { Sql(env.data.db(), "SELECT COUNT(*) FROM Funds").scalar(); };
        QCOMPARE(told(read), DbError::Kind::NoServer);
        QCOMPARE(told(read), DbError::Kind::NoServer);
        QCOMPARE(told([&] { SqlTransaction tx(env.data.db()); }), DbError::Kind::NoServer);
        env.data.reopen();
        QVERIFY(Sql(env.data.db(), "SELECT COUNT(*) FROM Funds").scalar().toInt() > 0);
        env.data.close();
    }

    // Books made before the server's later functions existed get them when their administrator
    // takes them with --existing; a parish's login takes them as they are.
    void existingBooksAreBroughtUpToDateByTheirAdministrator()
    {
        const QString name = securedFixture();
        const QString functions = "SELECT COUNT(*) FROM pg_proc WHERE proname IN ('archive_parish_year', 'catch_up_numbers')";
        {
            Client admin(name, PgCluster::Admin);
            QVERIFY(admin.run("DROP FUNCTION archive_parish_year(INTEGER, INTEGER)") >= 0);
            QVERIFY(admin.run("DROP FUNCTION catch_up_numbers()") >= 0);
        }
        QCOMPARE(count(name, functions), 0);
        InstallationOptions o;
        o.useExisting = true;
        o.server = PgCluster::shared().address(name);
        o.server->user = "kilmore";
        {
            TestEnv env(TestEnv::Start::EmptySettings);
            QCOMPARE(Installation(env.settings).run(o).first().endsWith("nothing there was changed."), true);
        }
        QCOMPARE(count(name, functions), 0);
        o.server = PgCluster::shared().address(name);
        TestEnv env(TestEnv::Start::EmptySettings);
        const QStringList lines = Installation(env.settings).run(o);
        QVERIFY2(lines.first().contains("its row security and the administrator's functions are up to date"), qPrintable(lines.first()));
        QCOMPARE(count(name, functions), 2);
        // The parishes' logins stay as they were.
        QCOMPARE(count(name, "SELECT COUNT(*) FROM ParishLogin"), 2);
        PgCluster::shared().dropDatabase(name);
    }

    void addingALoginNamesItsParish()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        const QString name = securedFixture();
        const QStringList lines = Installation::addLogin({PgCluster::shared().address(name), "ardmore", Fixture::EmptyParish});
        QVERIFY(lines.first().contains("parish 3"));
        QCOMPARE(count(name, "SELECT ParishID FROM ParishLogin WHERE RoleName = 'ardmore'"), Fixture::EmptyParish);
        // Only plain names become roles: nothing outside is joined into the server's statements.
        QVERIFY_THROWS_EXCEPTION(DbError, Installation::addLogin({PgCluster::shared().address(name), "x\"; DROP TABLE Funds; --", 1}));
        QVERIFY_THROWS_EXCEPTION(DbError, Installation::addLogin({PgCluster::shared().address(name), "nowhere", 99}));
        QVERIFY(count(name, "SELECT COUNT(*) FROM Funds") > 0);
    }
};

QTEST_GUILESS_MAIN(TestServerBooks)
#include "tst_serverbooks.moc"
