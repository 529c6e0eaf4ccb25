// The data module alone knows which file is open and answers whether a change may be stored;
// every write of its connection is held to that answer, and the session's names are views of it.
#include "TestEnv.h"
#include "ReadOnlyPath.h"

#include "data/DbError.h"
#include "data/Sql.h"
#include "yearend/logic/ArchivePath.h"
#include "yearend/logic/ArchiveView.h"
#include "yearend/logic/Backup.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QTest>

#include <memory>

namespace {

void renameRegion(TTBDataMod &data) { Sql(data.db(), "UPDATE Parishes SET ParishName = 'Renamed'").exec(); }

// The words a change is refused with, or empty when it was stored.
QString refusalOfAChange(TTBDataMod &data)
{
    try {
        renameRegion(data);
    } catch (const DbError &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Waits for the check at start to give its verdict.
bool checked(TTBDataMod &data)
{
    QObject receiver;
    bool done = false;
    data.checkInBackground(&receiver, [&] { done = true; });
    return QTest::qWaitFor([&] { return done; }, 30000);
}

} // namespace

class TestOpenFile : public QObject {
    Q_OBJECT

private slots:
    // Each situation the program can be in, asked of the one place; a change to the file meets
    // exactly that answer.
    void oneAnswer_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("refusal"); // empty: the change is stored; "%1": the file's path
        QTest::addColumn<bool>("readOnly");

        QTest::newRow("current file") << "current" << "" << false;
        QTest::newRow("archive") << "archive" << "The archive of 2006 can be viewed but not changed." << true;
        QTest::newRow("opened read-only") << "opened read-only" << "The database file \"%1\" is read-only" << true;
        QTest::newRow("read-only file") << "read-only file" << "The database file \"%1\" is read-only" << true;
        QTest::newRow("read-only folder") << "read-only folder" << "The folder of the database file \"%1\"" << true;
        QTest::newRow("being checked") << "checking" << "The database file \"%1\" is still being checked" << false;
        QTest::newRow("checked and sound") << "sound" << "" << false;
        QTest::newRow("checked and damaged") << "damaged"
                                             << "The database file \"%1\" cannot be used safely: it is damaged."
                                             << true;
    }

    void oneAnswer()
    {
        QFETCH(QString, situation);
        QFETCH(QString, refusal);
        QFETCH(bool, readOnly);
        TestEnv env;
        std::unique_ptr<ReadOnlyPath> locked;
        QString file = env.dbPath;
        if (situation == "archive") {
            file = ArchivePath::of(env.dbPath, 2006);
            QVERIFY(QFile::copy(env.dbPath, file));
            env.settings.addArchive(2006);
            ArchiveView::useArchive(env.session, 2006);
        } else if (situation == "opened read-only") {
            env.data.openFile(env.dbPath, true);
        } else if (situation.startsWith("read-only")) {
            env.data.close();
            locked = std::make_unique<ReadOnlyPath>(situation == "read-only file" ? env.dbPath : env.dir.path());
            if (!locked->made())
                QSKIP("this machine lets the test write to a read-only file");
            env.data.open();
        } else if (situation != "current") {
            env.data.close();
            if (situation == "damaged")
                Fixture::damage(env.dbPath, "Parishes");
            env.data.holdChangesUntilChecked();
            env.data.open();
            if (situation != "checking")
                QVERIFY(checked(env.data));
        }
        if (refusal.isEmpty())
            QCOMPARE(env.data.changeRefusal(), QString());
        else
            QVERIFY2(env.data.changeRefusal().startsWith(refusal.contains("%1") ? refusal.arg(QDir::toNativeSeparators(file)) : refusal),
                     qPrintable(env.data.changeRefusal()));
        QCOMPARE(env.data.mayStore(), refusal.isEmpty());
        QCOMPARE(env.data.isReadOnly(), readOnly);
        QCOMPARE(refusalOfAChange(env.data), env.data.changeRefusal());
        // The names the program's parts use are views of the same value.
        QCOMPARE(env.session.ArchiveInUse(), situation == "archive");
        QCOMPARE(env.session.ArchiveYearInUse(), QString(situation == "archive" ? "2006" : ""));
        QCOMPARE(env.session.SavedDatabasePath(), env.dbPath);
        QCOMPARE(env.data.fileName(), file);
        if (situation == "damaged")
            QVERIFY(env.data.changeRefusal().contains("Restore your last backup under File / Restore..."));
    }

    // A copy refused because another holds the file opens nothing, and nothing in it may read,
    // copy or replace the file: the copy steps are refused before they touch it.
    void refusedCopy()
    {
        TestEnv first;
        SettingsStore settings(first.path("other-settings"));
        settings.createKey(SettingsStore::DataSourceKey);
        settings.setDatabasePath(first.dbPath);
        TTBDataMod second(settings, "second-copy");
        QVERIFY_THROWS_EXCEPTION(DbError, second.open());
        QVERIFY(!second.isOpen());
        QVERIFY(second.heldElsewhere());
        QVERIFY(!second.mayStore());
        const QString said = second.changeRefusal();
        QVERIFY2(said.startsWith(QString("The database file \"%1\" cannot be opened: it is in use by another copy of "
                                         "Tithebook on the computer \"%2\" (process %3).")
                                     .arg(QDir::toNativeSeparators(first.dbPath), QSysInfo::machineHostName())
                                     .arg(QCoreApplication::applicationPid())),
                 qPrintable(said));
        QVERIFY2(said.endsWith("Close the other copy of Tithebook, then start Tithebook again."), qPrintable(said));
        // A lock on this computer is never stale while its process lives: no lock file to remove.
        QVERIFY(!said.contains(".lock"));
        bool ran = false;
        try {
            second.whileClosed({}, [&] { ran = true; });
            QFAIL("the file was handed over for copying");
        } catch (const DbError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), said);
            QCOMPARE(e.kind(), DbError::Kind::Locked);
        }
        QVERIFY(!ran);
        QVERIFY(first.data.mayStore());
        renameRegion(first.data);
    }

    // A program that ends while its file is being checked stops the check and hears nothing of it.
    void endingDuringTheCheck()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        const QString file = env.path("Parish.mdb");
        Fixture::build(file);
        env.pointDataSourceAt(file);
        QObject receiver;
        bool told = false;
        {
            TTBDataMod data(env.settings, "ending");
            data.holdChangesUntilChecked();
            data.open();
            data.checkInBackground(&receiver, [&] { told = true; });
        }
        QTest::qWait(50);
        QVERIFY(!told);
        TTBDataMod next(env.settings, "next");
        next.open();
        QVERIFY(next.mayStore());
    }

    // The verdict of the check belongs to the file it was given for: a restore puts a checked
    // backup in its place, which takes changes again.
    void restoreMendsADamagedFile()
    {
        TestEnv env;
        const QString backup = env.path("Backup.mdb");
        QVERIFY(QFile::copy(env.dbPath, backup));
        env.data.close();
        Fixture::damage(env.dbPath, "Donations");
        env.data.holdChangesUntilChecked();
        env.data.open();
        QVERIFY(checked(env.data));
        QCOMPARE(env.data.openedFile().hold, OpenFile::Hold::Damaged);
        // Reopening the same file keeps it held.
        env.data.close();
        env.data.reopen();
        QVERIFY(!env.data.mayStore());
        Restore::run(env.session, backup, {});
        QVERIFY2(env.data.mayStore(), qPrintable(env.data.changeRefusal()));
        renameRegion(env.data);
    }
};

QTEST_MAIN(TestOpenFile)
#include "tst_openfile.moc"
