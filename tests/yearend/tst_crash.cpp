// Archive creation, backup and restore stopped at each of their steps in a child process (this
// binary run again with --child), or run under a file-size limit as on a full disk; then the
// checks of the next start. Also a second program on a locked file.
#include "OldYears.h"
#include "PgCluster.h"
#include "PlatformLimits.h"
#include "TestEngine.h"

#include "core/ExitSignals.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "data/DbError.h"
#include "data/SafeCopy.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"
#include "ui/Unattended.h"
#include "yearend/logic/ArchivePath.h"
#include "yearend/logic/Backup.h"
#include "yearend/logic/YearEnd.h"

#include <QDir>
#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {

// Nobody at the keyboard: every box is printed and confirmed, every re-use question declined.
class AutoMessages : public Messages {
public:
    Answer show(const QString &title, const QString &text, Buttons buttons, Default) override
    {
        std::printf("[%s] %s\n", qPrintable(title), qPrintable(QString(text).replace("\r\n", " ")));
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    void error(const QString &text) override { std::printf("[error] %s\n", qPrintable(text)); }
};

// One program's world on the files of a folder.
struct Program {
    explicit Program(const QString &dir) : settings(dir + "/settings"), data(settings)
    {
        session.CurrentParishID = Fixture::Parish;
        session.CurrentAccountPeriod = 2008;
    }
    SettingsStore settings;
    TTBDataMod data;
    AutoMessages messages;
    CancelledFileDialogs files;
    NoHelp help;
    Session session{data, settings, messages, files, help};
};

int runChild(const QStringList &args)
{
    const QString op = args.value(2), dir = args.value(3);
    const int stopAt = args.value(4).toInt();
    const qint64 limit = args.value(5).toLongLong();
    Program p(dir);
    // The program's own start-up, which must turn a write past the limit into a failed write.
    ExitSignals exitSignals;
    std::unique_ptr<FileSizeLimit> sizeLimit;
    if (op == "record") {
        // One more archive recorded in settings that may grow to limit bytes at most.
        sizeLimit = std::make_unique<FileSizeLimit>(limit);
        try {
            p.settings.addArchive(2015);
        } catch (const std::exception &e) {
            std::printf("[failed] %s\n", e.what());
            return 2;
        }
        return 0;
    }
    p.data.open();
    if (op == "hold") {
        std::printf("locked\n");
        std::fflush(stdout);
        std::getchar();
        return 0;
    }
    int steps = 0;
    // "archive-full": the disk fills once the copy is made, as the copy's years are removed.
    const bool fillsWhileStripping = op == "archive-full";
    const StepReport report = [&](const QString &step) {
        if (++steps == stopAt)
            killThisProcess();
        if (fillsWhileStripping && step == "Removing the later years from the archive")
            sizeLimit = std::make_unique<FileSizeLimit>(1);
    };
    if (limit > 0)
        sizeLimit = std::make_unique<FileSizeLimit>(limit);
    try {
        if (op.startsWith("archive"))
            YearEnd(p.session, report).CreateArchiveFile();
        else if (op == "backup")
            Backup::run(p.session, dir + "/Backup", report);
        else
            Restore::run(p.session, dir + "/Backup", report);
    } catch (const std::exception &e) {
        std::printf("[failed] %s\n", e.what());
        return 2;
    }
    std::printf("steps %d\n", steps);
    return 0;
}

struct Child {
    bool killed;
    int exitCode;
    QString output;
};

Child run(const QString &op, const QString &dir, int stopAt, qint64 limit = 0)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {"--child", op, dir, QString::number(stopAt), QString::number(limit)});
    child.waitForFinished(60000);
    return {child.exitStatus() == QProcess::CrashExit, child.exitCode(), QString::fromUtf8(child.readAll())};
}

// The current file; on the test server the database the settings name.
QString current(const QTemporaryDir &dir)
{
    if (TestEngine::onServer())
        return SettingsStore(dir.filePath("settings")).serverAddress().value_or(ServerAddress{}).database;
    return dir.filePath("Parish.mdb");
}
QString backup(const QTemporaryDir &dir) { return dir.filePath("Backup"); }

// The current file, the settings that name it, and for restores a backup of other data; gives
// what the books hold once that backup is restored whole.
QByteArray prepare(const QTemporaryDir &dir, const QString &op)
{
    SettingsStore settings(dir.filePath("settings"));
    settings.writeInstallationDefaults(Fixture::Parish);
    settings.createKey(SettingsStore::DataSourceKey);
    if (TestEngine::onServer()) {
        const QString books = OldYears::build({});
        settings.setServerAddress(PgCluster::shared().address(books));
        if (op != "restore")
            return {};
        // The backup holds the books as they are now; then one of the parish's donations goes.
        {
            Program p(dir.path());
            p.data.open();
            Backup::run(p.session, backup(dir), {});
        }
        const QByteArray atBackup = OldYears::state(books);
        OldYears::Books admin(books, false);
        Sql(admin.db(), "DELETE FROM Donations WHERE DonationID = (SELECT MIN(DonationID) FROM Donations WHERE ParishID = 1)")
            .exec();
        return atBackup;
    }
    if (op == "restore") {
        Fixture::build(current(dir));
        OldYears::build(backup(dir));
    } else {
        OldYears::build(current(dir));
    }
    settings.setDatabasePath(current(dir));
    return OldYears::bytes(backup(dir));
}

// The server's database of the books, gone once the test is done with it.
void dropServerBooks(const QTemporaryDir &dir)
{
    if (TestEngine::onServer())
        PgCluster::shared().dropDatabase(current(dir));
}

// Until the server has ended the session of a child that was killed, which takes its locks
// with it.
void waitForChildSessions(const QTemporaryDir &dir)
{
    if (!TestEngine::onServer())
        return;
    OldYears::Books books(current(dir));
    QTRY_VERIFY_WITH_TIMEOUT(Sql(books.db(), "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database()"
                                             " AND pid <> pg_backend_pid()")
                                     .scalar()
                                     .toInt() == 0,
                             20000);
}

// The server checks its own storage: only a file is checked here.
QString integrity(const QString &path) { return TestEngine::onServer() ? QString() : SideConnection(path, true).integrityProblem(); }

bool noPartsLeft(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList({"*.part", "*.part-journal"}, QDir::Files).isEmpty();
}

// The next start: it opens the current file (taking over the dead child's lock), finishes an
// interrupted archive, and then every file is sound, every year lies in exactly one of the
// current file and the recorded archives, and every recorded archive exists.
void checkArchiveStart(const QTemporaryDir &dir)
{
    Program p(dir.path());
    p.data.open();
    YearEnd(p.session).finishInterruptedArchive();
    QCOMPARE(integrity(current(dir)), QString());
    QList<QSet<int>> funds{OldYears::fundYears(current(dir))}, transactions{OldYears::transactionYears(current(dir))};
    for (int year : p.data.archives(Fixture::Parish)) {
        const QString archive = OldYears::archivePlace(current(dir), year);
        QVERIFY2(OldYears::exists(archive), qPrintable(archive));
        QCOMPARE(integrity(archive), QString());
        funds << OldYears::fundYears(archive);
        transactions << OldYears::transactionYears(archive);
    }
    for (const auto &[held, years] : {std::pair{funds, QList<int>{2005, 2006, 2007, 2008, 2009, 2025, 2026}},
                                      std::pair{transactions, QList<int>{2005, 2006, 2007, 2008, 2009, 2010}}})
        for (int y : years) {
            int files = 0;
            for (const QSet<int> &h : held)
                files += h.contains(y);
            QVERIFY2(files == 1, qPrintable(QString("year %1 is in %2 files").arg(y).arg(files)));
        }
}

// A backup of the server's books is the server's dump, not a copy of bytes: one that is there must
// read back whole as a backup of the open parish.
void checkBackupFile(Program &p, const QString &file, const QByteArray &original)
{
    if (TestEngine::onServer())
        QCOMPARE(Restore::problem(p.session, file), QString());
    else
        QCOMPARE(OldYears::bytes(file), original);
}

void checkBackupStart(const QTemporaryDir &dir, const QByteArray &original)
{
    Program p(dir.path());
    p.data.open();
    QCOMPARE(OldYears::state(current(dir)), original);
    if (QFile::exists(backup(dir)))
        checkBackupFile(p, backup(dir), original);
    if (!p.settings.backupFile().isEmpty())
        QVERIFY(QFile::exists(backup(dir)));
}

void checkRestoreStart(const QTemporaryDir &dir, const QByteArray &original, const QByteArray &restored)
{
    Program p(dir.path());
    p.data.open();
    const QByteArray now = OldYears::state(current(dir));
    QVERIFY(now == original || now == restored);
    QCOMPARE(integrity(current(dir)), QString());
    // On the server the current books are kept as a backup beside the one restored.
    const QString safety = Restore::safetyCopyName(TestEngine::onServer() ? backup(dir) : current(dir));
    if (QFile::exists(safety))
        checkBackupFile(p, safety, original);
    if (now == restored)
        QVERIFY(QFile::exists(safety));
}

} // namespace

class TestCrash : public QObject {
    Q_OBJECT

private slots:
    void killedAtEachStep_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("archive") << "archive";
        QTest::newRow("backup") << "backup";
        QTest::newRow("restore") << "restore";
    }

    void killedAtEachStep()
    {
        QFETCH(QString, op);
        for (int stop = 1;; ++stop) {
            QVERIFY2(stop < 40, "the operation never ran to its end");
            QTemporaryDir dir;
            const QByteArray restored = prepare(dir, op);
            const auto dropped = qScopeGuard([&] { dropServerBooks(dir); });
            const QByteArray original = OldYears::state(current(dir));
            const Child child = run(op, dir.path(), stop);
            QVERIFY2(child.killed || child.exitCode == 0, qPrintable(child.output));
            if (op == "archive" && child.killed) {
                // The next year end after the stop makes, or has made, the archive of 2006.
                checkArchiveStart(dir);
                waitForChildSessions(dir);
                const Child next = run(op, dir.path(), 0);
                QVERIFY2(next.exitCode == 0 && !next.output.contains("Action not permitted"), qPrintable(next.output));
                Program after(dir.path());
                after.data.open();
                QVERIFY2(after.data.archives(Fixture::Parish).contains(2006), qPrintable(next.output));
            }
            if (op == "archive")
                checkArchiveStart(dir);
            else if (op == "backup")
                checkBackupStart(dir, original);
            else
                checkRestoreStart(dir, original, restored);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("after a stop at step %1:\n%2").arg(stop).arg(child.output)));
            if (!child.killed) {
                // A server backup is the dump, its check and its renaming.
                QVERIFY2(stop > (TestEngine::onServer() && op == "backup" ? 2 : 3), qPrintable(child.output));
                qInfo("%s: stopped at each of %d steps", qPrintable(op), stop - 1);
                break;
            }
        }
    }

    // A full disk: the copy comes up short, the user is told which file and why, and nothing
    // is under the final name, nothing recorded, the current file as it was.
    void fullDisk_data() { killedAtEachStep_data(); }

    void fullDisk()
    {
        if (TestEngine::onServer())
            QSKIP("about the database file and the settings file, which the server does not write");
        if (!FileSizeLimit::Available)
            QSKIP(FileSizeLimit::Unavailable);
        QFETCH(QString, op);
        QTemporaryDir dir;
        prepare(dir, op);
        const QByteArray original = OldYears::bytes(current(dir));
        const Child child = run(op, dir.path(), 0, original.size() / 2);
        QVERIFY2(!child.killed, "the write past the file-size limit ended the program");
        QCOMPARE(child.exitCode, 2);
        // The file is named as the user knows it, never by the name the copy is written under.
        const QString shown = op == "archive" ? ArchivePath::of(current(dir), 2006)
                              : op == "backup" ? backup(dir)
                                               : Restore::safetyCopyName(current(dir));
        QVERIFY2(child.output.contains("\"" + shown + "\" could not be written: "), qPrintable(child.output));
        QVERIFY2(!child.output.contains(".part"), qPrintable(child.output));
        const QString outcome = op == "archive" ? "No archive has been made; the current data has not been changed."
                                : op == "backup" ? "No backup has been made; nothing under that name has been changed."
                                                 : "Nothing has been restored; the current data has not been changed.";
        QVERIFY2(child.output.contains(outcome), qPrintable(child.output));
        QCOMPARE(OldYears::bytes(current(dir)), original);
        QVERIFY(noPartsLeft(dir));
        SettingsStore settings(dir.filePath("settings"));
        QVERIFY(settings.archives().isEmpty());
        QCOMPARE(settings.backupFile(), QString());
        QVERIFY(!QFile::exists(ArchivePath::of(current(dir), 2006)));
        if (op == "backup")
            QVERIFY(!QFile::exists(backup(dir)));
        QVERIFY(!QFile::exists(Restore::safetyCopyName(current(dir))));
    }

    // The disk fills after the archive's copy is made, while its later years are removed: the
    // message names the archive as the user knows it, never the copy, and nothing is left.
    void diskFillsWhileTheArchiveIsStripped()
    {
        if (TestEngine::onServer())
            QSKIP("about the database file and the settings file, which the server does not write");
        if (!FileSizeLimit::Available)
            QSKIP(FileSizeLimit::Unavailable);
        QTemporaryDir dir;
        prepare(dir, "archive");
        const QByteArray original = OldYears::bytes(current(dir));
        const Child child = run("archive-full", dir.path(), 0);
        QCOMPARE(child.exitCode, 2);
        QVERIFY2(child.output.contains(QString("The archive \"%1\" could not be written: the disk is full, or takes "
                                               "no larger file.")
                                           .arg(ArchivePath::of(current(dir), 2006))),
                 qPrintable(child.output));
        QVERIFY2(child.output.contains("No archive has been made; the current data has not been changed."),
                 qPrintable(child.output));
        QVERIFY2(!child.output.contains(".part"), qPrintable(child.output));
        QCOMPARE(OldYears::bytes(current(dir)), original);
        QVERIFY(noPartsLeft(dir));
        QVERIFY(!QFile::exists(ArchivePath::of(current(dir), 2006)));
        QVERIFY(SettingsStore(dir.filePath("settings")).archives().isEmpty());
    }

    // Recording an archive is one write of the settings: a write that fails part way (here the
    // file may not grow to its new size) leaves the settings as they were, never a count that
    // names a missing entry nor an entry without its count.
    void recordingAnArchiveIsOneWrite()
    {
        if (TestEngine::onServer())
            QSKIP("about the database file and the settings file, which the server does not write");
        if (!FileSizeLimit::Available)
            QSKIP(FileSizeLimit::Unavailable);
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath("settings"));
        settings.writeInstallationDefaults(Fixture::Parish);
        // From 9 archives to 10, so that the count grows by a digit as the entry is added.
        for (int year = 2006; year <= 2014; ++year)
            settings.addArchive(year);
        const QString file = dir.filePath("settings/Software/Quillmont/Tithebook.ini");
        const QByteArray before = OldYears::bytes(file);
        QVERIFY(!before.isEmpty());
        QTemporaryDir whole;
        QVERIFY(QDir().mkpath(whole.filePath("settings/Software/Quillmont")));
        QVERIFY(QFile::copy(file, whole.filePath("settings/Software/Quillmont/Tithebook.ini")));
        QCOMPARE(run("record", whole.path(), 0, 1 << 20).exitCode, 0);
        const qint64 after = QFileInfo(whole.filePath("settings/Software/Quillmont/Tithebook.ini")).size();
        QVERIFY(after > before.size());
        for (qint64 limit = before.size(); limit < after; ++limit) {
            const Child child = run("record", dir.path(), 0, limit);
            const QString at = QString("limit %1: %2").arg(limit).arg(child.output);
            if (child.exitCode == 0) {
                // Only the last line's end was cut: the file reads whole.
                QVERIFY2(settings.archives().size() == 10, qPrintable(at));
                QFile f(file);
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write(before) == before.size());
                continue;
            }
            QVERIFY2(child.exitCode == 2, qPrintable(at));
            QVERIFY2(OldYears::bytes(file) == before, qPrintable("the settings changed at " + at));
        }
        QCOMPARE(settings.archives().size(), 9);
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{"Tithebook.ini"});
    }

    // A second program on the file is told who holds it; once that program is gone, its lock
    // is taken over.
    void lockedFile()
    {
        if (TestEngine::onServer())
            QSKIP("about the database file and the settings file, which the server does not write");
        QTemporaryDir dir;
        prepare(dir, "backup");
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {"--child", "hold", dir.path(), "0", "0"});
        QVERIFY(holder.waitForReadyRead(20000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));
        {
            Program second(dir.path());
            try {
                second.data.open();
                QFAIL("the locked file was opened");
            } catch (const DbError &e) {
                QCOMPARE(QString::fromUtf8(e.what()),
                         QString("The database file \"%1\" cannot be opened: it is in use by another copy of Tithebook "
                                 "on the computer \"%2\" (process %3).")
                             .arg(QDir::toNativeSeparators(current(dir)), QSysInfo::machineHostName())
                             .arg(holder.processId()));
            }
            QVERIFY(!second.data.isOpen());
        }
        holder.kill();
        QVERIFY(holder.waitForFinished(20000));
        Program next(dir.path());
        next.data.open();
        QVERIFY(next.data.isOpen());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(app.arguments());
    TestCrash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash.moc"
