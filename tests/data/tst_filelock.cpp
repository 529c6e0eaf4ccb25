// One program per database file: a second program (this binary run again with --hold) holds the
// file; a lock that names no live process is taken over; a link to the file meets its lock.
#include "Fixture.h"

#include "data/DbError.h"
#include "data/FileLock.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// The settings of a program that works on file, in their own folder.
QString settingsFor(const QTemporaryDir &dir, const QString &name, const QString &file)
{
    const QString folder = dir.filePath(name);
    SettingsStore settings(folder);
    settings.writeInstallationDefaults(Fixture::Parish);
    settings.createKey(SettingsStore::DataSourceKey);
    settings.setDatabasePath(file);
    return folder;
}

int hold(const QString &settingsFolder)
{
    SettingsStore settings(settingsFolder);
    TTBDataMod data(settings);
    data.open();
    std::printf("locked\n");
    std::fflush(stdout);
    std::getchar();
    return 0;
}

// A second program holding the file until it is killed.
std::unique_ptr<QProcess> holder(const QString &settingsFolder)
{
    auto p = std::make_unique<QProcess>();
    p->start(QCoreApplication::applicationFilePath(), {"--hold", settingsFolder});
    if (!p->waitForReadyRead(20000) || p->readLine().trimmed() != "locked")
        return nullptr;
    return p;
}

// What opening through these settings says; empty when the file opened.
QString opening(const QString &settingsFolder)
{
    SettingsStore settings(settingsFolder);
    TTBDataMod data(settings, "opening");
    try {
        data.open();
    } catch (const DbError &e) {
        return QString::fromUtf8(e.what());
    }
    return data.isOpen() ? QString() : QStringLiteral("not open");
}

QString inUse(const QString &reached, qint64 pid)
{
    return QString("The database file \"%1\" cannot be opened: it is in use by another copy of Tithebook on the "
                   "computer \"%2\" (process %3).")
        .arg(QDir::toNativeSeparators(reached), QSysInfo::machineHostName())
        .arg(pid);
}

} // namespace

class TestFileLock : public QObject {
    Q_OBJECT

private slots:
    // What a power cut right after taking the lock leaves, or a lock whose program is gone:
    // it names no live process, so the next start takes it over.
    void staleLockTakenOver_data()
    {
        QTest::addColumn<QString>("left");
        QTest::newRow("empty lock file") << "empty";
        QTest::newRow("garbage in the lock file") << "garbage";
        QTest::newRow("lock of a killed program") << "killed";
    }

    void staleLockTakenOver()
    {
        QFETCH(QString, left);
        QTemporaryDir dir;
        const QString file = dir.filePath("Parish.mdb");
        Fixture::build(file);
        const QString settings = settingsFor(dir, "settings", file);
        const QString lock = file + ".lock";
        if (left == "killed") {
            std::unique_ptr<QProcess> p = holder(settings);
            QVERIFY(p);
            p->kill();
            QVERIFY(p->waitForFinished(20000));
        } else {
            QFile f(lock);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (left == "garbage")
                f.write(QByteArray("\xff\xfe\x00\x01not a lock\n\n\x7f", 17));
        }
        QVERIFY(QFile::exists(lock));
        QCOMPARE(opening(settings), QString());
        // Taken over: the lock now names this program, and holds off the next.
        SettingsStore s(settings);
        TTBDataMod first(s);
        first.open();
        QLockFile probe(lock);
        qint64 pid = 0;
        QString host, app;
        QVERIFY(probe.getLockInfo(&pid, &host, &app));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        std::unique_ptr<QProcess> second = std::make_unique<QProcess>();
        second->start(QCoreApplication::applicationFilePath(), {"--hold", settings});
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitCode(), 3);
    }

    // Another name for the file, a symbolic or a hard link, meets the lock of the file itself;
    // once the holder is gone the file opens by either name.
    void linkMeetsTheLock_data()
    {
        QTest::addColumn<bool>("symbolic");
        QTest::addColumn<bool>("holderByLink");
        QTest::newRow("symbolic link") << true << false;
        QTest::newRow("held through a symbolic link") << true << true;
        QTest::newRow("hard link") << false << false;
        QTest::newRow("held through a hard link") << false << true;
    }

    void linkMeetsTheLock()
    {
        QFETCH(bool, symbolic);
        QFETCH(bool, holderByLink);
#ifdef Q_OS_WIN
        QSKIP("on Windows the lock is the one beside the name the file was opened by; another name for the same "
              "file is not seen");
#endif
        QTemporaryDir dir;
        const QString file = dir.filePath("Parish.mdb");
        Fixture::build(file);
        QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));
        const QString link = dir.filePath("elsewhere/Books.mdb");
        if (symbolic)
            QVERIFY(QFile::link(file, link));
        else
            std::filesystem::create_hard_link(file.toStdWString(), link.toStdWString());
        const QString held = holderByLink ? link : file;
        const QString reached = holderByLink ? file : link;
        std::unique_ptr<QProcess> p = holder(settingsFor(dir, "first", held));
        QVERIFY(p);
        const QString reachedSettings = settingsFor(dir, "second", reached);
        QCOMPARE(opening(reachedSettings), inUse(reached, p->processId()));
        {
            SettingsStore s(reachedSettings);
            TTBDataMod probe(s, "probe");
            QVERIFY(probe.inUseBy(reached).startsWith("it is in use by another copy of Tithebook"));
        }
        p->kill();
        QVERIFY(p->waitForFinished(20000));
        QCOMPARE(opening(reachedSettings), QString());
        QCOMPARE(opening(settingsFor(dir, "third", held)), QString());
    }

    // A lock left by a copy on another computer cannot be told stale from here: the message
    // names its lock file, to be removed once that copy is known to be gone.
    void lockOfAnotherComputer()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Parish.mdb");
        Fixture::build(file);
        QFile f(file + ".lock");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("4242\ntithebook\nparish-office-pc\n");
        f.close();
        SettingsStore settings(settingsFor(dir, "settings", file));
        TTBDataMod data(settings);
        QVERIFY_THROWS_EXCEPTION(DbError, data.open());
        QVERIFY(data.heldElsewhere());
        const QString said = data.changeRefusal();
        QVERIFY2(said.contains("in use by another copy of Tithebook on the computer \"parish-office-pc\" (process "
                               "4242)"),
                 qPrintable(said));
        QVERIFY2(said.endsWith(QString("If Tithebook no longer runs on the computer \"parish-office-pc\", remove the "
                                       "lock file \"%1\" first.")
                                   .arg(QDir::toNativeSeparators(file + ".lock"))),
                 qPrintable(said));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--hold") == 0) {
        try {
            return hold(app.arguments().at(2));
        } catch (const DbError &) {
            return 3;
        }
    }
    TestFileLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filelock.moc"
