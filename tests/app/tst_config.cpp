#include "support/TestEnv.h"
#include "support/ReadOnlyPath.h"

#include "app/TBConfig.h"
#include "app/TBSelectParish.h"
#include "app/TBServerDlg.h"
#include "support/PgCluster.h"
#include "data/Schema.h"
#include "data/Sql.h"

#include <QDir>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(Messages::Answer)

using Answer = Messages::Answer;
using Buttons = Messages::Buttons;

namespace {

const QString NoDriverText = "You must first configure the ODBC Driver - refer to installation instructions.";
const QString NotPermittedText = "This option is not permitted once data has been created\r\nas it would result in "
                                 "data loss.\r\n\r\nIf you need to do this, contact Quillmont Technical Support";

QString text(const QWidget &screen, const char *name) { return screen.findChild<QLineEdit *>(name)->text(); }

void click(const QWidget &screen, const char *name) { QTest::mouseClick(screen.findChild<QPushButton *>(name), Qt::LeftButton); }

// A file of each kind the open dialog might hand back.
QString makeFile(TestEnv &env, const QString &kind)
{
    if (kind == "valid") {
        const QString path = env.path("Kilmore 2.mdb");
        Fixture::build(path);
        return path;
    }
    if (kind == "text") {
        const QString path = env.path("notes.mdb");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("Minutes of the parish finance committee\n");
        return path;
    }
    if (kind == "foreign") {
        const QString path = env.path("recipes.mdb");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
            db.setDatabaseName(path);
            db.open();
            Sql(db, "CREATE TABLE Recipes (Name TEXT)").exec();
            db.close();
        }
        QSqlDatabase::removeDatabase("foreign");
        return path;
    }
    if (kind == "damaged" || kind == "newer") {
        const QString path = env.path("Kilmore copy.mdb");
        Fixture::build(path);
        if (kind == "damaged")
            Fixture::damage(path, "Donations");
        else
            Fixture::alter(path, {QString("PRAGMA user_version = %1").arg(Schema::Version + 1)});
        return path;
    }
    if (kind == "missing")
        return env.path("nowhere/Parish.mdb");
    return {}; // the user cancels the dialog
}

// Runs once the modal parish list is up.
void onParishList(std::function<void(QDialog &)> act)
{
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<TTBSelectParish *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(*dialog);
    });
}

// Records the titles of the progress windows that were shown.
struct ProgressSeen : QObject {
    QStringList titles;
    ProgressSeen() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->objectName() == "ProgressWindow")
            titles << static_cast<QWidget *>(o)->windowTitle();
        return false;
    }
};

// Chooses the file (nullopt) or the server in the dialog that the screen's Server button opens.
void chooseInServerDialog(const QWidget &screen, const std::optional<ServerAddress> &where)
{
    QTimer::singleShot(0, [where] {
        auto *dialog = qobject_cast<TTBServerDlg *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QRadioButton *>(where ? "ServerRBtn" : "FileRBtn")->setChecked(true);
        if (where) {
            dialog->findChild<QLineEdit *>("HostEdit")->setText(where->host);
            dialog->findChild<QSpinBox *>("PortSpin")->setValue(where->port);
            dialog->findChild<QLineEdit *>("DatabaseEdit")->setText(where->database);
            dialog->findChild<QLineEdit *>("UserEdit")->setText(where->user);
        }
        dialog->accept();
    });
    click(screen, "ServerBtn");
}

} // namespace

class TestConfig : public QObject {
    Q_OBJECT

private slots:
    // The books moved to a server, tried before they are kept; an unreachable one is refused and
    // the file stays; the file chosen again opens it.
    // A build without the server's driver (the Windows one) says so, and stays on the file.
    void serverWithoutItsDriverIsToldSo()
    {
        if (QSqlDatabase::isDriverAvailable("QPSQL"))
            QSKIP("This build has the driver for PostgreSQL servers");
        TestEnv env;
        TTBConfig screen(env.session);
        ServerAddress server;
        server.host = "books.example";
        server.database = "diocese";
        server.user = "kilmore";
        env.messages.answer(Messages::Answer::Ok);
        chooseInServerDialog(screen, server);
        QCOMPARE(env.messages.last().title, QString("Error!"));
        QVERIFY2(env.messages.last().text.contains("has no driver for PostgreSQL servers"), qPrintable(env.messages.last().text));
        QVERIFY(!env.settings.serverAddress());
        QCOMPARE(env.data.fileName(), env.dbPath);
    }

    void serverIsChosenAndLeft()
    {
        if (!PgCluster::Available)
            QSKIP("No private PostgreSQL server can run here");
        TestEnv env;
        const QString database = Fixture::buildOnServer();
        const ServerAddress server = PgCluster::shared().address(database);
        TTBConfig screen(env.session);
        const auto chooseInDialog = [&](const std::optional<ServerAddress> &where) { chooseInServerDialog(screen, where); };
        ServerAddress nowhere = server;
        nowhere.database = "no_such_books";
        env.messages.answer(Messages::Answer::Ok);
        chooseInDialog(nowhere);
        QCOMPARE(env.messages.last().title, QString("Error!"));
        QVERIFY(env.messages.last().text.contains("has not been changed"));
        QVERIFY(!env.settings.serverAddress());
        QCOMPARE(env.data.fileName(), env.dbPath);

        chooseInDialog(server);
        QCOMPARE(env.settings.serverAddress(), server);
        QVERIFY(env.data.onServer());
        QCOMPARE(text(screen, "DBFilenameEdit"), server.describe());
        QCOMPARE(text(screen, "ParishEdit"), QString("St. Brigid's, Kilmore"));

        chooseInDialog(std::nullopt);
        QVERIFY(!env.settings.serverAddress());
        QVERIFY(!env.data.onServer());
        QCOMPARE(text(screen, "DBFilenameEdit"), env.dbPath);
        env.data.close();
        PgCluster::shared().dropDatabase(database);
    }

    void openingDecidesSetup_data()
    {
        QTest::addColumn<bool>("dataSource");
        QTest::addColumn<bool>("fileOpens");
        QTest::addColumn<int>("parishId");
        QTest::addColumn<bool>("incomplete");
        QTest::addColumn<QString>("parishName");
        QTest::newRow("data source and parish") << true << true << Fixture::Parish << false << "St. Brigid's, Kilmore";
        // A missing parish alone no longer counts as incomplete.
        QTest::newRow("data source, no parish yet") << true << true << int(Session::NoParish) << false << "";
        QTest::newRow("data source on an unreadable file") << true << false << Fixture::Parish << false << "";
        QTest::newRow("no data source") << false << false << int(Session::NoParish) << true << "";
    }

    void openingDecidesSetup()
    {
        QFETCH(bool, dataSource);
        QFETCH(bool, fileOpens);
        QFETCH(int, parishId);
        QFETCH(bool, incomplete);
        QFETCH(QString, parishName);
        TestEnv env(dataSource ? TestEnv::Start::Fixture : TestEnv::Start::EmptySettings);
        if (dataSource && !fileOpens) {
            env.data.close();
            env.pointDataSourceAt(env.path("gone.mdb"));
        }
        env.session.CurrentParishID = parishId;
        env.session.SetupIncomplete = !incomplete;

        TTBConfig screen(env.session);

        QCOMPARE(env.session.SetupIncomplete, incomplete);
        const QString expectedFile = !dataSource ? "ODBC driver not created" : fileOpens ? env.dbPath : env.path("gone.mdb");
        QCOMPARE(text(screen, "DBFilenameEdit"), expectedFile);
        QCOMPARE(text(screen, "ParishEdit"), parishName);
        QVERIFY(env.messages.shown().isEmpty());
    }

    void openingShowsLastBackup()
    {
        TestEnv env;
        {
            TTBConfig screen(env.session);
            QCOMPARE(text(screen, "BackupDateEdit"), QString("No data backup yet done"));
            QCOMPARE(text(screen, "BackupNameEdit"), QString());
        }
        env.settings.writeText(SettingsStore::SettingsKey, "BackupDate", "23/12/2026 18:04:11");
        env.settings.writeText(SettingsStore::SettingsKey, "BackupFile", "/media/usb/Tithebook Backup");
        TTBConfig screen(env.session);
        QCOMPARE(text(screen, "BackupDateEdit"), QString("23/12/2026 18:04:11"));
        QCOMPARE(text(screen, "BackupNameEdit"), QString("/media/usb/Tithebook Backup"));
    }

    void changeDatabase_data()
    {
        QTest::addColumn<Answer>("confirm");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("dialogShown");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("reason");
        QTest::newRow("No to the warning") << Answer::No << "" << false << false << "";
        QTest::newRow("file dialog cancelled") << Answer::Yes << "" << true << false << "";
        QTest::newRow("a text file") << Answer::Yes << "text" << true << true << "it is not a database";
        QTest::newRow("a database of another program") << Answer::Yes << "foreign" << true << true
                                                       << "it is not a Tithebook database (it has no table Parishes)";
        QTest::newRow("a file that is not there") << Answer::Yes << "missing" << true << true << "the file does not exist";
        QTest::newRow("a damaged copy") << Answer::Yes << "damaged" << true << true << "it is damaged";
        QTest::newRow("from a newer program") << Answer::Yes << "newer" << true << true
                                              << "it belongs to a newer version of the program";
        QTest::newRow("another database of ours") << Answer::Yes << "valid" << true << false << "";
    }

    void changeDatabase()
    {
        QFETCH(Answer, confirm);
        QFETCH(QString, kind);
        QFETCH(bool, dialogShown);
        QFETCH(bool, refused);
        QFETCH(QString, reason);
        TestEnv env;
        const QString chosen = makeFile(env, kind);
        ProgressSeen progress;
        TTBConfig screen(env.session);
        env.messages.answer(confirm);
        if (dialogShown)
            env.files.answer(chosen);
        if (refused)
            env.messages.answer(Answer::Ok);

        click(screen, "DBChangeBtn");

        QVERIFY(env.messages.allAnswered());
        const auto &warning = env.messages.shown().constFirst();
        QCOMPARE(warning.title, QString("Confirm database change"));
        QCOMPARE(warning.text, QString("Changing database files means you will not be able\r\nto access any information "
                                       "created to date.\r\n\r\nDo you wish to continue?\r\n - Click Yes to continue - "
                                       "Click No to cancel changes"));
        QCOMPARE(warning.buttons, Buttons::YesNo);
        QCOMPARE(env.files.requests().size(), dialogShown ? 1 : 0);
        if (dialogShown) {
            const FileDialogs::Request &r = env.files.requests().constFirst();
            QCOMPARE(r.title, QString("Open New Database File"));
            QVERIFY(r.initialName.endsWith("Parish"));
            QCOMPARE(r.filter, QString("Parish database files (*.mdb)"));
            QCOMPARE(r.defaultSuffix, QString("mdb"));
        }
        if (refused) {
            QCOMPARE(env.messages.last().title, QString("Error!"));
            QCOMPARE(env.messages.last().text, QString("The file \"%1\" cannot be used as the database file: %2.\r\n\r\n"
                                                       "The database file has not been changed.").arg(QDir::toNativeSeparators(chosen), reason));
        }
        // The whole file is read only when it is a database of ours, which is where time goes.
        const bool checked = kind == "valid" || kind == "damaged";
        QCOMPARE(progress.titles, checked ? QStringList{"Checking database file"} : QStringList());
        const QString expected = kind == "valid" ? chosen : env.dbPath;
        QCOMPARE(text(screen, "DBFilenameEdit"), expected);
        QCOMPARE(env.settings.databasePath(), expected);
        QVERIFY(env.data.isOpen());
        QCOMPARE(env.data.fileName(), expected);
    }

    // Start-up could not open the file "DBQ" names; the screen is where the user mends it.
    void changeDatabaseMendsAnUnreadableFile()
    {
        TestEnv env;
        env.data.close();
        env.pointDataSourceAt(env.path("gone.mdb"));
        const QString good = makeFile(env, "valid");
        TTBConfig screen(env.session);
        env.messages.answer(Answer::Yes);
        env.files.answer(good);

        click(screen, "DBChangeBtn");

        QVERIFY(env.data.isOpen());
        QCOMPARE(env.data.fileName(), good);
        QCOMPARE(env.settings.databasePath(), good);
        QCOMPARE(text(screen, "ParishEdit"), QString());
    }

    // Said when the file is chosen, as at start-up, not first at the next start.
    void choosingReadOnlyFileSaysSo()
    {
        TestEnv env;
        const QString chosen = makeFile(env, "valid");
        ReadOnlyPath readOnly(chosen);
        if (!readOnly.made())
            QSKIP("this machine lets the test write to a read-only file");
        TTBConfig screen(env.session);
        env.messages.answer(Answer::Yes);
        env.files.answer(chosen);
        env.messages.answer(Answer::Ok);

        click(screen, "DBChangeBtn");

        QVERIFY(env.messages.allAnswered());
        QCOMPARE(env.messages.last().title, QString("Database file read-only"));
        QVERIFY(env.messages.last().text.startsWith(QString("The database file \"%1\" cannot be changed").arg(chosen)));
        QCOMPARE(env.data.fileName(), chosen);
        QVERIFY(env.data.isReadOnly());
    }

    void changeDatabaseWithoutDataSource()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        TTBConfig screen(env.session);
        env.messages.answer(Answer::Ok);

        click(screen, "DBChangeBtn");

        QCOMPARE(env.messages.shown().size(), 1);
        QCOMPARE(env.messages.last().title, QString("No ODBC Driver configured"));
        QCOMPARE(env.messages.last().text, NoDriverText);
        QVERIFY(env.files.requests().isEmpty());
        QVERIFY(!env.settings.dataSourceExists());
    }

    void parishChangeRefused_data()
    {
        QTest::addColumn<bool>("dataSource");
        QTest::addColumn<int>("parishId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("parish already chosen") << true << Fixture::Parish << "Action not permitted" << NotPermittedText;
        QTest::newRow("no database") << false << int(Session::NoParish) << "No database configured"
                                     << "Configure database before selecting a parish.";
    }

    void parishChangeRefused()
    {
        QFETCH(bool, dataSource);
        QFETCH(int, parishId);
        QFETCH(QString, title);
        QFETCH(QString, message);
        TestEnv env(dataSource ? TestEnv::Start::Fixture : TestEnv::Start::EmptySettings);
        env.session.CurrentParishID = parishId;
        TTBConfig screen(env.session);
        env.messages.answer(Answer::Ok);

        click(screen, "ParishChangeBtn"); // a parish list would wait here for an answer nobody gives

        QCOMPARE(env.messages.shown().size(), 1);
        QCOMPARE(env.messages.last().title, title);
        QCOMPARE(env.messages.last().text, message);
        QCOMPARE(env.messages.last().buttons, Buttons::Ok);
    }

    void selectParish_data()
    {
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("stored");
        QTest::newRow("OK stores the choice") << "Holy Cross, Ballyduff" << Answer::Ok << Fixture::OtherParish;
        QTest::newRow("Cancel stores nothing") << "Holy Cross, Ballyduff" << Answer::Cancel << int(Session::NoParish);
        QTest::newRow("nothing highlighted") << "" << Answer::Ok << int(Session::NoParish);
    }

    void selectParish()
    {
        QFETCH(QString, highlight);
        QFETCH(Answer, answer);
        QFETCH(int, stored);
        TestEnv env;
        env.writeInstallSettings(Session::NoParish);
        env.session.CurrentParishID = Session::NoParish;
        env.session.CurrentParishName.clear();
        TTBConfig screen(env.session);
        if (!highlight.isEmpty())
            env.messages.answer(answer);
        QStringList listed;
        bool closed = false;
        onParishList([&](QDialog &dialog) {
            auto *list = dialog.findChild<QListWidget *>("ParishListBox");
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            const auto found = list->findItems(highlight, Qt::MatchExactly);
            if (!found.isEmpty())
                list->setCurrentItem(found.constFirst());
            click(dialog, "FinBtn");
            closed = !dialog.isVisible();
        });

        click(screen, "ParishChangeBtn");

        QCOMPARE(listed, QStringList({"St. Brigid's, Kilmore", "Holy Cross, Ballyduff", "Our Lady of Knock, Ardmore"}));
        QVERIFY(closed);
        QVERIFY(env.messages.allAnswered());
        if (!highlight.isEmpty()) {
            QCOMPARE(env.messages.last().title, QString("Parish selected"));
            QCOMPARE(env.messages.last().text,
                     QString("Parish Holy Cross, Ballyduff selected.\r\n\r\nIt is important that the correct parish is "
                             "chosen\r\nfrom the start.\r\n\r\nIf this is correct, click OK.\r\nIf not correct, click "
                             "Cancel and select the right one."));
            QCOMPARE(env.messages.last().buttons, Buttons::OkCancel);
        }
        const bool chosen = stored != Session::NoParish;
        QCOMPARE(env.settings.parishId(), stored);
        QCOMPARE(env.session.CurrentParishID, stored);
        QCOMPARE(env.session.CurrentParishName, chosen ? highlight : QString());
        QCOMPARE(text(screen, "ParishEdit"), chosen ? highlight : QString());
    }

    void parishIsChosenOnce()
    {
        TestEnv env;
        env.writeInstallSettings(Session::NoParish);
        env.session.CurrentParishID = Session::NoParish;
        TTBConfig screen(env.session);
        env.messages.answer(Answer::Ok);
        onParishList([](QDialog &dialog) {
            auto *list = dialog.findChild<QListWidget *>("ParishListBox");
            list->setCurrentRow(2);
            click(dialog, "FinBtn");
        });
        click(screen, "ParishChangeBtn");
        QCOMPARE(env.settings.parishId(), Fixture::EmptyParish);

        env.messages.answer(Answer::Ok);
        click(screen, "ParishChangeBtn");

        QCOMPARE(env.messages.last().title, QString("Action not permitted"));
        QCOMPARE(env.settings.parishId(), Fixture::EmptyParish);
    }
};

QTEST_MAIN(TestConfig)
#include "tst_config.moc"
