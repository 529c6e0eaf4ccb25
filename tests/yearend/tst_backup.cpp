#include "FileModes.h"
#include "PgCluster.h"
#include "PlatformLimits.h"
#include "OldYears.h"
#include "TestEngine.h"
#include "TestEnv.h"
#include "Widgets.h"

#include "app/TBConfig.h"
#include "app/TBMainForm.h"
#include "data/DbError.h"
#include "data/FileError.h"
#include "data/SafeCopy.h"
#include "data/ServerSecurity.h"
#include "yearend/logic/ArchiveView.h"
#include "yearend/logic/Backup.h"
#include "yearend/logic/DumpText.h"
#include "yearend/logic/DumpTool.h"
#include "yearend/logic/YearEnd.h"

#include <QDir>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTest>
#include <functional>
#include <utility>


namespace {

using Answer = Messages::Answer;

void trigger(TTBMainForm &w, const char *action) { child<QAction>(w, action)->trigger(); }

int parishioners(const QSqlDatabase &db) { return Sql(db, "SELECT COUNT(*) FROM Parishioner").scalar().toInt(); }

// The books on the test server: a login for each of the two parishes with rows and one for the
// diocese.
void addLogins(const QString &database)
{
    TTBDataMod::withServer(PgCluster::shared().address(database), {}, [](const QSqlDatabase &db) {
        ServerSecurity::addParishLogin(db, "kilmore", Fixture::Parish);
        ServerSecurity::addParishLogin(db, "ballyduff", Fixture::OtherParish);
        ServerSecurity::addFinanceLogin(db, "diocese");
    });
}

// The program reopened on the test's books as one of those logins.
void openAs(TestEnv &env, const QString &login)
{
    addLogins(env.dbPath);
    env.data.close();
    env.settings.setServerAddress(PgCluster::shared().address(env.dbPath, login));
    env.data.open();
}

// Statements as the server's administrator, past every parish's row security.
void asAdmin(const QString &database, const QStringList &statements)
{
    TTBDataMod::withServer(PgCluster::shared().address(database), {}, [&](const QSqlDatabase &db) {
        for (const QString &s : statements)
            Sql(db, s).exec();
    });
}

int countAsAdmin(const QString &database, const QString &statement)
{
    int n = 0;
    TTBDataMod::withServer(PgCluster::shared().address(database), {},
                           [&](const QSqlDatabase &db) { n = Sql(db, statement).scalar().toInt(); });
    return n;
}

// Every row a parish has in the register, the regions, funds, accounts, donations and
// transactions, column by column, as the administrator reads them.
QStringList parishRows(const QString &database, int parish)
{
    QStringList rows;
    TTBDataMod::withServer(PgCluster::shared().address(database), {}, [&](const QSqlDatabase &db) {
        for (const char *table : {"Parishioner", "ParishSubregion", "Funds", "Accounts", "Donations", "\"Transaction\""}) {
            Sql q(db, QString("SELECT * FROM %1 WHERE ParishID = :parish ORDER BY 1").arg(table));
            q.bind(":parish", parish).exec();
            while (q.next()) {
                QStringList values;
                for (int i = 0; i < q.query().record().count(); ++i)
                    values << q.value(i).toString();
                rows << QString(table) + ": " + values.join('|');
            }
        }
    });
    return rows;
}

// Every table of a parish's books, as the server names them.
const QStringList ParishTables{"parishes", "parishioner", "parishsubregion", "funds", "accounts", "donations", "Transaction",
                               "certificate", "claim", "claimline", "standingorder", "bankcredit"};

// A file written by pg_dump from a database of the test server as the login, of every table of
// the parishes' books, with the options given.
void dump(const QString &database, const QString &login, const QStringList &options, const QString &file)
{
    QStringList arguments = DumpTool::connectionOptions(PgCluster::shared().address(database, login));
    arguments << "--format=custom" << options << "--file=" + file;
    for (const QString &table : ParishTables)
        arguments << QString("--table=public.\"%1\"").arg(table);
    DumpTool(DumpTool::find("pg_dump")).run(arguments, {}, {}, {}, "The test's dump");
}

// The words of the failure work ends with; empty when it ends well.
QString failureOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// A backup's rows as pg_restore writes them out.
DumpText::Reading rowsIn(const QString &file)
{
    QStringList arguments{"--data-only", "--file=-", file};
    for (const QString &table : ParishTables)
        arguments << "--table=" + table;
    const QByteArray text = DumpTool(DumpTool::find("pg_restore")).run(arguments, {}, {}, {}, "The test's read");
    return DumpText::read(QString::fromUtf8(text));
}

} // namespace

class TestBackup : public QObject {
    Q_OBJECT

private slots:
    // The file's cases copy and compare the database file, which the books on a server do not
    // have; the server's cases (named so) run on the server alone.
    void init()
    {
        const bool serverCase = QByteArray(QTest::currentTestFunction()).startsWith("server");
        if (serverCase && !TestEngine::onServer())
            QSKIP("About the books on a shared server: run as tst_backup@server");
        if (!serverCase && TestEngine::onServer())
            QSKIP("About the database file, which the books on a shared server do not have");
    }

    // The save dialog, the status texts, the whole copy and the settings the configuration
    // screen and the next start show; an existing file is replaced without a question.
    void backupFromTheMenu()
    {
        TestEnv env;
        const QString target = env.path("Tithebook Backup");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older backup");
        old.close();
        {
            TTBMainForm w(env.session);
            env.files.answer(target);
            trigger(w, "Backup1");
            QCOMPARE(env.files.requests().size(), 1);
            QCOMPARE(env.files.requests().first().initialName, QString("Tithebook Backup"));
            QCOMPARE(env.files.requests().first().filter, QString());
            QVERIFY(!env.files.requests().first().confirmOverwrite);
            QVERIFY(env.messages.shown().isEmpty());
            const QString date = env.settings.backupDate();
            QCOMPARE(w.statusPanel(0)->text(), "Backup complete, " + date);
            QVERIFY(date.startsWith(QDate::currentDate().toString("dd/MM/yyyy")));
            QCOMPARE(env.settings.backupFile(), target);
            QVERIFY(env.data.isOpen());
            QCOMPARE(OldYears::bytes(target), OldYears::bytes(env.dbPath));
            QVERIFY(!QFile::exists(SafeCopy::besideName(target)));

            TTBConfig config(env.session);
            QCOMPARE(child<QLineEdit>(config, "BackupDateEdit")->text(), date);
            QCOMPARE(child<QLineEdit>(config, "BackupNameEdit")->text(), target);
        }
        TTBMainForm next(env.session);
        QCOMPARE(next.statusPanel(0)->text(), "Last backup dated " + env.settings.backupDate());
    }

    void cancelledOrRefusedBackup_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("refusal");
        const QString history = "it is the database file or one of its archives";
        // What the program and the engine keep beside the file, and remove again.
        const QString working = "Tithebook and the database keep their working files of the database under that name";
        QTest::newRow("cancelled") << "" << "Back up cancelled" << "";
        QTest::newRow("the database file itself") << "Parish.mdb" << "Backup failed" << history;
        QTest::newRow("an archive of it") << "Parish2006.mdb" << "Backup failed" << history;
        QTest::newRow("its lock") << "Parish.mdb.lock" << "Backup failed" << working;
        QTest::newRow("its journal") << "Parish.mdb-journal" << "Backup failed" << working;
        QTest::newRow("its write-ahead log") << "Parish.mdb-wal" << "Backup failed" << working;
        QTest::newRow("its shared memory") << "Parish.mdb-shm" << "Backup failed" << working;
        QTest::newRow("an archive's journal") << "Parish2006.mdb-journal" << "Backup failed" << working;
        QTest::newRow("an archive's copy being written") << "Parish2006.mdb.part" << "Backup failed" << working;
    }

    void cancelledOrRefusedBackup()
    {
        QFETCH(QString, choice);
        QFETCH(QString, status);
        QFETCH(QString, refusal);
        TestEnv env;
        env.settings.addArchive(2006);
        const QString target = choice.isEmpty() ? QString() : env.path(choice);
        if (choice.startsWith("Parish2006"))
            QVERIFY(QFile::copy(env.dbPath, env.path("Parish2006.mdb")));
        const QByteArray before = OldYears::bytes(env.dbPath);
        const QByteArray lock = OldYears::bytes(env.path("Parish.mdb.lock"));
        TTBMainForm w(env.session);
        env.files.answer(target);
        if (!choice.isEmpty())
            env.messages.expectError();
        trigger(w, "Backup1");
        QCOMPARE(w.statusPanel(0)->text(), status);
        if (!choice.isEmpty()) {
            QVERIFY2(env.messages.last().text.contains(refusal), qPrintable(env.messages.last().text));
            QVERIFY(!QFile::exists(SafeCopy::besideName(target)));
        }
        QCOMPARE(env.settings.backupDate(), QString());
        QCOMPARE(env.settings.backupFile(), QString());
        QVERIFY(env.data.isOpen());
        QCOMPARE(OldYears::bytes(env.dbPath), before);
        QCOMPARE(OldYears::bytes(env.path("Parish.mdb.lock")), lock);
    }

    // A copy that does not read back as written (damaged on its way to the disk) is refused:
    // nothing under the chosen name changes, nothing is recorded.
    void copyDamagedBeforeItsCheckIsRefused_data()
    {
        QTest::addColumn<bool>("olderBackup");
        QTest::newRow("a new name") << false;
        QTest::newRow("over an older backup") << true;
    }

    void copyDamagedBeforeItsCheckIsRefused()
    {
        QFETCH(bool, olderBackup);
        TestEnv env;
        const QString target = env.path("Tithebook Backup");
        if (olderBackup) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older backup");
        }
        const QByteArray older = OldYears::bytes(target);
        QStringList steps;
        const auto damaging = [&](const QString &step) {
            steps << step;
            if (step != "Checking the backup")
                return;
            QFile copy(SafeCopy::besideName(target));
            QVERIFY(copy.open(QIODevice::ReadWrite) && copy.seek(copy.size() / 2));
            const char byte = copy.peek(1).at(0);
            copy.write(QByteArray(1, char(byte ^ 0x55)));
        };
        QString text;
        try {
            Backup::run(env.session, target, damaging);
        } catch (const FileError &e) {
            text = QString::fromUtf8(e.what());
        }
        QVERIFY(steps.contains("Checking the backup"));
        QVERIFY2(text.contains("reading it back did not give the bytes written"), qPrintable(text));
        QVERIFY2(text.endsWith("No backup has been made; nothing under that name has been changed."), qPrintable(text));
        QCOMPARE(QFile::exists(target), olderBackup);
        QCOMPARE(OldYears::bytes(target), older);
        QVERIFY(!QFile::exists(SafeCopy::besideName(target)));
        QCOMPARE(env.settings.backupDate(), QString());
        QCOMPARE(env.settings.backupFile(), QString());
        QVERIFY(env.data.isOpen());
    }

    // Each file written from a database that only its owner may read is as private, whatever the
    // umask: the backup, the archive, the safety copy before a restore and the restored file.
    void filesWrittenAreAsPrivateAsTheDatabase()
    {
        const FileModes::SharedUmask umask;
        auto env = OldYears::environment(2008);
        FileModes::makePrivate(env->dbPath);
        const QString privateAccess = FileModes::access(env->dbPath);
        const QString backup = env->path("Tithebook Backup");
        Backup::run(env->session, backup, {});
        env->messages.answer(Answer::Ok).answer(Answer::No).answer(Answer::No);
        QVERIFY(YearEnd(env->session).CreateArchiveFile());
        Restore::run(env->session, backup, {});
        for (const QString &file : {backup, env->path("Parish2006.mdb"), env->path("Parish before restore.mdb"),
                                    env->dbPath}) {
            QCOMPARE(FileModes::access(file), privateAccess);
            QVERIFY(!FileModes::othersMayRead(file));
        }
        // Another mode is taken as it is: the files follow the database, whatever it allows.
        FileModes::letOthersRead(env->dbPath);
        Backup::run(env->session, backup, {});
        QCOMPARE(FileModes::access(backup), FileModes::access(env->dbPath));
        QVERIFY(FileModes::othersMayRead(backup));
    }

    // While an archive is in use, the backup is of the archive, and the archive stays open.
    void backupOfTheArchiveInUse()
    {
        TestEnv env;
        const QString archive = env.path("Parish2006.mdb");
        QVERIFY(QFile::copy(env.dbPath, archive));
        Sql(SideConnection(archive, false).db(), "DELETE FROM Donations").exec();
        env.settings.addArchive(2006);
        ArchiveView::useArchive(env.session, 2006);
        Backup::run(env.session, env.path("Archive backup"), {});
        QCOMPARE(OldYears::bytes(env.path("Archive backup")), OldYears::bytes(archive));
        QCOMPARE(env.data.fileName(), archive);
        QVERIFY(env.data.isReadOnly());
    }

    // The confirmation names the backup's date and counts; OK keeps the current data as a
    // safety copy and reopens on the backup's.
    void restoreFromTheMenu_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("confirmed") << Answer::Ok;
        QTest::newRow("cancelled") << Answer::Cancel;
    }

    void restoreFromTheMenu()
    {
        QFETCH(Answer, answer);
        TestEnv env;
        // A placeholder in the file's name stays as typed, not filled by a count.
        const QString backup = env.path("Old Backup %3");
        OldYears::build(backup);
        const QByteArray current = OldYears::bytes(env.dbPath);
        const QByteArray restored = OldYears::bytes(backup);
        const int before = parishioners(env.data.db());
        TTBMainForm w(env.session);
        env.files.answer(backup);
        env.messages.answer(answer);
        trigger(w, "Restore1");
        QVERIFY(env.messages.allAnswered());
        QCOMPARE(env.messages.last().title, QString("Confirm restore"));
        const QString modified = QFileInfo(backup).lastModified().toString("dd/MM/yyyy HH:mm:ss");
        QCOMPARE(env.messages.last().text,
                 QString("Restore the backup \"%1\" of %2?\r\n\r\nIt holds 9 parishioners and 27 donations, and the "
                         "accounting years 2005-2010 and 2025-2026.\r\n\r\n"
                         "The current data will be replaced by the backup; it is kept as \"%3\".")
                     .arg(QDir::toNativeSeparators(backup), modified, QDir::toNativeSeparators(env.path("Parish before restore.mdb"))));
        // Everything entered since the backup goes: a stray Enter must not restore.
        QCOMPARE(env.messages.last().byDefault, Messages::Default::Decline);
        QVERIFY(env.data.isOpen());
        if (answer == Answer::Cancel) {
            QCOMPARE(OldYears::bytes(env.dbPath), current);
            QCOMPARE(parishioners(env.data.db()), before);
            QVERIFY(!QFile::exists(env.path("Parish before restore.mdb")));
            return;
        }
        QCOMPARE(OldYears::bytes(env.dbPath), restored);
        QCOMPARE(OldYears::bytes(env.path("Parish before restore.mdb")), current);
        QCOMPARE(parishioners(env.data.db()), 9);
        QVERIFY(w.statusPanel(0)->text().startsWith("Restore complete, "));
        QCOMPARE(env.data.fileName(), env.dbPath);
    }

    // A backup that lacks years the current data holds (an archive not listed, or an old
    // backup) names them in the question, so nobody replaces this year's books unawares.
    void restoreNamesTheYearsItTakesAway_data()
    {
        QTest::addColumn<int>("keptUpTo");
        QTest::addColumn<QString>("holds");
        QTest::addColumn<QString>("takesAway");
        QTest::newRow("one year lost") << 2025 << "the accounting year 2025"
                                       << "The restore takes away the accounting year 2026 of the current data, which "
                                          "the backup does not hold.\r\n\r\n";
        QTest::newRow("every year lost") << 2020 << "no accounting year"
                                         << "The restore takes away the accounting years 2025-2026 of the current "
                                            "data, which the backup does not hold.\r\n\r\n";
    }

    void restoreNamesTheYearsItTakesAway()
    {
        QFETCH(int, keptUpTo);
        QFETCH(QString, holds);
        QFETCH(QString, takesAway);
        TestEnv env;
        const QString backup = env.path("Parish2025.mdb");
        Fixture::build(backup);
        YearEnd::StripArchiveOfCurrentData(backup, keptUpTo);
        const QString question = Restore::question(env.session, backup);
        QVERIFY2(question.contains("donations, and " + holds + ".\r\n\r\n" + takesAway +
                                   "The current data will be replaced by the backup"),
                 qPrintable(question));
    }

    // The way out named when the file is damaged at start: the restore opens the restored file and
    // the work comes on.
    void restoreOverAFileDamagedAtStart()
    {
        TestEnv fresh(TestEnv::Start::EmptySettings);
        const QString backup = fresh.path("Old Backup");
        OldYears::build(backup);
        const QString file = fresh.path("Parish.mdb");
        Fixture::build(file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(100));
        f.write(QByteArray(1024, '\xff'));
        f.close();
        fresh.writeInstallSettings(Fixture::Parish);
        fresh.pointDataSourceAt(file);
        fresh.messages.answer(Answer::Ok); // "Configuration required": the file is damaged
        TTBMainForm w(fresh.session);
        QVERIFY(!fresh.data.isOpen());
        QVERIFY(!child<QAction>(w, "Print1")->isEnabled());

        fresh.files.answer(backup);
        fresh.messages.answer(Answer::Ok);
        trigger(w, "Restore1");

        QCOMPARE(fresh.messages.last().title, QString("Confirm restore"));
        QVERIFY(fresh.data.isOpen());
        QCOMPARE(parishioners(fresh.data.db()), 9);
        QCOMPARE(OldYears::bytes(file), OldYears::bytes(backup));
        QVERIFY(w.statusPanel(0)->text().startsWith("Restore complete, "));
        QVERIFY(child<QAction>(w, "Print1")->isEnabled());
        QVERIFY(!fresh.session.SetupIncomplete);
    }

    void restoreRefusesUnsoundFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a database") << "garbage" << "it is not a database";
        QTest::newRow("newer version") << "newer" << "it belongs to a newer version of the program";
        QTest::newRow("damaged") << "damaged" << "";
        QTest::newRow("a recorded archive")
            << "archive" << "it is the archive of 2006: an archive is opened under View / Archived Year..., never "
                            "restored.";
    }

    void restoreRefusesUnsoundFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TestEnv env;
        const QString backup = env.path(kind == "archive" ? "Parish2006.mdb" : "Bad Backup");
        if (kind == "archive") {
            Fixture::build(backup);
            env.settings.addArchive(2006);
        } else if (kind == "garbage") {
            QFile f(backup);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'x'));
        } else {
            Fixture::build(backup);
            SideConnection c(backup, false);
            if (kind == "newer") {
                Sql(c.db(), "PRAGMA user_version = 99").exec();
            } else {
                // An index that no longer matches its table, which integrity_check reports.
                Sql(c.db(), "PRAGMA writable_schema = ON").exec();
                Sql(c.db(), "UPDATE sqlite_schema SET sql = replace(sql, '(DateStamp)', '(Amount)')"
                            " WHERE name = 'DateStamp'").exec();
            }
        }
        const QByteArray current = OldYears::bytes(env.dbPath);
        TTBMainForm w(env.session);
        env.files.answer(backup);
        env.messages.answer(Answer::Ok);
        trigger(w, "Restore1");
        QVERIFY(env.messages.allAnswered());
        QCOMPARE(env.messages.last().title, QString("Error!"));
        const QString text = env.messages.last().text;
        QVERIFY2(text.startsWith(QString("The file \"%1\" cannot be restored: %2").arg(QDir::toNativeSeparators(backup), reason)), qPrintable(text));
        QVERIFY(text.endsWith("The current data has not been changed."));
        QCOMPARE(OldYears::bytes(env.dbPath), current);
        QVERIFY(env.data.isOpen());
    }

    void restoreRefusedOnAnArchive()
    {
        TestEnv env;
        QVERIFY(QFile::copy(env.dbPath, env.path("Parish2006.mdb")));
        env.settings.addArchive(2006);
        TTBMainForm w(env.session);
        ArchiveView::useArchive(env.session, 2006);
        env.messages.answer(Answer::Ok);
        trigger(w, "Restore1");
        QCOMPARE(env.messages.last().title, QString("Action not permitted"));
        QVERIFY(env.files.requests().isEmpty());
    }

    // A copy that fails while the database file cannot be opened again either says both: why the
    // copy failed, and that the file did not open again.
    void failureKeptWhenTheFileDoesNotOpenAgain_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("backup") << false;
        QTest::newRow("restore") << true;
    }

    void failureKeptWhenTheFileDoesNotOpenAgain()
    {
        QFETCH(bool, restore);
        if (!OpenFilesMove)
            QSKIP(OpenFilesStay);
        TestEnv env;
        const QString backup = env.path("Old Backup");
        OldYears::build(backup);
        const auto failing = [&](const QString &) {
            QVERIFY(QFile::rename(env.dbPath, env.path("moved away")));
            throw FileError("The disk gave up.");
        };
        QString text;
        try {
            if (restore)
                Restore::run(env.session, backup, failing);
            else
                Backup::run(env.session, env.path("Tithebook Backup"), failing);
        } catch (const std::exception &e) {
            text = QString::fromUtf8(e.what());
        }
        QVERIFY2(text.contains("The disk gave up."), qPrintable(text));
        QVERIFY2(text.contains("cannot be opened: the file does not exist"), qPrintable(text));
        QVERIFY(!env.data.isOpen());
        QCOMPARE(env.settings.backupDate(), QString());
    }

    // A second program on the same file is told who has it and does not open it; pointing
    // the configuration at it is refused the same way.
    void secondProgramOnTheSameFile()
    {
        TestEnv first;
        SettingsStore settings(first.path("other-settings"));
        settings.writeInstallationDefaults(Fixture::Parish);
        settings.createKey(SettingsStore::DataSourceKey);
        settings.setDatabasePath(first.dbPath);
        TTBDataMod data(settings, "second-program");
        ScriptedMessages messages;
        Session second(data, settings, messages, first.files, first.help);
        messages.answer(Answer::Ok);
        TTBMainForm w(second);
        QVERIFY(!data.isOpen());
        // Not a set-up message: nothing is missing from the set-up.
        QCOMPARE(messages.last().title, QString("Database file in use"));
        QVERIFY2(messages.last().text.contains(QString("cannot be opened: it is in use by another copy of Tithebook on "
                                                       "the computer \"%1\" (process %2)")
                                                   .arg(QSysInfo::machineHostName())
                                                   .arg(QCoreApplication::applicationPid())),
                 qPrintable(messages.last().text));
        // The way out is the other copy, not another database file.
        QVERIFY2(messages.last().text.endsWith("Close the other copy of Tithebook, then start Tithebook again."),
                 qPrintable(messages.last().text));
        QVERIFY(data.inUseBy(first.dbPath).startsWith("it is in use by another copy of Tithebook"));
        QCOMPARE(first.data.inUseBy(first.dbPath), QString());
    }

    // A parish's login backs up its own parish's rows, every one of them, and no other's; the
    // diocese's login backs up every parish. The file is its owner's alone, whatever the umask.
    void serverBackupFromTheMenuHoldsWhatTheLoginSees_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QList<int>>("parishes");
        QTest::newRow("a parish's login") << "kilmore" << QList<int>{Fixture::Parish};
        QTest::newRow("the diocese's login")
            << "diocese" << QList<int>{Fixture::Parish, Fixture::OtherParish, Fixture::EmptyParish};
    }

    void serverBackupFromTheMenuHoldsWhatTheLoginSees()
    {
        QFETCH(QString, login);
        QFETCH(QList<int>, parishes);
        const FileModes::SharedUmask umask;
        TestEnv env;
        openAs(env, login);
        const QString target = env.path("Tithebook Backup");
        TTBMainForm w(env.session);
        env.files.answer(target);
        trigger(w, "Backup1");
        QCOMPARE(env.messages.shown().size(), 0);
        const QString date = env.settings.backupDate();
        QCOMPARE(w.statusPanel(0)->text(), "Backup complete, " + date);
        QCOMPARE(env.settings.backupFile(), target);
        QVERIFY(!QFile::exists(SafeCopy::besideName(target)));
        if (FileModes::Available)
            QCOMPARE(FileModes::of(target), 0600);

        const DumpText::Reading reading = rowsIn(target);
        QVERIFY2(reading.problem.isEmpty(), qPrintable(reading.problem));
        QSet<int> held;
        QMap<QString, int> perTable;
        for (const DumpText::Row &row : reading.rows) {
            held.insert(row.values.at(row.columns.indexOf("parishid")).toInt());
            ++perTable[row.table];
        }
        QCOMPARE(held, QSet<int>(parishes.begin(), parishes.end()));
        QStringList in;
        for (int parish : parishes)
            in << QString::number(parish);
        for (const char *table : {"parishioner", "donations", "funds", "Transaction"}) {
            const int all = countAsAdmin(env.dbPath, QString("SELECT COUNT(*) FROM \"%1\" WHERE ParishID IN (%2)").arg(table, in.join(',')));
            QVERIFY(all > 0);
            QCOMPARE(perTable.value(QString(table)), all);
        }
    }

    // A login that must give its password: the one the program holds reaches pg_dump (never on its
    // command line, never in the file), and a wrong one is told as such.
    void serverBackupTakesTheHeldPassword()
    {
        const QString login = "kilmore_office", password = "Cill Mór 'x' 1852";
        TestEnv env;
        TTBDataMod::withServer(PgCluster::shared().address(env.dbPath), {}, [&](const QSqlDatabase &db) {
            ServerSecurity::addParishLogin(db, login, Fixture::Parish);
        });
        static bool required = false;
        if (!std::exchange(required, true))
            PgCluster::shared().requirePassword(login, password);
        env.data.close();
        env.settings.setServerAddress(PgCluster::shared().address(env.dbPath, login));
        env.data.setPassword(password);
        env.data.open();
        const QString target = env.path("Tithebook Backup");
        Backup::run(env.session, target, {});
        const DumpText::Reading reading = rowsIn(target);
        QVERIFY2(reading.problem.isEmpty(), qPrintable(reading.problem));
        QVERIFY(!reading.rows.isEmpty());
        QVERIFY(!OldYears::bytes(target).contains(password.toUtf8()));
        env.data.setPassword("not the password");
        const QString text = failureOf([&] { Backup::run(env.session, env.path("Second backup"), {}); });
        QVERIFY2(text.contains("the server did not accept the login's password"), qPrintable(text));
        QCOMPARE(env.settings.backupFile(), target);
    }

    // The server refusing the dump (here a table the parish's logins may no longer read) is told
    // in plain words, without the server's own, which name the login and quote rows; an older
    // backup under the name stays as it was.
    void serverBackupRefusedByTheServer()
    {
        TestEnv env;
        openAs(env, "kilmore");
        asAdmin(env.dbPath, {"REVOKE SELECT ON Donations FROM tithebook_parish"});
        const QString target = env.path("Tithebook Backup");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older backup");
        old.close();
        const QString text = failureOf([&] { Backup::run(env.session, target, {}); });
        QCOMPARE(text, QString("The backup \"%1\" could not be written: the login may not read every table of the books."
                               "\r\n\r\nNo backup has been made; nothing under that name has been changed.")
                           .arg(QDir::toNativeSeparators(target)));
        QCOMPARE(OldYears::bytes(target), QByteArray("an older backup"));
        QVERIFY(!QFile::exists(SafeCopy::besideName(target)));
        QCOMPARE(env.settings.backupDate(), QString());
    }

    // What was entered after the backup goes, in the open parish alone: its rows are exactly the
    // backup's again, and the other parishes' stay as they are now, also when the diocese's
    // login (which sees every parish) restores its own backup of every parish.
    void serverRestoreBringsBackTheParishsRowsAlone_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("others");
        QTest::newRow("a parish's login") << "kilmore" << "";
        QTest::newRow("the diocese's login")
            << "diocese" << "It also holds the books of 2 other parishes, as a backup made by the diocese's login does: "
                            "they are left out, and only this parish's books are restored.\r\n\r\n";
    }

    void serverRestoreBringsBackTheParishsRowsAlone()
    {
        QFETCH(QString, login);
        QFETCH(QString, others);
        TestEnv env;
        openAs(env, login);
        const QString backup = env.path("Parish backup");
        Backup::run(env.session, backup, {});
        const QStringList atBackup = parishRows(env.dbPath, Fixture::Parish);
        asAdmin(env.dbPath, {"DELETE FROM Donations WHERE DonationID = (SELECT MIN(DonationID) FROM Donations WHERE ParishID = 1)",
                             "UPDATE Funds SET Name = 'Renamed' WHERE ParishID = 1",
                             "INSERT INTO Parishioner (ParishID, LastName) VALUES (1, 'Newcomer')",
                             "DELETE FROM \"Transaction\" WHERE ParishID = 1 AND EXTRACT(YEAR FROM TransactionDate) = 2025",
                             "UPDATE Donations SET Amount = Amount + 1 WHERE ParishID = 2",
                             "INSERT INTO Parishioner (ParishID, LastName) VALUES (2, 'Newcomer')"});
        const QStringList other = parishRows(env.dbPath, Fixture::OtherParish);
        QVERIFY(parishRows(env.dbPath, Fixture::Parish) != atBackup);

        TTBMainForm w(env.session);
        env.files.answer(backup);
        env.messages.answer(Answer::Ok);
        trigger(w, "Restore1");
        QVERIFY(env.messages.allAnswered());
        QCOMPARE(env.messages.last().title, QString("Confirm restore"));
        const qsizetype registered = atBackup.filter(QRegularExpression("^Parishioner: ")).size();
        const qsizetype donations = atBackup.filter(QRegularExpression("^Donations: ")).size();
        const QString text = env.messages.last().text;
        QVERIFY2(text.contains(QString("?\r\n\r\nIt holds %1 parishioners and %2 donations, and the accounting years "
                                       "2025-2026.\r\n\r\n%3Only this parish's books on the server (")
                                   .arg(registered).arg(donations).arg(others)),
                 qPrintable(text));
        const QString safety = env.path("Parish backup before restore");
        QVERIFY2(text.endsWith(") are replaced, in one step; the other parishes' books stay as they are.\r\n\r\n"
                               "The current data will be replaced by the backup; it is kept as \"" +
                               QDir::toNativeSeparators(safety) + "\"."),
                 qPrintable(text));
        QCOMPARE(env.messages.last().byDefault, Messages::Default::Decline);
        QVERIFY2(w.statusPanel(0)->text().startsWith("Restore complete, "), qPrintable(w.statusPanel(0)->text()));
        QCOMPARE(parishRows(env.dbPath, Fixture::Parish), atBackup);
        QCOMPARE(parishRows(env.dbPath, Fixture::OtherParish), other);
        // What the restore took away is in the safety copy, the login's own backup.
        const DumpText::Reading kept = rowsIn(safety);
        QVERIFY(std::any_of(kept.rows.begin(), kept.rows.end(), [](const DumpText::Row &row) {
            return row.table == "parishioner" && row.values.contains(QVariant("Newcomer"));
        }));
        if (FileModes::Available)
            QCOMPARE(FileModes::of(safety), 0600);
    }

    // Rows restored from another database (the books moved to a new server) carry numbers the
    // server never handed out: they are moved past, also for a parish's login, which sees only
    // its own rows, so no number is handed out twice.
    void serverRestoreMovesTheNumbersOn()
    {
        TestEnv env;
        const QString elsewhere = Fixture::buildOnServer();
        asAdmin(elsewhere, {"UPDATE Parishioner SET EnvNo = EnvNo + 5000 WHERE ParishID = 1",
                            "UPDATE Donations SET EnvNo = EnvNo + 5000 WHERE ParishID = 1 AND EnvNo > 0",
                            "UPDATE Donations SET DonationID = DonationID + 5000 WHERE ParishID = 1"});
        const QString backup = env.path("From elsewhere");
        dump(elsewhere, PgCluster::Admin, {"--data-only", "--column-inserts"}, backup);
        PgCluster::shared().dropDatabase(elsewhere);
        openAs(env, "kilmore");
        Restore::run(env.session, backup, {});
        const int envNo = Sql(env.data.db(), "INSERT INTO Parishioner (ParishID, LastName) VALUES (1, 'After') RETURNING EnvNo")
                              .scalar().toInt();
        QVERIFY2(envNo > 5000, qPrintable(QString::number(envNo)));
        const int donation = Sql(env.data.db(), "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount)"
                                                " VALUES (1, 1, -1, '2026-02-01', 5) RETURNING DonationID").scalar().toInt();
        QVERIFY2(donation > 5000, qPrintable(QString::number(donation)));
    }

    // A file that holds anything but the open parish's books in the one form is refused whole,
    // before anything changes, and the restore itself refuses it again.
    void serverRestoreRefusesAFileWhole_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QStringList>("alter");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("reason");
        const QString admin = PgCluster::Admin;
        const QStringList rows{"--data-only", "--column-inserts"};
        const QString otherForm = "it holds more than rows of the books, or rows in another form";
        QTest::newRow("another parish's backup") << "ballyduff" << QStringList{} << (rows + QStringList{"--enable-row-security"})
                                                 << "it is a backup of another parish's books, not of this parish's";
        QTest::newRow("a row of a parish it is not the backup of")
            << admin << QStringList{"DELETE FROM Parishes WHERE ParishID <> 1"} << rows
            << "it holds rows of a parish whose books it is not a backup of";
        QTest::newRow("an unknown table")
            << admin << QStringList{"CREATE TABLE Intruder (ParishID INTEGER)", "INSERT INTO Intruder VALUES (1)"}
            << (rows + QStringList{"--table=public.intruder"}) << "it holds the rows of a table that is not one of the books' tables";
        QTest::newRow("an unknown column") << admin << QStringList{"ALTER TABLE Parishioner ADD COLUMN Intruder TEXT"} << rows
                                           << "it holds a column that the books' tables do not have";
        QTest::newRow("rows to copy, not inserts") << admin << QStringList{} << QStringList{"--data-only"} << otherForm;
        QTest::newRow("several rows to an insert") << admin << QStringList{} << QStringList{"--data-only", "--rows-per-insert=3"}
                                                   << otherForm;
        QTest::newRow("the tables too") << admin << QStringList{} << QStringList{"--column-inserts"}
                                        << "it holds more than the rows of the books";
        QTest::newRow("not a backup") << "" << QStringList{} << QStringList{}
                                      << "it is not a backup file of the server that can be read";
    }

    void serverRestoreRefusesAFileWhole()
    {
        QFETCH(QString, login);
        QFETCH(QStringList, alter);
        QFETCH(QStringList, options);
        QFETCH(QString, reason);
        TestEnv env;
        const QString backup = env.path("Bad Backup");
        if (login.isEmpty()) {
            QFile f(backup);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'x'));
        } else {
            const QString source = Fixture::buildOnServer();
            addLogins(source);
            asAdmin(source, alter);
            dump(source, login, options, backup);
            PgCluster::shared().dropDatabase(source);
        }
        openAs(env, "kilmore");
        const QStringList before = parishRows(env.dbPath, Fixture::Parish);
        const QString problem = Restore::problem(env.session, backup);
        QVERIFY2(problem.startsWith(reason), qPrintable(problem));
        const QString text = failureOf([&] { Restore::run(env.session, backup, {}); });
        QCOMPARE(text, QString("The file \"%1\" cannot be restored: %2.\r\n\r\nNothing has been restored; the current "
                               "data has not been changed.").arg(QDir::toNativeSeparators(backup), problem));
        QCOMPARE(parishRows(env.dbPath, Fixture::Parish), before);
        QVERIFY(!QFile::exists(env.path("Bad Backup before restore")));
    }

    // A statement the server refuses part way (a number another parish's row has taken since)
    // takes back every change the restore made.
    void serverRestoreFailingMidwayChangesNothing()
    {
        TestEnv env;
        openAs(env, "kilmore");
        const QString backup = env.path("Parish backup");
        Backup::run(env.session, backup, {});
        const int taken = countAsAdmin(env.dbPath, "SELECT MAX(DonationID) FROM Donations WHERE ParishID = 1");
        asAdmin(env.dbPath, {QString("DELETE FROM Donations WHERE DonationID = %1").arg(taken),
                             QString("UPDATE Donations SET DonationID = %1"
                                     " WHERE DonationID = (SELECT MIN(DonationID) FROM Donations WHERE ParishID = 2)").arg(taken)});
        const QStringList own = parishRows(env.dbPath, Fixture::Parish), other = parishRows(env.dbPath, Fixture::OtherParish);
        QStringList steps;
        const QString text = failureOf([&] { Restore::run(env.session, backup, [&](const QString &step) { steps << step; }); });
        QVERIFY2(steps.contains("Restoring donations"), qPrintable(steps.join(", ")));
        QVERIFY2(text.endsWith("\r\n\r\nNothing has been restored; the current data has not been changed."), qPrintable(text));
        QCOMPARE(parishRows(env.dbPath, Fixture::Parish), own);
        QCOMPARE(parishRows(env.dbPath, Fixture::OtherParish), other);
    }

    // Without the server's programs on this computer, the menu says who keeps the backups, before
    // a file is asked for, and nothing is recorded.
    void serverProgramsMissing()
    {
        TestEnv env;
        const QTemporaryDir nothing;
        const QByteArray path = qgetenv("PATH");
        const auto putBack = qScopeGuard([&] { qputenv("PATH", path); });
        qputenv("PATH", nothing.path().toLocal8Bit());
        TTBMainForm w(env.session);
        for (const auto &[action, program] : {std::pair{"Backup1", "pg_dump"}, std::pair{"Restore1", "pg_restore"}}) {
            env.messages.answer(Answer::Ok);
            trigger(w, action);
            QCOMPARE(env.messages.last().title, QString("Action not permitted"));
            const QString text = env.messages.last().text;
            QVERIFY2(text.contains(QString("own program %1, which is not installed on this computer").arg(program)), qPrintable(text));
            QVERIFY2(text.endsWith("The server's administrator keeps their backups."), qPrintable(text));
        }
        QVERIFY(env.files.requests().isEmpty());
        QCOMPARE(env.settings.backupDate(), QString());
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
