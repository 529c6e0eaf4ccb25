// The program's exit step, reached from File / Exit, Ctrl+Q, the close box, and a signal to end
// sent to a real program process (this binary run again with --child).
#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "app/TBMainForm.h"
#include "core/ExitSignals.h"
#include "data/Sql.h"
#include "ui/Unattended.h"
#include "ui/WidgetMessages.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <sys/types.h>
#endif

namespace {

const QString TypedRegion = QStringLiteral("Bóthar na Trá");

[[maybe_unused]] QStringList regions(TTBDataMod &data)
{
    Sql q(data.db(), "SELECT RegionName FROM ParishSubregion WHERE ParishID = :p ORDER BY RegionID");
    q.bind(":p", Fixture::Parish).exec();
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// Types into the first region's cell and leaves the cell open: the edit is pending.
void typeIntoOpenRegionCell()
{
    QWidget *screen = QApplication::activeModalWidget();
    auto *grid = screen ? screen->findChild<QTableView *>("DBGrid1") : nullptr;
    if (!grid) {
        std::printf("no regions editor\n");
        std::fflush(stdout);
        return;
    }
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget *editor = grid->indexWidget(grid->currentIndex());
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    for (const QChar c : TypedRegion)
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    std::printf("ready\n");
    std::fflush(stdout);
}

// The program as its start-up builds it, on the files of a folder, with the regions editor open
// and a region's new name typed but not yet stored, and the help level changed (written at exit).
int runChild(int argc, char **argv, const QString &dir)
{
    int status = 0;
    {
        QApplication app(argc, argv);
        ExitSignals exitSignals;
        SettingsStore settings(dir + "/settings");
        TTBDataMod data(settings);
        WidgetMessages messages;
        CancelledFileDialogs files;
        NoHelp help;
        Session session(data, settings, messages, files, help);
        TTBMainForm mainForm(session);
        QObject::connect(&exitSignals, &ExitSignals::exitRequested, &mainForm, &TTBMainForm::closeForExit);
        mainForm.show();
        QTimer::singleShot(0, &mainForm, [&mainForm] {
            mainForm.findChild<QAction *>("Verbose1")->trigger();
            QTimer::singleShot(0, &typeIntoOpenRegionCell);
            mainForm.findChild<QAction *>("ParishRegions1")->trigger();
        });
        status = app.exec();
    }
    ExitSignals::endAsAsked();
    return status;
}

} // namespace

class TestExit : public QObject {
    Q_OBJECT
private slots:
    // File ends with Exit; it and Ctrl+Q close the main window, as its close box does.
    void exitClosesTheMainWindow_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("File / Exit") << false;
        QTest::newRow("Ctrl+Q") << true;
    }

    void exitClosesTheMainWindow()
    {
        QFETCH(bool, byKey);
        TestEnv env;
        TTBMainForm w(env.session);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QMenu *file = child<QMenu>(w, "FileMenu");
        QAction *exit = file->actions().constLast();
        QCOMPARE(exit->objectName(), QString("Exit1"));
        QCOMPARE(exit->text(), QString("E&xit"));
        QCOMPARE(exit->shortcut(), QKeySequence("Ctrl+Q"));
        if (byKey)
            QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        else
            exit->trigger();
        QVERIFY(!w.isVisible());
    }

#ifdef Q_OS_UNIX
    // A signal to end, sent to a real program: the program ends through its exit step. The open
    // screen settles its pending edit as on close, the help level is written, and the lock beside
    // the database file is gone; the process then ends as the signal asked.
    void signalEndsThroughTheExitStep_data()
    {
        QTest::addColumn<int>("signal");
#ifdef Q_OS_WIN
        QTest::newRow("none on Windows") << 0;
#else
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
#endif
    }

    void signalEndsThroughTheExitStep()
    {
#ifdef Q_OS_WIN
        QSKIP("a Windows desktop program is sent no signal to end; the end of a session reaches it as a message "
              "of the window system");
#else
        QFETCH(int, signal);
        QTemporaryDir dir;
        const QString file = dir.filePath("Parish.mdb");
        Fixture::build(file);
        {
            SettingsStore settings(dir.filePath("settings"));
            settings.writeInstallationDefaults(Fixture::Parish, Session::Basic);
            settings.createKey(SettingsStore::DataSourceKey);
            settings.setDatabasePath(file);
        }

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(QCoreApplication::applicationFilePath(), {"--child", dir.path()});
        QVERIFY(program.waitForStarted());
        QByteArray said;
        while (!said.contains('\n') && program.waitForReadyRead(30000))
            said += program.readAllStandardOutput();
        QCOMPARE(said.trimmed(), QByteArray("ready"));
        QVERIFY(QFile::exists(file + ".lock"));

        ::kill(pid_t(program.processId()), signal);
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        QCOMPARE(program.exitCode(), signal);
        QVERIFY2(!QFile::exists(file + ".lock"), "the lock is left behind");

        SettingsStore settings(dir.filePath("settings"));
        TTBDataMod data(settings);
        data.open();
        QCOMPARE(regions(data).value(0), TypedRegion);
        QCOMPARE(settings.helpLevel(), int(Session::Verbose));
#endif
    }
#endif
};

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    TestExit test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_exit.moc"
