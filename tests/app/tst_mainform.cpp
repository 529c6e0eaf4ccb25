#include "TestEnv.h"
#include "PgCluster.h"
#include "ReadOnlyPath.h"
#include "Widgets.h"

#include "app/TBMainForm.h"
#include "app/TBServerDlg.h"
#include "data/ServerSecurity.h"
#include "data/Sql.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
const QString Welcome = "Welcome to Tithebook.\r\n\r\nBefore you can start using this program,\r\n"
                        "you must complete the following:\r\n";
const QString Incomplete = "Program setup not complete. \r\nGo to setup and correct the following:\r\n";
const QString NoOdbc = "\r\n - Create ODBC link to database file\r\n"
                       "   The next window creates the database file or finds yours;\r\n"
                       "   then choose your parish under File / Configure.";
const QString NoParish = "\r\n - Select your parish";
} // namespace

class TestMainForm : public QObject {
    Q_OBJECT

    static bool workEnabled(TTBMainForm &w)
    {
        const bool edit = w.findChild<QMenu *>("EditMenu")->menuAction()->isEnabled();
        const bool view = w.findChild<QMenu *>("ViewMenu")->menuAction()->isEnabled();
        const bool tx = w.findChild<QMenu *>("TransactionsMenu")->menuAction()->isEnabled();
        const bool relief = w.findChild<QMenu *>("TaxReliefMenu")->menuAction()->isEnabled();
        const bool print = w.findChild<QAction *>("Print1")->isEnabled()
                           && w.findChild<QMenu *>("ImportMenu")->menuAction()->isEnabled();
        const bool env = w.findChild<QToolButton *>("EnvFrBtn")->isEnabled();
        const bool prt = w.findChild<QToolButton *>("PrtFrBtn")->isEnabled();
        if (edit == view && view == tx && tx == relief && relief == print && print == env && env == prt)
            return edit;
        qWarning("menus and buttons disagree");
        return !edit;
    }

    // The fixture on the server, with a login of the diocese's office that must give its password.
    static QString booksWithPasswordLogin()
    {
        static const QString name = [] {
            const QString books = Fixture::buildOnServer();
            TTBDataMod::withServer(PgCluster::shared().address(books), {}, [](const QSqlDatabase &db) {
                SqlTransaction tx(db);
                ServerSecurity::secure(db);
                ServerSecurity::addFinanceLogin(db, OfficeLogin);
                tx.commit();
            });
            PgCluster::shared().requirePassword(OfficeLogin, OfficePassword);
            return books;
        }();
        return name;
    }
    static constexpr const char *OfficeLogin = "diocese_office";
    static constexpr const char *OfficePassword = "Cill Mór 1852";

private slots:
    // A login whose password no ~/.pgpass holds: the program asks once at start and keeps what is
    // typed in memory only; a wrong password, or none, is told plainly and leaves the set-up to mend.
    void serverPasswordIsAskedOnceAtStart_data()
    {
        QTest::addColumn<QString>("typed");  // empty: the question is cancelled
        QTest::addColumn<bool>("opens");
        QTest::newRow("right password") << OfficePassword << true;
        QTest::newRow("wrong password") << "Cill Mor 1852" << false;
        QTest::newRow("cancelled") << "" << false;
    }

    void serverPasswordIsAskedOnceAtStart()
    {
        if (!PgCluster::Available)
            QSKIP("No private PostgreSQL server can run here");
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        const QString books = booksWithPasswordLogin();
        TestEnv env(TestEnv::Start::EmptySettings);
        // No password file of the machine's user answers in the program's place.
        qputenv("PGPASSFILE", QFile::encodeName(env.path("no pgpass")));
        env.writeInstallSettings(Fixture::Parish);
        env.settings.createKey(SettingsStore::DataSourceKey);
        env.settings.setServerAddress(PgCluster::shared().address(books, OfficeLogin));
        if (!opens)
            env.messages.answer(Messages::Answer::Ok);

        // Every question is answered: the first with what is typed, any later one by cancelling.
        int asked = 0;
        QTimer answering;
        connect(&answering, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<TTBServerDlg *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (++asked > 1 || typed.isEmpty()) {
                dialog->reject();
                return;
            }
            auto *password = dialog->findChild<QLineEdit *>("PasswordEdit");
            QCOMPARE(password->echoMode(), QLineEdit::Password);
            QVERIFY(!dialog->findChild<QLineEdit *>("UserEdit")->isEnabled());
            QCOMPARE(dialog->findChild<QLineEdit *>("UserEdit")->text(), QString(OfficeLogin));
            password->setText(typed);
            dialog->accept();
        });
        answering.start(20);
        TTBMainForm w(env.session);
        answering.stop();

        QCOMPARE(asked, 1);
        QCOMPARE(env.data.isOpen(), opens);
        QCOMPARE(workEnabled(w), opens);
        if (opens) {
            QVERIFY(env.messages.shown().isEmpty());
            QCOMPARE(env.session.CurrentParishName, QString("St. Brigid's, Kilmore"));
            // The connection asks again with the password held for this run, as File / Configure does.
            env.data.close();
            env.data.open();
            QVERIFY(env.data.isOpen());
            env.data.close();
        } else {
            QCOMPARE(env.messages.last().title, QString("Configuration required"));
            QVERIFY2(env.messages.last().text.contains("refused the login: the password is missing or wrong"),
                     qPrintable(env.messages.last().text));
        }
        // Nothing the program wrote (the settings above all) holds what was typed.
        for (QDirIterator files(env.dir.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            QFile f(files.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            QVERIFY2(!bytes.contains(QByteArray(OfficePassword)), qPrintable(f.fileName()));
            QVERIFY2(typed.isEmpty() || !bytes.contains(typed.toUtf8()), qPrintable(f.fileName()));
        }
        qunsetenv("PGPASSFILE");
    }

    void startUp_data()
    {
        QTest::addColumn<QString>("dataSource"); // "none", "good", "unreadable"
        QTest::addColumn<int>("parishId");
        QTest::addColumn<QString>("message");    // empty: no message; "%1" stands for the file's path
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("parishName");
        QTest::addColumn<int>("shownId");        // the number of the parish shown; 0: none

        const QString unreadable = "\r\n - The database file \"%1\" cannot be opened: it is not a database.";
        QTest::newRow("first start") << "none" << 255 << Welcome + NoOdbc + NoParish << false << "" << 0;
        QTest::newRow("no data source, parish chosen") << "none" << 1 << Welcome + NoOdbc << false << "" << 0;
        QTest::newRow("no parish yet") << "good" << 255 << Incomplete + NoParish << false << "" << 0;
        QTest::newRow("set up") << "good" << 1 << "" << true << "St. Brigid's, Kilmore" << 1;
        QTest::newRow("nearest parish at or after the id") << "good" << 3 << "" << true << "Our Lady of Knock, Ardmore" << 3;
        QTest::newRow("unreadable file") << "unreadable" << 1 << Incomplete + unreadable << false << "" << 0;
        QTest::newRow("unreadable file, no parish") << "unreadable" << 255 << Incomplete + unreadable << false << "" << 0;
        // Damaged since it was chosen: the backup is the way out, as during work.
        QTest::newRow("damaged file") << "damaged" << 1
                                      << Incomplete + "\r\n - The database file \"%1\" cannot be opened: it is damaged."
                                         "\r\n   Restore your last backup under File / Restore... (File / Configure "
                                         "shows the backup's name and date), or choose another database file "
                                         "under File / Configure." << false << "" << 0;
    }

    void startUp()
    {
        QFETCH(QString, dataSource);
        QFETCH(int, parishId);
        QFETCH(QString, message);
        QFETCH(bool, enabled);
        QFETCH(QString, parishName);
        QFETCH(int, shownId);

        TestEnv env(TestEnv::Start::EmptySettings);
        env.writeInstallSettings(parishId);
        QString file = env.path("Parish.mdb");
        if (dataSource == "good") {
            Fixture::build(file);
            env.pointDataSourceAt(file);
        } else if (dataSource == "unreadable") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a database at all");
            f.close();
            env.pointDataSourceAt(file);
        } else if (dataSource == "damaged") {
            // Junk over the schema page, past the file's header: the engine reads it as malformed.
            Fixture::build(file);
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(100));
            f.write(QByteArray(1024, '\xff'));
            f.close();
            env.pointDataSourceAt(file);
        }
        if (!message.isEmpty())
            env.messages.answer(Messages::Answer::Ok);

        TTBMainForm w(env.session);

        if (message.isEmpty()) {
            QVERIFY(env.messages.shown().isEmpty());
        } else {
            QCOMPARE(env.messages.shown().size(), 1);
            QCOMPARE(env.messages.last().title, QString("Configuration required"));
            const QString text = env.messages.last().text;
            QVERIFY2(text.startsWith(QString(message).replace("%1", QDir::toNativeSeparators(file))), qPrintable(text));
            QCOMPARE(text.endsWith(NoParish), parishId == 255);
        }
        QCOMPARE(workEnabled(w), enabled);
        QCOMPARE(env.session.SetupIncomplete, !enabled);
        QCOMPARE(env.session.CurrentParishID, parishId);
        QCOMPARE(env.session.CurrentParishName, parishName);
        QCOMPARE(w.findChild<QComboBox *>("ParishCombo")->currentText(), parishName);
        const QAbstractItemModel *parishes = child<QComboBox>(w, "ParishCombo")->model();
        QCOMPARE(parishes->rowCount(), shownId ? 1 : 0);
        if (shownId) {
            QCOMPARE(parishes->index(0, 0).data().toString(), parishName);
            QCOMPARE(parishes->index(0, 0).data(Qt::UserRole).toInt(), shownId);
        }
        QCOMPARE(env.data.isOpen(), dataSource == "good");
        QCOMPARE(w.statusPanel(0)->text(), QString("No data backup"));
        QCOMPARE(env.session.CurrentAccountPeriod, QDate::currentDate().year());
    }

    // A file that takes no changes is said at start; it can still be looked at and printed.
    void readOnlyFileIsAnnouncedAtStart_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("read-only file") << false;
        QTest::newRow("read-only folder") << true;
    }

    void readOnlyFileIsAnnouncedAtStart()
    {
        QFETCH(bool, folder);
        TestEnv env;
        env.data.close();
        QDir().mkdir(env.path("files"));
        const QString file = env.path("files/Parish.mdb");
        Fixture::build(file);
        env.pointDataSourceAt(file);
        ReadOnlyPath readOnly(folder ? env.path("files") : file);
        if (!readOnly.made())
            QSKIP("this machine lets the test write to a read-only file");
        env.messages.answer(Messages::Answer::Ok);

        TTBMainForm w(env.session);

        QCOMPARE(env.messages.shown().size(), 1);
        QCOMPARE(env.messages.last().title, QString("Database file read-only"));
        QCOMPARE(env.messages.last().text,
                 QString("The database file \"%1\" cannot be changed: the file, or its folder, is read-only. Its "
                         "information can be looked at and printed, but nothing new can be stored in it.\r\n\r\n"
                         "To work in it, allow changes to the file and its folder (or ask whoever looks after this "
                         "computer to), then start Tithebook again.").arg(file));
        QVERIFY(workEnabled(w));
        QCOMPARE(env.session.CurrentParishName, QString("St. Brigid's, Kilmore"));
    }

    // A file with one page overwritten opens at start as any other; the check behind the shown
    // window finds the damage before anything is stored, says so and points to the backup, and
    // the file stays read-only. A sound file takes changes once the check has passed.
    void damageFoundBehindTheWindow_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("one page overwritten") << true;
        QTest::newRow("sound file") << false;
    }

    void damageFoundBehindTheWindow()
    {
        QFETCH(bool, damaged);
        TestEnv env;
        env.data.close();
        if (damaged)
            Fixture::damage(env.dbPath, "Donations");
        env.data.holdChangesUntilChecked();

        TTBMainForm w(env.session);
        QVERIFY(env.messages.shown().isEmpty());
        w.show();
        // The window is up and answers while the check runs; changes wait for its verdict.
        QCOMPARE(env.data.openedFile().hold, OpenFile::Hold::Checking);
        QVERIFY(!env.data.mayStore());
        QVERIFY(workEnabled(w));
        if (damaged)
            env.messages.answer(Messages::Answer::Ok);
        QTRY_VERIFY_WITH_TIMEOUT(env.data.openedFile().hold != OpenFile::Hold::Checking, 30000);
        QCOMPARE(env.data.mayStore(), !damaged);
        QCOMPARE(env.data.isReadOnly(), damaged);
        if (damaged) {
            QCOMPARE(env.messages.last().title, QString("Database file damaged"));
            QCOMPARE(env.messages.last().text,
                     QString("The database file \"%1\" cannot be used safely: it is damaged.\r\n\r\nSo that nothing "
                             "more is lost, nothing will be stored in it; what it holds can still be looked at and "
                             "printed.\r\n\r\nRestore your last backup under File / Restore... (File / Configure "
                             "shows the backup's name and date).")
                         .arg(QDir::toNativeSeparators(env.dbPath)));
            QVERIFY(child<QAction>(w, "Restore1")->isEnabled());
        } else {
            QVERIFY(env.messages.shown().isEmpty());
        }
        QVERIFY(workEnabled(w));
    }

    // Closing the configuration screen is the way out of the incomplete state, but not onto a
    // file that cannot be opened, nor without a parish to store the work under.
    void configurationEnablesTheWork_data()
    {
        QTest::addColumn<QString>("dataSource");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("choosesParish");
        QTest::newRow("parish chosen") << "good" << true << true;
        QTest::newRow("no parish yet") << "good" << false << false;
        QTest::newRow("database file missing") << "missing" << false << false;
        QTest::newRow("no data source") << "none" << false << false;
    }

    void configurationEnablesTheWork()
    {
        QFETCH(QString, dataSource);
        QFETCH(bool, enabled);
        QFETCH(bool, choosesParish);
        TestEnv env(TestEnv::Start::EmptySettings);
        env.writeInstallSettings(Session::NoParish);
        const QString file = env.path("Parish.mdb");
        if (dataSource == "good")
            Fixture::build(file);
        if (dataSource != "none")
            env.pointDataSourceAt(file);
        env.messages.answer(Messages::Answer::Ok);
        TTBMainForm w(env.session);
        QVERIFY(!workEnabled(w));

        QTimer::singleShot(0, [&] {
            QWidget *config = QApplication::activeModalWidget();
            if (choosesParish) {
                env.messages.answer(Messages::Answer::Ok);
                QTimer::singleShot(0, [] {
                    QWidget *list = QApplication::activeModalWidget();
                    list->findChild<QListWidget *>("ParishListBox")->setCurrentRow(0);
                    list->findChild<QPushButton *>("FinBtn")->click();
                });
                config->findChild<QPushButton *>("ParishChangeBtn")->click();
            }
            config->close();
        });
        w.findChild<QAction *>("Configure1")->trigger();

        QCOMPARE(workEnabled(w), enabled);
        QCOMPARE(env.session.SetupIncomplete, !enabled);
        QCOMPARE(env.session.CurrentParishID, choosesParish ? int(Fixture::Parish) : int(Session::NoParish));
        QCOMPARE(w.findChild<QComboBox *>("ParishCombo")->currentText(),
                 choosesParish ? QString("St. Brigid's, Kilmore") : QString());
    }

    void statusAndHelpLevel()
    {
        TestEnv env;
        env.settings.setHelpLevel(1);
        env.settings.writeText(SettingsStore::SettingsKey, "BackupDate", "20/12/2026 17:45:10");
        {
            TTBMainForm w(env.session);
            QCOMPARE(w.statusPanel(0)->text(), QString("Last backup dated 20/12/2026 17:45:10"));
            QCOMPARE(w.statusPanel(1)->text(), QString("Help: Basic"));
            const auto ticked = [&](const char *name) { return w.findChild<QAction *>(name)->isChecked(); };
            QVERIFY(!ticked("Minimal1") && ticked("Basic1") && !ticked("Verbose1"));

            w.findChild<QAction *>("Verbose1")->trigger();
            QCOMPARE(env.session.HelpLevel, 2);
            QCOMPARE(w.statusPanel(1)->text(), QString("Help: Verbose"));
            QVERIFY(!ticked("Minimal1") && !ticked("Basic1") && ticked("Verbose1"));
            // Written only at program end.
            QCOMPARE(env.settings.helpLevel(), 1);
        }
        QCOMPARE(env.settings.helpLevel(), 2);
    }

    void helpLevelOutOfRangeLeavesTicksAlone()
    {
        TestEnv env;
        env.settings.setHelpLevel(7);
        TTBMainForm w(env.session);
        QCOMPARE(w.statusPanel(1)->text(), QString("Help Status"));
        for (const char *name : {"Minimal1", "Basic1", "Verbose1"})
            QVERIFY(!w.findChild<QAction *>(name)->isChecked());
    }

    // A setting that is missing reads as the installation's default, with no settings error; a
    // machine with no installation gets the set-up message alone, and quits without a box.
    void missingSettingsReadAsTheInstallationDefaults_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("message"); // empty: no "Configuration required"
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("parishName");
        QTest::newRow("HelpLevel") << true << "HelpLevel" << "" << true << "St. Brigid's, Kilmore";
        QTest::newRow("ParishID") << true << "ParishID" << Incomplete + NoParish << false << "";
        QTest::newRow("nothing installed") << false << "" << Welcome + NoOdbc + NoParish << false << "";
    }

    void missingSettingsReadAsTheInstallationDefaults()
    {
        QFETCH(bool, installed);
        QFETCH(QString, removed);
        QFETCH(QString, message);
        QFETCH(bool, enabled);
        QFETCH(QString, parishName);
        TestEnv env(installed ? TestEnv::Start::Fixture : TestEnv::Start::EmptySettings);
        if (installed) {
            QSettings raw(env.settings.location(SettingsStore::SettingsKey), SettingsStore::Format);
            raw.remove(removed);
        }
        if (!message.isEmpty())
            env.messages.answer(Messages::Answer::Ok);
        {
            TTBMainForm w(env.session);

            QVERIFY(env.messages.allAnswered());
            QCOMPARE(env.messages.shown().size(), message.isEmpty() ? 0 : 1);
            if (!message.isEmpty()) {
                QCOMPARE(env.messages.last().title, QString("Configuration required"));
                QCOMPARE(env.messages.last().text, message);
            }
            QCOMPARE(env.session.HelpLevel, 1);
            QCOMPARE(w.statusPanel(1)->text(), QString("Help: Basic"));
            QCOMPARE(workEnabled(w), enabled);
            QCOMPARE(env.session.SetupIncomplete, !enabled);
            QCOMPARE(w.findChild<QComboBox *>("ParishCombo")->currentText(), parishName);
            QCOMPARE(env.session.CurrentAccountPeriod, QDate::currentDate().year());
        }
        // The program's end wrote the help level without a box.
        QCOMPARE(env.messages.shown().size(), message.isEmpty() ? 0 : 1);
        QCOMPARE(env.settings.helpLevel(), 1);
    }

    // The box and the year in use never disagree: text that is not a year leaves the year in use,
    // which the box shows again before a screen opens on it.
    void accountingYearBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("period");
        QTest::newRow("a year") << "2003" << 2003;
        QTest::newRow("part of a year") << "20" << 20;
        QTest::newRow("empty") << "" << int(Fixture::PreviousYear);
        QTest::newRow("a minus sign alone") << "-" << int(Fixture::PreviousYear);
        QTest::newRow("year 0") << "0" << int(Fixture::PreviousYear);
        QTest::newRow("a minus sign refused") << "-5" << 5;
        QTest::newRow("letters") << "abc" << int(Fixture::PreviousYear);
    }

    void accountingYearBox()
    {
        QFETCH(QString, typed);
        QFETCH(int, period);
        TestEnv env;
        TTBMainForm w(env.session);
        auto *box = w.findChild<QSpinBox *>("AccYearSpinEdit");
        QCOMPARE(box->value(), QDate::currentDate().year());
        auto *edit = box->findChild<QLineEdit *>();
        const auto retype = [&](const QString &text) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, text);
        };
        retype(QString::number(Fixture::PreviousYear));
        QCOMPARE(env.session.CurrentAccountPeriod, int(Fixture::PreviousYear));
        retype(typed);
        QCOMPARE(env.session.CurrentAccountPeriod, period);

        QString boxText;
        int screenPeriod = 0;
        QStringList funds;
        QTimer::singleShot(0, [&] {
            QWidget *screen = QApplication::activeModalWidget();
            boxText = edit->text();
            screenPeriod = env.session.CurrentAccountPeriod;
            auto *combo = screen->findChild<QComboBox *>("FundsCombo");
            for (int i = 0; i < combo->count(); ++i)
                funds << combo->itemText(i);
            screen->close();
        });
        w.findChild<QAction *>("Funds1")->trigger();
        QCOMPARE(screenPeriod, period);
        QCOMPARE(boxText, QString::number(period));
        if (period == Fixture::PreviousYear)
            QCOMPARE(funds, QStringList({"Christmas Dues", "Weekly Offertory"}));
    }

    // Each opening makes the window anew, with the title of its own.
    void printingAndTaxStatisticsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("title");
        QTest::newRow("File / Print...") << "Print1" << "Print Reports";
        QTest::newRow("Printing... button") << "PrtFrBtn" << "Print Reports";
        QTest::newRow("View / Tax Statistics...") << "TaxStatistics1" << "View Parish Tax Statistics";
    }

    void printingAndTaxStatisticsOpenTheirWindows()
    {
        QFETCH(QString, opener);
        QFETCH(QString, title);
        TestEnv env;
        TTBMainForm w(env.session);
        for (int opening = 0; opening < 2; ++opening) {
            QString shown;
            QTimer::singleShot(0, [&] {
                QWidget *modal = QApplication::activeModalWidget();
                shown = modal ? modal->windowTitle() : QString();
                if (modal)
                    modal->close();
            });
            if (auto *action = w.findChild<QAction *>(opener))
                action->trigger();
            else
                w.findChild<QToolButton *>(opener)->click();
            QCOMPARE(shown, title);
        }
        QVERIFY(env.messages.shown().isEmpty());
    }

    // File / Import asks for the file of each import; Cancel there brings nothing in.
    void importMenuAsksForTheFile()
    {
        TestEnv env;
        TTBMainForm w(env.session);
        for (const auto &[name, title] : {std::pair{"ImportParishioners1", "Import parishioners"},
                                          std::pair{"ImportDonations1", "Import donations"}}) {
            env.files.answer(QString());
            w.findChild<QAction *>(name)->trigger();
            QCOMPARE(env.files.requests().last().title, QString(title));
        }
        QVERIFY(env.messages.shown().isEmpty());
    }

    void menuCaptionsAndHelpTopics()
    {
        TestEnv env;
        TTBMainForm w(env.session);
        QCOMPARE(w.windowTitle(), QString("Quillmont Tithebook Software"));
        const QList<QPair<const char *, QString>> captions = {
            {"Print1", "&Print..."}, {"Archive1", "&Archive"}, {"Configure1", "&Configure"}, {"Backup1", "&Backup"},
            {"Restore1", "&Restore..."}, {"ParishRegions1", "Parish &Regions"}, {"Parishioners1", "&Parishioners"},
            {"Funds1", "&Funds"}, {"Accounts1", "&Accounts"}, {"IndividualContributions1", "&Parishioner Contributions"},
            {"InactiveParishioners1", "&Inactive Parishioners"}, {"TaxStatistics1", "&Tax Statistics..."},
            {"ArchivedYear1", "&Archived Year..."},
            {"O", "&Options"}, {"Envelopes1", "&Envelopes"}, {"Fund1", "&Fund"}, {"Account1", "&Account"},
            {"TransfertoDiocese1", "&Transfer to Diocese"}, {"Minimal1", "&Minimal"}, {"Basic1", "&Basic"},
            {"Verbose1", "&Verbose"}, {"Supportdetails1", "&Support details"},
            {"QuestionsAnswers1", "&Questions && Answers"}, {"Help2", "&Help"}, {"About1", "&About..."},
            {"Certificates1", "&Certificates..."}, {"TaxYear1", "The Year's &Donors..."},
            {"ClaimWorksheet1", "Claim &Worksheet..."}, {"ClaimsLog1", "Claims &Log..."},
            {"ImportParishioners1", "&Parishioners..."}, {"ImportDonations1", "&Donations..."}};
        for (const auto &[name, caption] : captions) {
            auto *a = w.findChild<QAction *>(name);
            QVERIFY2(a, name);
            QCOMPARE(a->text(), caption);
        }
        QCOMPARE(w.findChild<QAction *>("Help2")->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(w.findChild<QMenu *>("SetHelpLevelMenu")->title(), QString("Set help le&vel"));
        QCOMPARE(w.findChild<QMenu *>("ImportMenu")->title(), QString("&Import"));

        for (const char *name : {"Help2", "QuestionsAnswers1", "Supportdetails1", "About1"})
            w.findChild<QAction *>(name)->trigger();
        QCOMPARE(env.help.topics, QStringList({"tbkhelp0020", "qanda", "contact"}));
        QVERIFY(env.messages.shown().isEmpty());
    }

    // Alt and a letter reach every menu and every item in it, one item per letter.
    void everyMenuItemHasItsOwnAccelerator()
    {
        TestEnv env;
        TTBMainForm w(env.session);
        QStringList faults;
        const auto check = [&](const QString &where, const QList<QAction *> &actions, auto &&self) -> void {
            QHash<QKeySequence, QString> taken;
            for (QAction *a : actions) {
                if (a->isSeparator())
                    continue;
                const QKeySequence key = QKeySequence::mnemonic(a->text());
                if (key.isEmpty())
                    faults << where + " / " + a->text() + ": no accelerator";
                else if (taken.contains(key))
                    faults << where + " / " + a->text() + ": " + key.toString() + " also " + taken[key];
                else
                    taken.insert(key, a->text());
                if (a->menu())
                    self(where + " / " + a->text(), a->menu()->actions(), self);
            }
        };
        QList<QAction *> menus = w.menuBar()->actions();
        QVERIFY(menus.size() >= 5);
        check("menu bar", menus, check);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
