// The first-start window: each of its three ways to a database file does what tithebook-setup does,
// and from the main window it leads on to File / Configure and the parish.
#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "app/TBConfig.h"
#include "app/TBFirstStart.h"
#include "app/TBMainForm.h"
#include "install/InitialRows.h"
#include "install/Installation.h"
#include "data/ParishStore.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <QDir>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

void click(QWidget &screen, const char *name) { QTest::mouseClick(child<QAbstractButton>(screen, name), Qt::LeftButton); }

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

int count(const QString &file, const QString &table)
{
    SettingsStore settings(QFileInfo(file).absolutePath() + "/probe-settings");
    TTBDataMod data(settings, "probe");
    data.openFile(file, true);
    Sql q(data.db(), "SELECT COUNT(*) FROM " + table);
    q.exec();
    q.next();
    return q.value(0).toInt();
}

// Runs once the modal window of that class is up: long work (the demo's data) may keep another
// window in front for a while. A window that never comes fails the test, and whatever is up then
// is closed so the test does not hang.
template <typename Window>
void onModal(std::function<void(Window &)> act, int triesLeft = 3000)
{
    QTimer::singleShot(triesLeft == 3000 ? 0 : 10, [act, triesLeft] {
        if (auto *window = qobject_cast<Window *>(QApplication::activeModalWidget())) {
            act(*window);
            return;
        }
        if (triesLeft > 0)
            return onModal<Window>(act, triesLeft - 1);
        if (QWidget *other = QApplication::activeModalWidget())
            other->close();
        QFAIL("the window expected did not come");
    });
}

// A world without an installation whose documents folder is a temporary one: the window's
// dialogs start there and the demo goes there, never into the user's own. Windows takes the
// folder from the user's profile, which a test cannot move: there the demo is not made, and the
// dialogs start in the user's own folder.
constexpr bool DocumentsMove =
#ifdef Q_OS_WIN
    false;
#else
    true;
#endif
constexpr const char *DocumentsStay = "Windows takes the Documents folder from the user's profile; the demo would go into the user's own";

struct FirstStart {
    FirstStart() : env(TestEnv::Start::EmptySettings), home(qgetenv("HOME"))
    {
        qputenv("HOME", env.dir.path().toUtf8());
    }
    ~FirstStart() { qputenv("HOME", home); }
    QString documents(const QString &name) const { return env.path("Documents/" + name); }

    TestEnv env;
    QByteArray home;
};

} // namespace

class TestFirstStart : public QObject {
    Q_OBJECT
private slots:
    void eachChoiceInstalls_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("parishes");
        QTest::addColumn<int>("parishId");
        QTest::newRow("a new database, the sample parishes") << "new" << int(InitialRows::sampleDiocese().size()) << 255;
        QTest::newRow("a new database, parishes from a CSV file") << "csv" << 2 << 255;
        QTest::newRow("an existing database file") << "existing" << 3 << 255;
        QTest::newRow("the demo parish") << "demo" << int(InitialRows::sampleDiocese().size())
                                         << InitialRows::sampleDiocese().first().parishId;
    }

    void eachChoiceInstalls()
    {
        QFETCH(QString, choice);
        QFETCH(int, parishes);
        QFETCH(int, parishId);
        if (choice == "demo" && !DocumentsMove)
            QSKIP(DocumentsStay);
        FirstStart w;
        TestEnv &env = w.env;
        TTBFirstStart window(env.session);
        window.show();
        QString file = w.documents("Parish.mdb");
        QByteArray before;
        if (choice == "csv") {
            const QString csv = env.path("diocese.csv");
            writeFile(csv, "ParishID,ParishName\n7,St. Fiachra's Clonmel\n9,Holy Cross Tramore\n");
            click(window, "CsvParishesRadio");
            env.files.answer(csv);
            click(window, "CsvBrowseBtn");
            QCOMPARE(child<QLineEdit>(window, "CsvFileEdit")->text(), QDir::toNativeSeparators(csv));
        }
        if (choice == "existing") {
            file = env.path("Kilmore from the old computer.mdb");
            Fixture::build(file);
            before = bytes(file);
        }
        if (choice != "demo")
            env.files.answer(file);
        env.messages.answer(Messages::Answer::Ok);
        click(window, choice == "existing" ? "ExistingDbBtn" : choice == "demo" ? "DemoBtn" : "NewDbBtn");

        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(!window.isVisible());
        QCOMPARE(env.messages.last().title, QString("Database file ready"));
        QVERIFY2(env.messages.last().text.contains("\"" + QDir::toNativeSeparators(file) + "\""), qPrintable(env.messages.last().text));
        if (choice != "demo")
            QCOMPARE(env.files.requests().constLast().initialName,
                     DocumentsMove ? w.documents("Parish.mdb") : Installation::defaultDatabasePath());
        QVERIFY(env.settings.dataSourceExists());
        QCOMPARE(env.settings.databasePath(), QDir::toNativeSeparators(file));
        QCOMPARE(env.settings.parishId(), parishId);
        QCOMPARE(env.settings.archives(), QList<int>());
        QVERIFY(TTBDataMod::checkDatabaseFile(file).isEmpty());
        QCOMPARE(count(file, "Parishes"), parishes);
        if (choice == "existing")
            QCOMPARE(bytes(file), before);
        if (choice == "demo")
            QVERIFY(count(file, "Donations") > 0);
    }

    // A refusal says why in the window, which stays open to try again; nothing is installed and
    // no file is made or changed.
    void refusalsLeaveNothingInstalled_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("said");
        QTest::newRow("a CSV line that is not a parish") << "bad csv" << "The parish list \"%1\", line 2:";
        QTest::newRow("a new database over a file already there")
            << "new over" << "The file \"%1\" already exists, and is kept as it is.";
        QTest::newRow("the demo over a file already there")
            << "demo over" << "The file \"%1\" already exists, and is kept as it is.";
        QTest::newRow("an existing file that is not a database")
            << "not a database" << "The file \"%1\" cannot be used as the database file: it is not a database. Nothing was installed.";
        QTest::newRow("the save dialog cancelled") << "cancel new" << "";
        QTest::newRow("the open dialog cancelled") << "cancel existing" << "";
    }

    void refusalsLeaveNothingInstalled()
    {
        QFETCH(QString, choice);
        QFETCH(QString, said);
        if (choice == "demo over" && !DocumentsMove)
            QSKIP(DocumentsStay);
        FirstStart w;
        TestEnv &env = w.env;
        TTBFirstStart window(env.session);
        window.show();
        const QString file = w.documents("Parish.mdb");
        QDir().mkpath(QFileInfo(file).absolutePath());
        QString shown = file;
        const char *button = "NewDbBtn";
        if (choice == "bad csv") {
            shown = env.path("diocese.csv");
            writeFile(shown, "7,St. Fiachra's Clonmel\nnine,Holy Cross\n");
            click(window, "CsvParishesRadio");
            env.files.answer(shown).answer(file);
        } else if (choice == "new over" || choice == "demo over") {
            writeFile(file, "the parish's books");
            if (choice == "new over")
                env.files.answer(file);
            else
                button = "DemoBtn";
        } else if (choice == "not a database") {
            writeFile(file, "the parish's books");
            env.files.answer(file);
            button = "ExistingDbBtn";
        } else {
            env.files.answer(QString());
            if (choice == "cancel existing")
                button = "ExistingDbBtn";
        }
        const QByteArray before = bytes(file);
        if (!said.isEmpty())
            env.messages.answer(Messages::Answer::Ok);
        click(window, button);

        QVERIFY(window.isVisible());
        if (said.isEmpty()) {
            QVERIFY(env.messages.shown().isEmpty());
        } else {
            QVERIFY2(env.messages.last().text.startsWith(said.arg(QDir::toNativeSeparators(shown))), qPrintable(env.messages.last().text));
        }
        QVERIFY(!env.settings.dataSourceExists());
        QCOMPARE(bytes(file), before);
        QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 before.isEmpty() ? QStringList() : QStringList{"Parish.mdb"});
    }

    void helpAndLater()
    {
        FirstStart w;
        TTBFirstStart window(w.env.session);
        window.show();
        click(window, "HelpBtn");
        QCOMPARE(w.env.help.topics, QStringList{"TBFirstStart"});
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(!w.env.settings.dataSourceExists());
    }

    // From the main window: the start-up's message, this window, then File / Configure; the work
    // opens once the parish is chosen (the demo has one already).
    void leadsOnToConfigure_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("a new parish database") << "new";
        QTest::newRow("the demo parish") << "demo";
    }

    void leadsOnToConfigure()
    {
        QFETCH(QString, choice);
        if (choice == "demo" && !DocumentsMove)
            QSKIP(DocumentsStay);
        FirstStart w;
        TestEnv &env = w.env;
        env.messages.answer(Messages::Answer::Ok);
        TTBMainForm mainForm(env.session);
        QCOMPARE(env.messages.last().title, QString("Configuration required"));
        QVERIFY(!mainForm.findChild<QMenu *>("EditMenu")->menuAction()->isEnabled());
        mainForm.show();

        const QString file = w.documents("Parish.mdb");
        if (choice == "new")
            env.files.answer(file);
        env.messages.answer(Messages::Answer::Ok);
        QString configured;
        onModal<TTBFirstStart>([&](TTBFirstStart &window) {
            onModal<TTBConfig>([&](TTBConfig &config) {
                configured = child<QLineEdit>(config, "DBFilenameEdit")->text();
                click(config, "FinBtn");
            });
            click(window, choice == "demo" ? "DemoBtn" : "NewDbBtn");
        });
        mainForm.offerFirstStart();

        QCOMPARE(configured, QDir::toNativeSeparators(file));
        QVERIFY(env.data.isOpen());
        QCOMPARE(env.data.fileName(), QDir::toNativeSeparators(file));
        const bool demo = choice == "demo";
        QCOMPARE(mainForm.findChild<QMenu *>("EditMenu")->menuAction()->isEnabled(), demo);
        QCOMPARE(child<QComboBox>(mainForm, "ParishCombo")->currentText(),
                 demo ? InitialRows::sampleDiocese().first().parishName : QString());
        QCOMPARE(env.session.SetupIncomplete, !demo);
    }
};

QTEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
