// A second copy of the program started on the same settings while the program itself (a real
// process) works on the file: it is refused, and nothing in it touches the file in use.
#include "Fixture.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedMessages.h"
#include "Widgets.h"

#include "app/TBMainForm.h"
#include "core/Session.h"
#include "data/DbError.h"
#include "data/SideConnection.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"
#include "yearend/logic/Backup.h"
#include "yearend/logic/YearEnd.h"

#include <QDir>
#include <QAction>
#include <QFile>
#include <QLockFile>
#include <QMenu>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using Answer = Messages::Answer;

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program, started on the settings in folder, once its lock names it.
bool started(QProcess &program, const QString &folder, const QString &file)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TITHEBOOK_CONFIG_DIR", folder);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(TITHEBOOK_PROGRAM, {});
    if (!program.waitForStarted(20000))
        return false;
    return QTest::qWaitFor(
        [&] {
            QLockFile lock(file + ".lock");
            qint64 pid = 0;
            QString host, app;
            return lock.getLockInfo(&pid, &host, &app) && pid == program.processId();
        },
        30000);
}

} // namespace

class TestSecondCopy : public QObject {
    Q_OBJECT

private slots:
    void refusedCopyTouchesNothing()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("Parish.mdb");
        Fixture::build(file);
        const QString folder = dir.filePath("settings");
        {
            SettingsStore settings(folder);
            settings.writeInstallationDefaults(Fixture::Parish);
            settings.createKey(SettingsStore::DataSourceKey);
            settings.setDatabasePath(file);
        }
        QProcess first;
        QVERIFY(started(first, folder, file));
        const QByteArray before = bytes(file);

        SettingsStore settings(folder);
        TTBDataMod data(settings);
        ScriptedMessages messages;
        ScriptedFileDialogs files;
        RecordingHelp help;
        Session second(data, settings, messages, files, help);
        messages.answer(Answer::Ok);
        {
            TTBMainForm w(second);
            QVERIFY(!data.isOpen());
            QCOMPARE(messages.shown().size(), qsizetype(1));
            QCOMPARE(messages.last().title, QString("Database file in use"));
            const QString said = messages.last().text;
            QVERIFY2(said.startsWith(QString("The database file \"%1\" cannot be opened: it is in use by another copy of "
                                             "Tithebook on the computer \"%2\" (process %3).")
                                         .arg(QDir::toNativeSeparators(file), QSysInfo::machineHostName())
                                         .arg(first.processId())),
                     qPrintable(said));
            QVERIFY2(said.endsWith("Close the other copy of Tithebook, then start Tithebook again."), qPrintable(said));
            QVERIFY(!said.contains("setup"));
            QCOMPARE(said, data.changeRefusal());

            // Every file and work item is off; leaving and Help stay on.
            for (QAction *item : child<QMenu>(w, "FileMenu")->actions())
                if (!item->isSeparator() && item->text() != "E&xit")
                    QVERIFY2(!item->isEnabled(), qPrintable(item->text()));
            for (const char *menu : {"EditMenu", "ViewMenu", "TransactionsMenu"})
                QVERIFY2(!child<QMenu>(w, menu)->menuAction()->isEnabled(), menu);
            QVERIFY(!child<QToolButton>(w, "EnvFrBtn")->isEnabled());
            QVERIFY(!child<QToolButton>(w, "PrtFrBtn")->isEnabled());
            QVERIFY(child<QMenu>(w, "HelpMenu")->menuAction()->isEnabled());
            for (const char *item : {"Exit1", "Help2", "QuestionsAnswers1", "Supportdetails1", "Minimal1"})
                QVERIFY2(child<QAction>(w, item)->isEnabled(), item);
        }

        // The steps behind the menus refuse as well, before they read, copy or replace the file.
        const QString backup = dir.filePath("Backup.mdb");
        QVERIFY_THROWS_EXCEPTION(DbError, Backup::run(second, backup, {}));
        QVERIFY(!QFile::exists(backup));
        const QString other = dir.filePath("Other.mdb");
        Fixture::build(other);
        try {
            Restore::run(second, other, {});
            QFAIL("the file in use was replaced");
        } catch (const DbError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), data.changeRefusal());
        }
        QVERIFY(!QFile::exists(Restore::safetyCopyName(file)));
        second.CurrentAccountPeriod = Fixture::Year + 2;
        messages.answer(Answer::Ok);
        QVERIFY(!YearEnd(second).CreateArchiveFile());
        QCOMPARE(messages.last().title, QString("Action not permitted"));
        QCOMPARE(messages.last().text, data.changeRefusal());
        QVERIFY(settings.archives().isEmpty());
        QCOMPARE(QDir(dir.path()).entryList({"Parish?*.mdb*"}, QDir::Files), QStringList());

        QCOMPARE(bytes(file), before);
#ifdef Q_OS_WIN
        // Windows asks a program to end through its windows, and an offscreen one has none: it is
        // ended at once, which the file must come through as well.
        first.kill();
#else
        first.terminate();
#endif
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(SideConnection(file, true).integrityProblem(), QString());
    }
};

QTEST_MAIN(TestSecondCopy)
#include "tst_secondcopy.moc"
