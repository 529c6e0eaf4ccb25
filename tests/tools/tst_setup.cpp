#include "FileModes.h"
#include "PlatformLimits.h"

#include "support/Fixture.h"
#include "install/Installation.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <csignal>
#include <unistd.h>
#endif

namespace {

enum ExitCode { Done = 0, Failed = 1, BadCommandLine = 2 };

// How a run is stopped from outside.
enum class Stop { CtrlC, PoliteKill, HardKill };

// One run of tithebook-setup with settings of its own in a temporary folder.
struct Setup {
    QTemporaryDir dir;
    QProcess process;

    Setup()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TITHEBOOK_CONFIG_DIR", dir.filePath("settings"));
        env.insert("HOME", dir.path());
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir.path());
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    SettingsStore settings() const { return SettingsStore(dir.filePath("settings")); }

    void start(const QStringList &arguments) { process.start(SETUP_TOOL, arguments); }

    int run(const QStringList &arguments)
    {
        start(arguments);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        return process.exitCode();
    }

    // Lines end in "\n" here whatever the system ends them with.
    QString out() { return QString::fromUtf8(process.readAllStandardOutput()).replace("\r\n", "\n"); }
    QString err() { return QString::fromUtf8(process.readAllStandardError()).replace("\r\n", "\n"); }

    // Everything in the folder except the settings.
    QStringList files() const
    {
        QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeAll("settings");
        names.sort();
        return names;
    }

    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path(name);
    }
};

bool halfBuiltLeft(const QStringList &files)
{
    for (const QString &f : files)
        if (f.contains(".mdb.new-") || f.endsWith("-journal"))
            return true;
    return false;
}

// This binary run again with --child: the replacement of the database file in a folder, killed
// as its step of the given number starts.
int runChild(const QStringList &args)
{
    const QString dir = args.value(2);
    const int stopAt = args.value(3).toInt();
    SettingsStore settings(dir + "/settings");
    InstallationOptions options;
    options.databasePath = dir + "/Parish.mdb";
    options.force = true;
    int steps = 0;
    Installation(settings).run(options, {}, [&](const QString &) {
        if (++steps == stopAt)
            killThisProcess();
    });
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(Stop)

class TestSetup : public QObject {
    Q_OBJECT

private slots:
    void commandLineRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "Unknown option 'frobnicate'.";
        QTest::newRow("stray argument") << QStringList{"Parish.mdb"} << "Unexpected argument \"Parish.mdb\".";
        QTest::newRow("option without its value") << QStringList{"--database"} << "Missing value after '--database'.";
        QTest::newRow("empty database") << QStringList{"--database", ""} << "--database needs the name of the database file.";
        QTest::newRow("blank database") << QStringList{"--database", "  "} << "--database needs the name of the database file.";
        QTest::newRow("letters for a number") << QStringList{"--demo", "--parishioners", "many"}
                                              << "--parishioners takes a whole number, not \"many\".";
        QTest::newRow("a number too big to hold") << QStringList{"--demo", "--years", "99999999999"}
                                                  << "--years takes a whole number, not \"99999999999\".";
        QTest::newRow("an existing file not named") << QStringList{"--existing"}
                                                    << "--existing needs --database with the name of the database file.";
    }

    void commandLineRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        Setup setup;
        QCOMPARE(setup.run(arguments), int(BadCommandLine));
        const QString err = setup.err();
        QVERIFY2(err.startsWith("tithebook-setup: " + said + "\nSee tithebook-setup --help."), qPrintable(err));
        QVERIFY(setup.files().isEmpty());
        QVERIFY(!setup.settings().dataSourceExists());
    }

    // What the installation refuses leaves no file and no settings behind.
    void installationRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("parishList"); // written to parishes.csv when given
        QTest::addColumn<QString>("said");
        QTest::newRow("a folder for the database") << QStringList{"--database", "Data"} << QByteArray()
                                                   << "is a folder; name the database file itself";
        QTest::newRow("a folder named like a database") << QStringList{"--database", "Old.mdb"} << QByteArray()
                                                        << "is a folder; name the database file itself";
        QTest::newRow("not an .mdb name") << QStringList{"--database", "Parish.db"} << QByteArray()
                                          << "must end in \".mdb\"";
        QTest::newRow("too many parishioners") << QStringList{"--database", "Parish.mdb", "--demo", "--parishioners", "2000000000"}
                                               << QByteArray() << "A demo has at most 25000 parishioners.";
        QTest::newRow("too many years") << QStringList{"--database", "Parish.mdb", "--demo", "--years", "11"}
                                        << QByteArray() << "A demo has at most 10 accounting years.";
        QTest::newRow("no years") << QStringList{"--database", "Parish.mdb", "--demo", "--years", "0"}
                                  << QByteArray() << "A demo needs at least one accounting year.";
        QTest::newRow("a size without --demo") << QStringList{"--database", "Parish.mdb", "--parishioners", "50"}
                                               << QByteArray() << "size a demo installation only; add --demo.";
        QTest::newRow("a first line that is no header") << QStringList{"--database", "Parish.mdb", "--parishes", "parishes.csv"}
                                                        << QByteArray("l,St. Anne\n2,St. Mary's\n")
                                                        << "line 1: \"l\" is not a parish number.";
        QTest::newRow("a bad line further down") << QStringList{"--database", "Parish.mdb", "--parishes", "parishes.csv"}
                                                 << QByteArray("ParishID,ParishName\n1,St. Anne\n1,St. Mary's\n")
                                                 << "line 3: the parish number 1 is already used on line 2.";
        QTest::newRow("a parish list that is not there") << QStringList{"--database", "Parish.mdb", "--parishes", "none.csv"}
                                                         << QByteArray() << "cannot be read";
        QTest::newRow("an existing file that is not there") << QStringList{"--database", "Parish.mdb", "--existing"}
                                                            << QByteArray() << "cannot be used as the database file: the file does not exist.";
        QTest::newRow("an existing file with a demo") << QStringList{"--database", "Parish.mdb", "--existing", "--demo"}
                                                      << QByteArray() << "--force, --demo and --parishes do not go with it.";
    }

    void installationRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, parishList);
        QFETCH(QString, said);
        Setup setup;
        QDir(setup.dir.path()).mkdir("Data");
        QDir(setup.dir.path()).mkdir("Old.mdb");
        if (!parishList.isEmpty())
            setup.write("parishes.csv", parishList);
        QCOMPARE(setup.run(arguments), int(Failed));
        const QString err = setup.err();
        QVERIFY2(err.startsWith("tithebook-setup: ") && err.contains(said), qPrintable(err));
        QStringList left = setup.files();
        left.removeAll("parishes.csv");
        QCOMPARE(left, (QStringList{"Data", "Old.mdb"}));
        QVERIFY(!setup.settings().dataSourceExists());
    }

    void headerLineAndParishes()
    {
        Setup setup;
        setup.write("parishes.csv", "ParishID,ParishName\n4,St. Anne's\n");
        QCOMPARE(setup.run({"--database", "Parish.mdb", "--parishes", "parishes.csv"}), int(Done));
        const QString out = setup.out();
        QVERIFY2(out.startsWith(QString("Created the database file \"%1\" with 1 parish and 16 expenditure categories.")
                                    .arg(QDir::toNativeSeparators(setup.path("Parish.mdb")))), qPrintable(out));
        QCOMPARE(setup.settings().databasePath(), QDir::toNativeSeparators(setup.path("Parish.mdb")));
        QCOMPARE(setup.files(), (QStringList{"Parish.mdb", "parishes.csv"}));
    }

    void existingFileNeedsForce()
    {
        Setup setup;
        const QString file = setup.write("Parish.mdb", "the parish's history");
        QCOMPARE(setup.run({"--database", "Parish.mdb"}), int(Failed));
        QVERIFY(setup.err().contains("already exists; nothing was changed. Give --force"));
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the parish's history"));
        kept.close();

        QCOMPARE(setup.run({"--database", "Parish.mdb", "--force"}), int(Done));
        QVERIFY(setup.out().startsWith("Replaced the database file"));
        QVERIFY(TTBDataMod::checkDatabaseFile(file).isEmpty());
        QCOMPARE(setup.files(), QStringList{"Parish.mdb"});
    }

    // A new database file is to hold the parish's register: only its owner may read it, whatever
    // the umask, also when it replaces a file that others could read.
    void newDatabaseFileIsPrivate()
    {
        const FileModes::SharedUmask umask;
        Setup setup;
        const QString file = setup.path("Parish.mdb");
        QCOMPARE(setup.run({"--database", "Parish.mdb", "--demo"}), int(Done));
        QVERIFY(!FileModes::othersMayRead(file));
        FileModes::letOthersRead(file);
        QVERIFY(FileModes::othersMayRead(file));
        QCOMPARE(setup.run({"--database", "Parish.mdb", "--force"}), int(Done));
        QVERIFY(!FileModes::othersMayRead(file));
        if (FileModes::Available)
            QCOMPARE(FileModes::of(file), 0600);
    }

    // A database file made earlier is taken as it is: checked, named by the data source, not changed.
    void existingFileIsUsedAsItIs()
    {
        Setup setup;
        const QString file = setup.path("Kilmore.mdb");
        Fixture::build(file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        QCOMPARE(setup.run({"--database", "Kilmore.mdb", "--existing"}), int(Done));
        const QString out = setup.out();
        QVERIFY2(out.startsWith(QString("The data source now names the database file \"%1\"").arg(QDir::toNativeSeparators(file))), qPrintable(out));
        QCOMPARE(setup.settings().databasePath(), QDir::toNativeSeparators(file));
        QCOMPARE(setup.settings().parishId(), 255);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QCOMPARE(setup.files(), QStringList{"Kilmore.mdb"});

        const QString text = setup.write("notes.mdb", "minutes of the finance committee");
        QCOMPARE(setup.run({"--database", "notes.mdb", "--existing"}), int(Failed));
        QVERIFY2(setup.err().contains("cannot be used as the database file: it is not a database."), qPrintable(setup.err()));
        QCOMPARE(setup.settings().databasePath(), QDir::toNativeSeparators(file));
    }

    void ifMissingLeavesAnInstallationAlone()
    {
        Setup setup;
        QCOMPARE(setup.run({"--database", "First.mdb", "--if-missing"}), int(Done));
        QCOMPARE(setup.run({"--database", "Second.mdb", "--if-missing", "--demo"}), int(Done));
        QVERIFY(setup.out().contains("nothing was changed"));
        QCOMPARE(setup.settings().databasePath(), QDir::toNativeSeparators(setup.path("First.mdb")));
        QCOMPARE(setup.files(), QStringList{"First.mdb"});
    }

    // A run stopped while it builds leaves nothing half-built: Ctrl+C and a polite kill clean
    // up at once; a hard kill cannot, so the next run does.
    void stoppedRunLeavesNothingHalfBuilt_data()
    {
        QTest::addColumn<Stop>("stop");
        QTest::newRow("Ctrl+C") << Stop::CtrlC;
        QTest::newRow("kill") << Stop::PoliteKill;
        QTest::newRow("kill -9") << Stop::HardKill;
    }

    void stoppedRunLeavesNothingHalfBuilt()
    {
        QFETCH(Stop, stop);
#ifdef Q_OS_WIN
        if (stop != Stop::HardKill)
            QSKIP("on Windows only a program in a console window gets a Ctrl+C, and a program without windows "
                  "cannot be asked to stop; the test's run has neither");
#endif
        Setup setup;
        setup.start({"--database", "Parish.mdb", "--demo", "--parishioners", "25000", "--years", "10"});
        QVERIFY(setup.process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(halfBuiltLeft(setup.files()), 30000);
#ifdef Q_OS_WIN
        setup.process.kill();
#else
        ::kill(pid_t(setup.process.processId()), stop == Stop::CtrlC ? SIGINT : stop == Stop::PoliteKill ? SIGTERM : SIGKILL);
#endif
        QVERIFY(setup.process.waitForFinished(30000));
        QCOMPARE(setup.process.exitStatus(), QProcess::CrashExit);
        QVERIFY(!setup.settings().dataSourceExists());
        if (stop != Stop::HardKill) {
            QVERIFY2(setup.files().isEmpty(), qPrintable(setup.files().join(", ")));
            QCOMPARE(setup.err(), QString("tithebook-setup: stopped; nothing was installed.\n"));
            return;
        }
        QVERIFY(halfBuiltLeft(setup.files()));
        QCOMPARE(setup.run({"--database", "Parish.mdb"}), int(Done));
        QCOMPARE(setup.files(), QStringList{"Parish.mdb"});
    }

    // A replacement killed at any of its steps leaves a sound database under the file's name, the
    // old one or the new; the next run leaves nothing beside it but, at most, the old one kept.
    void replacementKilledAtEachStep()
    {
        for (int stop = 1;; ++stop) {
            Setup setup;
            QCOMPARE(setup.run({"--database", "Parish.mdb"}), int(Done));
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {"--child", setup.dir.path(), QString::number(stop)});
            QVERIFY(child.waitForFinished(60000));
            if (child.exitStatus() == QProcess::NormalExit) {
                QCOMPARE(child.exitCode(), 0);
                QVERIFY2(stop > 4, qPrintable(QString("only %1 steps").arg(stop - 1)));
                break;
            }
            const QString at = QString("after a kill at step %1").arg(stop);
            QVERIFY2(TTBDataMod::checkDatabaseFile(setup.path("Parish.mdb")).isEmpty(), qPrintable(at));
            QCOMPARE(setup.run({"--database", "Parish.mdb", "--force"}), int(Done));
            for (const QString &f : setup.files())
                QVERIFY2(f == "Parish.mdb" || (f.startsWith("Parish.mdb.old-") && TTBDataMod::checkDatabaseFile(setup.path(f)).isEmpty()),
                         qPrintable(at + ": " + setup.files().join(", ")));
        }
    }

    // An older run stopped between its renames left the database only under its second name;
    // the next run puts it back before anything else.
    void keptDatabasePutBack()
    {
        Setup setup;
        QCOMPARE(setup.run({"--database", "Parish.mdb"}), int(Done));
        QVERIFY(QFile::rename(setup.path("Parish.mdb"), setup.path("Parish.mdb.old-0a1b2c3d")));
        QCOMPARE(setup.run({"--database", "Parish.mdb"}), int(Failed));
        QVERIFY2(setup.err().contains("already exists; nothing was changed"), qPrintable(setup.err()));
        QCOMPARE(setup.files(), QStringList{"Parish.mdb"});
        QVERIFY(TTBDataMod::checkDatabaseFile(setup.path("Parish.mdb")).isEmpty());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(app.arguments());
    TestSetup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_setup.moc"
