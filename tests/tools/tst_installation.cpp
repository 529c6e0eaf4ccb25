#include "TestEnv.h"

#include "data/DbError.h"
#include "install/Installation.h"
#include "install/InstallationError.h"
#include "data/Sql.h"
#include "settings/SettingsError.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace {

const QDate Today(2026, 3, 8);

int rows(TestEnv &env, const QString &table)
{
    return Sql(env.data.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).scalar().toInt();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What lies in the test's folder apart from the settings.
QStringList filesIn(TestEnv &env)
{
    QStringList names = QDir(env.dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    names.removeAll("settings");
    names.sort();
    return names;
}

InstallationOptions at(const QString &path)
{
    InstallationOptions o;
    o.databasePath = path;
    o.today = Today;
    return o;
}

} // namespace

class TestInstallation : public QObject {
    Q_OBJECT

private slots:
    void makesTheDatabaseDataSourceAndSettings()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        const QString path = env.path("Parish.mdb");
        const QStringList said = Installation(env.settings).run(at(path));

        QVERIFY2(said.first().startsWith(QString("Created the database file \"%1\"").arg(QDir::toNativeSeparators(path))), qPrintable(said.first()));
        QVERIFY(env.settings.dataSourceExists());
        QCOMPARE(env.settings.databasePath(), QDir::toNativeSeparators(path));
        QCOMPARE(env.settings.parishId(), 255);
        QCOMPARE(env.settings.helpLevel(), 1);
        QCOMPARE(env.settings.archives().size(), 0);
        env.data.open();
        QCOMPARE(rows(env, "Parishes"), 13);
        QCOMPARE(rows(env, "ExpCat"), 16);
        QCOMPARE(rows(env, "Parishioner"), 0);
        // Beside the file only the lock of the program that has it open.
        QCOMPARE(filesIn(env), (QStringList{"Parish.mdb", "Parish.mdb.lock"}));
    }

    void demoHasAParishSelectedAndItsYears()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        InstallationOptions o = at(env.path("Demo.mdb"));
        o.demo = true;
        o.parishioners = 40;
        o.years = 3;
        const QStringList said = Installation(env.settings).run(o);

        QCOMPARE(env.settings.parishId(), 1);
        QVERIFY2(said.join('\n').contains("St. Brigid's, Kilmore (parish 1), accounting years 2024 to 2026: 6 regions, "
                                          "40 parishioners"), qPrintable(said.join('\n')));
        env.data.open();
        QCOMPARE(Sql(env.data.db(), "SELECT COUNT(*) FROM Parishioner WHERE ParishID = 1").scalar().toInt(), 40);
        Sql years(env.data.db(), "SELECT DISTINCT AccountPeriod FROM Funds ORDER BY 1");
        years.exec();
        QStringList found;
        while (years.next())
            found << years.value(0).toString();
        QCOMPARE(found, (QStringList{"2024", "2025", "2026"}));
    }

    void databaseNameMustEndInMdb_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("another extension") << "Parish.db" << false;
        QTest::newRow("no extension") << "Parish" << false;
        QTest::newRow("mdb inside the name") << "Parish.mdb.bak" << false;
        QTest::newRow("capitals") << "PARISH.MDB" << true;
    }

    void databaseNameMustEndInMdb()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        TestEnv env(TestEnv::Start::EmptySettings);
        if (taken) {
            Installation(env.settings).run(at(env.path(name)));
            QCOMPARE(filesIn(env), QStringList{name});
            return;
        }
        try {
            Installation(env.settings).run(at(env.path(name)));
            QFAIL("a name without .mdb was taken");
        } catch (const InstallationError &e) {
            QVERIFY(QString::fromUtf8(e.what()).contains("must end in \".mdb\""));
        }
        QVERIFY(filesIn(env).isEmpty());
        QVERIFY(!env.settings.dataSourceExists());
    }

    void existingFileIsReplacedOnlyWithForce()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        const QString path = env.path("Parish.mdb");
        writeBytes(path, "a year of envelopes");
        try {
            Installation(env.settings).run(at(path));
            QFAIL("an existing file was overwritten");
        } catch (const InstallationError &e) {
            QVERIFY(QString::fromUtf8(e.what()).contains("already exists; nothing was changed"));
        }
        QCOMPARE(readBytes(path), QByteArray("a year of envelopes"));
        QVERIFY(!env.settings.dataSourceExists());
        QVERIFY(!env.settings.keyExists(SettingsStore::SettingsKey));

        InstallationOptions forced = at(path);
        forced.force = true;
        const QStringList said = Installation(env.settings).run(forced);
        QVERIFY(said.first().startsWith("Replaced the database file"));
        QVERIFY(TTBDataMod::checkDatabaseFile(path).isEmpty());
        QCOMPARE(filesIn(env), QStringList{"Parish.mdb"});
    }

    void ifMissingLeavesAnExistingDataSourceAlone()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        env.pointDataSourceAt(env.path("Mine.mdb"));
        InstallationOptions o = at(env.path("Parish.mdb"));
        o.demo = true;
        o.ifMissing = true;
        const QStringList said = Installation(env.settings).run(o);
        QCOMPARE(said.size(), 1);
        QVERIFY(said.first().contains("nothing was changed"));
        QCOMPARE(env.settings.databasePath(), env.path("Mine.mdb"));
        QVERIFY(!env.settings.keyExists(SettingsStore::SettingsKey));
        QVERIFY(filesIn(env).isEmpty());
    }

    void ifMissingInstallsWhenThereIsNoDataSource()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        InstallationOptions o = at(env.path("Parish.mdb"));
        o.demo = true;
        o.parishioners = 10;
        o.ifMissing = true;
        Installation(env.settings).run(o);
        QCOMPARE(env.settings.databasePath(), QDir::toNativeSeparators(env.path("Parish.mdb")));
        QCOMPARE(env.settings.parishId(), 1);
    }

    void failureLeavesTheOldFileAndSettings_data()
    {
        QTest::addColumn<QByteArray>("parishList");
        QTest::addColumn<int>("parishioners");
        QTest::addColumn<bool>("demo");
        // parishioners -1: not given
        QTest::newRow("bad parish list") << QByteArray("1,Holy Cross\n1,St. Mary's\n") << -1 << false;
        QTest::newRow("size without a demo") << QByteArray() << 50 << false;
        QTest::newRow("no parishioners") << QByteArray() << 0 << true;
    }

    void failureLeavesTheOldFileAndSettings()
    {
        QFETCH(QByteArray, parishList);
        QFETCH(int, parishioners);
        QFETCH(bool, demo);
        TestEnv env(TestEnv::Start::EmptySettings);
        const QString path = env.path("Parish.mdb");
        writeBytes(path, "last year's file");
        InstallationOptions o = at(path);
        o.force = true;
        o.demo = demo;
        if (parishioners >= 0)
            o.parishioners = parishioners;
        if (!parishList.isEmpty()) {
            o.parishesFile = env.path("parishes.csv");
            writeBytes(o.parishesFile, parishList);
        }
        QVERIFY_THROWS_EXCEPTION(InstallationError, Installation(env.settings).run(o));
        QCOMPARE(readBytes(path), QByteArray("last year's file"));
        QVERIFY(!env.settings.dataSourceExists());
        QStringList left = filesIn(env);
        left.removeAll("parishes.csv");
        QCOMPARE(left, QStringList{"Parish.mdb"});
    }

    void settingsThatCannotBeWrittenBringTheOldFileBack()
    {
#ifdef Q_OS_WIN
        QSKIP("the settings are in the registry there, where a test cannot make its own key unwritable");
#endif
        TestEnv env(TestEnv::Start::EmptySettings);
        const QString path = env.path("Parish.mdb");
        writeBytes(path, "last year's file");
        writeBytes(env.path("not-a-folder"), "");
        SettingsStore unwritable(env.path("not-a-folder"));
        InstallationOptions o = at(path);
        o.force = true;
        QVERIFY_THROWS_EXCEPTION(SettingsError, Installation(unwritable).run(o));
        QCOMPARE(readBytes(path), QByteArray("last year's file"));
        QCOMPARE(filesIn(env), (QStringList{"Parish.mdb", "not-a-folder"}));
    }

    void defaultFileIsInTheDocumentsFolder()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
#ifdef Q_OS_WIN
        // The Documents folder there is the user's known folder, which no test may move or fill.
        QCOMPARE(Installation::defaultDatabasePath(),
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Parish.mdb");
        return;
#endif
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", env.dir.path().toUtf8());
        const QString expected = env.path("Documents/Parish.mdb");
        QCOMPARE(Installation::defaultDatabasePath(), expected);
        Installation(env.settings).run(at(QString()));
        qputenv("HOME", home);
        QVERIFY(TTBDataMod::checkDatabaseFile(expected).isEmpty());
        QCOMPARE(env.settings.databasePath(), QDir::toNativeSeparators(expected));
    }
};

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
