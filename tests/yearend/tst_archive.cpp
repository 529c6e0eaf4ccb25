#include "PlatformLimits.h"
#include "TestEngine.h"
#include "OldYears.h"
#include "TestEnv.h"
#include "Widgets.h"

#include "app/TBMainForm.h"
#include "data/DbError.h"
#include "data/FileError.h"
#include "data/SafeCopy.h"
#include "data/ServerArchive.h"
#include "data/ServerSecurity.h"
#include "data/YearEndStore.h"
#include "yearend/TBArch.h"
#include "yearend/logic/ArchivePath.h"
#include "yearend/logic/ArchiveView.h"
#include "yearend/logic/Backup.h"
#include "yearend/logic/YearEnd.h"

#include <QDir>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

using Answer = Messages::Answer;

QString archiveOf(const TestEnv &env, int year) { return OldYears::archivePlace(env.dbPath, year); }

QList<int> archivesOf(const TestEnv &env) { return env.data.archives(Fixture::Parish); }

// What the data module names as open: the file, or the archive's file; on the server, whose
// archives sit beside the live tables, the server's database in either case.
QString openName(const TestEnv &env, int archiveYear = 0)
{
    if (TestEngine::onServer())
        return env.data.openedFile().server->describe();
    return archiveYear ? archiveOf(env, archiveYear) : env.dbPath;
}

// The archive gone from under the program: its file removed, or its schema dropped.
void removeArchive(const TestEnv &env, int year)
{
    if (!TestEngine::onServer()) {
        QVERIFY(QFile::remove(archiveOf(env, year)));
        return;
    }
    OldYears::Books admin(env.dbPath, false);
    Sql(admin.db(), "SET client_min_messages = warning").exec();
    Sql(admin.db(), "DROP SCHEMA " + ServerArchive::schemaOf(year) + " CASCADE").exec();
}

// A desk on the server's books under a login of its own, in the accounting year 2008: a
// parish's office, or a second secretary of one.
std::unique_ptr<TestEnv> desk(const TestEnv &env, const QString &login, int parish)
{
    static int desks = 0;
    auto d = std::make_unique<TestEnv>(TestEnv::Start::EmptySettings, QString("desk-%1").arg(++desks));
    d->writeInstallSettings(parish);
    d->settings.createKey(SettingsStore::DataSourceKey);
    d->settings.setServerAddress(PgCluster::shared().address(env.dbPath, login));
    d->data.open();
    d->session.CurrentParishID = parish;
    d->session.CurrentAccountPeriod = 2008;
    d->session.SetupIncomplete = false;
    return d;
}

// The logins of the three parishes.
void addLogins(const TestEnv &env)
{
    OldYears::Books admin(env.dbPath, false);
    Sql(admin.db(), "SET client_min_messages = warning").exec();
    ServerSecurity::addParishLogin(admin.db(), "kilmore", Fixture::Parish);
    ServerSecurity::addParishLogin(admin.db(), "ballyduff", Fixture::OtherParish);
    ServerSecurity::addParishLogin(admin.db(), "ardmore", Fixture::EmptyParish);
}

int count(const QSqlDatabase &db, const QString &statement, int parish)
{
    return Sql(db, statement).bind(":p", parish).scalar().toInt();
}

constexpr const char *ServerOnly = "about the server's archives, which parishes share; a file's archive holds its every parish";

constexpr const char *FileOnly = "about the database file itself, which the server does not have";

// Runs archive creation, answering the question and then each re-use question in turn.
bool archive(TestEnv &env, int period, Answer question, const QList<Answer> &reuse = {})
{
    env.session.CurrentAccountPeriod = period;
    env.messages.answer(question);
    for (Answer a : reuse)
        env.messages.answer(a);
    const bool made = YearEnd(env.session).CreateArchiveFile();
    if (!env.messages.allAnswered())
        qWarning("answers left over");
    return made;
}

QVariant column(const QSqlDatabase &db, int envNo, const QString &name)
{
    return Sql(db, "SELECT " + name + " FROM Parishioner WHERE EnvNo = :e").bind(":e", envNo).scalar();
}

QStringList titlesFrom(const ScriptedMessages &m, int first)
{
    QStringList titles;
    for (qsizetype i = first; i < m.shown().size(); ++i)
        titles << m.shown().at(i).title;
    return titles;
}

} // namespace

class TestArchive : public QObject {
    Q_OBJECT

private slots:
    void question_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("text");
        QTest::newRow("first archive") << 0 << 0 << 2006 << "Create archive for 2006 and before?";
        QTest::newRow("next year") << 1 << 2006 << 2007 << "Create Archive for 2007?";
        QTest::newRow("up to date") << 1 << 2006 << 2006
                                    << "Archive is already up to date\r\n\r\nThe next year to be archived is 2007: a "
                                       "year is archived when the accounting year is two past it, so 2007 can be "
                                       "archived once the accounting year is 2009.";
        QTest::newRow("years missed") << 1 << 2006 << 2009 << "Create Archive for years 2007 to 2009?";
        QTest::newRow("year set back") << 2 << 2009 << 2007 << "Create Archive for years 2010 to 2007?";
    }

    void question()
    {
        QFETCH(int, count);
        QFETCH(int, last);
        QFETCH(int, year);
        QFETCH(QString, text);
        QCOMPARE(YearEnd::question(count, last, year), text);
    }

    void archivePath_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("archive");
        QTest::newRow("plain") << "/data/parish.mdb" << "/data/parish2006.mdb";
        QTest::newRow("any case") << "/data/Parish.MDB" << "/data/Parish2006.mdb";
        // Only the file name's own ending counts: a folder named like a database file stays as it is.
        QTest::newRow("folder named .mdb") << "/Books.mdb/parish.Mdb" << "/Books.mdb/parish2006.mdb";
        QTest::newRow("no .mdb") << "/data/parish.db" << "";
        QTest::newRow(".mdb not at the end") << "/data/parish.mdb.old" << "";
    }

    void archivePath()
    {
        QFETCH(QString, current);
        QFETCH(QString, archive);
        QCOMPARE(ArchivePath::of(current, 2006), archive);
    }

    // The Part's sequence: 2008 archives 2006 and before, 2009 archives 2007, 2009 again is up
    // to date, 2011 archives 2008 and 2009 into one file. Every year ends in exactly one file.
    void yearsMoveToTheirArchive()
    {
        auto env = OldYears::environment(2008);
        const bool onFile = !TestEngine::onServer();
        const QStringList indexes = onFile ? OldYears::indexes(env->dbPath) : QStringList();
        QVERIFY(archive(*env, 2008, Answer::Ok, {Answer::No, Answer::No}));
        QCOMPARE(env->messages.shown().first().text, QString("Create archive for 2006 and before?"));
        // The strips may drop the file's donations' indexes for speed; both files keep every one as
        // it was. (The server keeps its indexes.)
        if (onFile) {
            QCOMPARE(OldYears::indexes(env->dbPath), indexes);
            QCOMPARE(OldYears::indexes(archiveOf(*env, 2006)), indexes);
        }
        QCOMPARE(archivesOf(*env), QList<int>{2006});
        QCOMPARE(OldYears::fundYears(archiveOf(*env, 2006)), (QSet<int>{2005, 2006}));
        QCOMPARE(OldYears::transactionYears(archiveOf(*env, 2006)), (QSet<int>{2005, 2006}));
        QCOMPARE(OldYears::fundYears(env->dbPath), (QSet<int>{2007, 2008, 2009, 2025, 2026}));
        QCOMPARE(OldYears::transactionYears(env->dbPath), (QSet<int>{2007, 2008, 2009, 2010, 2025, 2026}));
        QVERIFY(!onFile || !QFile::exists(SafeCopy::besideName(archiveOf(*env, 2006))));

        env->messages.clear();
        QVERIFY(archive(*env, 2009, Answer::Ok, {Answer::No, Answer::No}));
        QCOMPARE(env->messages.shown().first().text, QString("Create Archive for 2007?"));
        QCOMPARE(archivesOf(*env), (QList<int>{2006, 2007}));
        QCOMPARE(OldYears::fundYears(archiveOf(*env, 2007)), QSet<int>{2007});
        QCOMPARE(OldYears::transactionYears(archiveOf(*env, 2007)), QSet<int>{2007});

        for (Answer a : {Answer::Ok, Answer::Cancel}) {
            env->messages.clear();
            const QByteArray before = OldYears::state(env->dbPath);
            QVERIFY(!archive(*env, 2009, a));
            QCOMPARE(env->messages.last().text, YearEnd::question(2, 2007, 2007));
            QVERIFY(env->messages.last().text.startsWith("Archive is already up to date\r\n\r\nThe next year to be "
                                                         "archived is 2008"));
            QCOMPARE(archivesOf(*env), (QList<int>{2006, 2007}));
            QCOMPARE(OldYears::state(env->dbPath), before);
        }

        env->messages.clear();
        QVERIFY(archive(*env, 2011, Answer::Ok, {Answer::No}));
        QCOMPARE(env->messages.shown().first().text, QString("Create Archive for years 2008 to 2009?"));
        QCOMPARE(archivesOf(*env), (QList<int>{2006, 2007, 2009}));
        QCOMPARE(OldYears::fundYears(archiveOf(*env, 2009)), (QSet<int>{2008, 2009}));
        QCOMPARE(OldYears::fundYears(env->dbPath), (QSet<int>{2025, 2026}));
        QVERIFY(!OldYears::exists(archiveOf(*env, 2008)));
        QVERIFY(env->data.isOpen());
        QCOMPARE(env->data.fileName(), openName(*env));
    }

    void cancelChangesNothing()
    {
        auto env = OldYears::environment(2008);
        const QByteArray before = OldYears::state(env->dbPath);
        QVERIFY(!archive(*env, 2008, Answer::Cancel));
        QVERIFY(!OldYears::exists(archiveOf(*env, 2006)));
        QVERIFY(archivesOf(*env).isEmpty());
        QCOMPARE(OldYears::state(env->dbPath), before);
    }

    // A failed archive whose current file then cannot be opened again says both, and records nothing.
    void failureKeptWhenTheFileDoesNotOpenAgain()
    {
        if (TestEngine::onServer())
            QSKIP(FileOnly);
        if (!OpenFilesMove)
            QSKIP(OpenFilesStay);
        auto env = OldYears::environment(2008);
        env->messages.answer(Answer::Ok);
        const auto failing = [&](const QString &) {
            QVERIFY(QFile::rename(env->dbPath, env->path("moved away")));
            throw FileError("The disk gave up.");
        };
        QString text;
        try {
            YearEnd(env->session, failing).CreateArchiveFile();
        } catch (const std::exception &e) {
            text = QString::fromUtf8(e.what());
        }
        QVERIFY2(text.contains("The disk gave up."), qPrintable(text));
        QVERIFY2(text.contains("cannot be opened: the file does not exist"), qPrintable(text));
        QVERIFY(archivesOf(*env).isEmpty());
        QVERIFY(!QFile::exists(archiveOf(*env, 2006)));
        QVERIFY(!QFile::exists(SafeCopy::besideName(archiveOf(*env, 2006))));
    }

    // A transaction at 23:59 on 31/12 belongs to its year: it goes to the archive and leaves
    // the current file; one at midnight on 01/01 stays.
    void yearBoundaryOfTransactions()
    {
        auto env = OldYears::environment(2008);
        QVERIFY(archive(*env, 2008, Answer::Ok, {Answer::No, Answer::No}));
        const auto payees = [](const QSqlDatabase &db) {
            Sql q(db, "SELECT Payee FROM \"Transaction\" WHERE Payee IN ('Late 2006', 'Early 2007')");
            q.exec();
            QStringList p;
            while (q.next())
                p << q.value(0).toString();
            return p;
        };
        QCOMPARE(payees(env->data.db()), QStringList{"Early 2007"});
        OldYears::Books a(archiveOf(*env, 2006));
        QCOMPARE(payees(a.db()), QStringList{"Late 2006"});
    }

    // Retired parishioners whose giving ended in the archived years go without a question,
    // before the funds take their donations; then each retired parishioner of this parish
    // with nothing left (0.40 rounds to nothing) is offered, and only those.
    void reuseOfEnvelopes_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("yes makes the placeholder") << Answer::Yes;
        QTest::newRow("no leaves the parishioner") << Answer::No;
    }

    void reuseOfEnvelopes()
    {
        QFETCH(Answer, answer);
        auto env = OldYears::environment(2008);
        QVERIFY(archive(*env, 2008, Answer::Ok, {answer, answer}));
        const QSqlDatabase db = env->data.db();

        QCOMPARE(titlesFrom(env->messages, 1),
                 (QStringList{QString("Re-use envelope number %1?").arg(Fixture::EnvRetired),
                              QString("Re-use envelope number %1?").arg(OldYears::EnvFortyCents)}));
        QCOMPARE(env->messages.shown().at(1).text,
                 QString("Inactive parishioner Patrick Murphy has no current donation information.\r\n"
                         "Deletion will allow re-use of this envelope number.\r\n\r\n"
                         "Warning: This change cannot be undone.\r\n\r\n"
                         "Do you wish to delete this parishioner?"));
        QCOMPARE(env->messages.shown().at(1).buttons, Messages::Buttons::YesNo);
        QVERIFY(column(db, OldYears::EnvLastGave2006, "EnvNo").isNull());
        QCOMPARE(column(db, OldYears::EnvGave2007, "LastName").toString(), QString("Nolan"));
        QCOMPARE(column(db, Fixture::EnvRetiredOther, "Active").toInt(), 0);
        OldYears::Books a(archiveOf(*env, 2006));
        QCOMPARE(column(a.db(), OldYears::EnvLastGave2006, "LastName").toString(), QString("Doyle"));

        if (answer == Answer::Yes) {
            for (int env : {int(Fixture::EnvRetired), OldYears::EnvFortyCents}) {
                QCOMPARE(column(db, env, "FirstName || '/' || LastName || '/' || SecondaryFirstName || '/' || "
                                         "SecondaryLastName || '/' || Addr1 || Addr2 || Addr3 || RSINum || Notes")
                             .toString(),
                         QString("Unused/Unused///"));
                QCOMPARE(column(db, env, "Region").toInt(), 0);
                QCOMPARE(column(db, env, "PAYE").toInt(), 0);
                QCOMPARE(column(db, env, "Active").toInt(), 1);
                QCOMPARE(column(db, env, "ParishID").toInt(), int(Fixture::Parish));
            }
            return;
        }
        QCOMPARE(column(db, Fixture::EnvRetired, "LastName").toString(), QString("Murphy"));
        QCOMPARE(column(db, Fixture::EnvRetired, "Active").toInt(), 0);
        // The question comes again at the next archive.
        const qsizetype seen = env->messages.shown().size();
        QVERIFY(archive(*env, 2009, Answer::Ok, {Answer::No}));
        QCOMPARE(titlesFrom(env->messages, int(seen) + 1).first(),
                 QString("Re-use envelope number %1?").arg(Fixture::EnvRetired));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("start");
        QTest::newRow("archive in use") << "in use" << "An archive cannot be made while the archive of 2006 is in use.";
        QTest::newRow("no .mdb in the path") << "no mdb" << "The database file";
        QTest::newRow("recorded archive exists") << "recorded" << "The archive of 2006 already exists";
        QTest::newRow("year set back below the last archive")
            << "set back"
            << "The current data holds nothing of 2007 or before: the archive of 2008 holds those years already, so "
               "an archive of 2007 would be empty.";
        QTest::newRow("file still being checked") << "checking" << "The database file \"%1\" is still being checked";
    }

    void refusals()
    {
        QFETCH(QString, situation);
        QFETCH(QString, start);
        // A file's name and its check at start are the file's own.
        if (TestEngine::onServer() && (situation == "no mdb" || situation == "checking"))
            QSKIP(FileOnly);
        auto env = OldYears::environment(2008);
        if (situation == "in use" && TestEngine::onServer()) {
            QVERIFY(archive(*env, 2008, Answer::Ok, {Answer::No, Answer::No}));
            env->messages.clear();
            ArchiveView::useArchive(env->session, 2006);
        } else if (situation == "in use") {
            QVERIFY(QFile::copy(env->dbPath, archiveOf(*env, 2006)));
            env->settings.addArchive(2006);
            ArchiveView::useArchive(env->session, 2006);
        } else if (situation == "no mdb") {
            const QString plain = env->path("parish.db");
            env->data.close();
            QVERIFY(QFile::copy(env->dbPath, plain));
            env->pointDataSourceAt(plain);
            env->data.open();
            env->dbPath = plain;
            env->messages.answer(Answer::Ok);
        } else if (situation == "checking") {
            env->data.close();
            env->data.holdChangesUntilChecked();
            env->data.open();
            start = start.arg(QDir::toNativeSeparators(env->dbPath));
        } else {
            QVERIFY(archive(*env, 2008, Answer::Ok, {Answer::No, Answer::No}));
            QVERIFY(archive(*env, 2010, Answer::Ok, {Answer::No}));
            env->messages.clear();
            // Set back: 2006 again, or 2007, which the archive of 2008 took.
            env->session.CurrentAccountPeriod = situation == "recorded" ? 2008 : 2009;
            env->messages.answer(Answer::Ok);
        }
        const QList<int> archives = archivesOf(*env);
        const QByteArray before = OldYears::state(env->dbPath);
        env->messages.answer(Answer::Ok);
        QVERIFY(!YearEnd(env->session).CreateArchiveFile());
        QVERIFY(env->messages.allAnswered());
        QCOMPARE(env->messages.last().title, QString("Action not permitted"));
        QVERIFY2(env->messages.last().text.startsWith(start), qPrintable(env->messages.last().text));
        QCOMPARE(archivesOf(*env), archives);
        QCOMPARE(OldYears::state(env->dbPath), before);
    }

    // A run that recorded its archive and stopped before stripping the current file is finished
    // at the next start; years entered for an archived year afterwards are never taken.
    void interruptedRunIsFinished_data()
    {
        QTest::addColumn<bool>("enteredSince");
        QTest::newRow("interrupted") << false;
        QTest::newRow("a fund entered for 2006 since") << true;
    }

    void interruptedRunIsFinished()
    {
        if (TestEngine::onServer())
            QSKIP("On the server copy, check and strip are one transaction: no run is left half done there (tst_crash kills one)");
        QFETCH(bool, enteredSince);
        auto env = OldYears::environment(2008);
        const QString archive = archiveOf(*env, 2006);
        env->data.close();
        QVERIFY(QFile::copy(env->dbPath, archive));
        YearEnd::StripArchiveOfCurrentData(archive, 2006);
        env->settings.addArchive(2006);
        env->data.reopen();
        if (enteredSince)
            Fixture::insert(env->data.db(), "INSERT INTO Funds (Name, ParishID, AccountPeriod) VALUES ('Late', 1, 2006)",
                            {});
        else
            env->messages.answer(Answer::Ok);

        QCOMPARE(YearEnd(env->session).finishInterruptedArchive(), !enteredSince);
        QVERIFY(env->messages.allAnswered());
        if (enteredSince) {
            QCOMPARE(OldYears::fundYears(env->dbPath).contains(2005), true);
            return;
        }
        QCOMPARE(env->messages.last().title, QString("Archive"));
        QCOMPARE(OldYears::fundYears(env->dbPath), (QSet<int>{2007, 2008, 2009, 2025, 2026}));
        QCOMPARE(OldYears::fundYears(archive), (QSet<int>{2005, 2006}));
        QVERIFY(!YearEnd(env->session).finishInterruptedArchive());
    }

    // A strip that fails leaves the program's connection with the cache it had, not the large one.
    void failedStripGivesBackTheCache()
    {
        if (TestEngine::onServer())
            QSKIP(FileOnly);
        auto env = OldYears::environment(2008);
        Fixture::alter(env->dbPath, {"CREATE TRIGGER KeepFunds BEFORE DELETE ON Funds BEGIN"
                                     " SELECT RAISE(ABORT, 'kept'); END"});
        const int cache = Sql(env->data.db(), "PRAGMA cache_size").scalar().toInt();
        QVERIFY_THROWS_EXCEPTION(DbError, YearEnd(env->session).StripCurrentDBOfArchiveData(2006));
        QCOMPARE(Sql(env->data.db(), "PRAGMA cache_size").scalar().toInt(), cache);
        QCOMPARE(OldYears::fundYears(env->dbPath).contains(2006), true);
    }

    // A strip that fails after it dropped the donations' indexes leaves the file as it was, every
    // index and donation in it.
    void failedStripKeepsEveryIndex()
    {
        if (TestEngine::onServer())
            QSKIP(FileOnly);
        auto env = OldYears::environment(2008);
        const QString copy = env->path("Copy.mdb");
        QVERIFY(QFile::copy(env->dbPath, copy));
        Fixture::alter(copy, {"CREATE TRIGGER KeepGifts BEFORE DELETE ON Donations BEGIN"
                              " SELECT RAISE(ABORT, 'kept'); END"});
        const QStringList indexes = OldYears::indexes(copy);
        const auto donations = [&] {
            SideConnection c(copy, true);
            return Sql(c.db(), "SELECT COUNT(*) FROM Donations").scalar().toInt();
        };
        const int before = donations();
        QVERIFY_THROWS_EXCEPTION(DbError, YearEnd::StripArchiveOfCurrentData(copy, 2006));
        QCOMPARE(OldYears::indexes(copy), indexes);
        QCOMPARE(donations(), before);
    }

    // A journal left hot beside the archive's copy by an earlier run (of another file) is never
    // played back into the new copy: the archive comes out whole.
    void staleJournalBesideTheCopyIsNotPlayedBack()
    {
        if (TestEngine::onServer())
            QSKIP(FileOnly);
        auto env = OldYears::environment(2008);
        const QString copy = SafeCopy::besideName(archiveOf(*env, 2006));
        const QString other = env->path("other.mdb");
        Fixture::build(other);
        {
            SideConnection c(other, false);
            Sql(c.db(), "PRAGMA cache_size=10").exec();
            SqlTransaction tx(c.db());
            Sql(c.db(), "DELETE FROM Donations").exec();
            // More changed pages than the cache holds: the engine writes the journal out whole and
            // changes the file, as a program stopped in the middle would leave them.
            for (int i = 0; i < 400; ++i)
                Fixture::insert(c.db(), "INSERT INTO ParishSubregion (ParishID, RegionName) VALUES (?, ?)",
                                {Fixture::Parish, QString(200, QChar('a' + i % 26))});
            QVERIFY(QFile::copy(other + "-journal", copy + "-journal"));
        }
        QVERIFY(QFile::copy(other, copy));
        QVERIFY(archive(*env, 2008, Answer::Ok, {Answer::No, Answer::No}));
        QCOMPARE(SideConnection(archiveOf(*env, 2006), true).integrityProblem(), QString());
        QCOMPARE(OldYears::fundYears(archiveOf(*env, 2006)), (QSet<int>{2005, 2006}));
        QCOMPARE(OldYears::transactionYears(archiveOf(*env, 2006)), (QSet<int>{2005, 2006}));
        QVERIFY(!QFile::exists(copy + "-journal"));
    }

    // A count of archives that names a missing entry (a settings file damaged, or left by a
    // version that wrote the count and the entry apart) is put right at start and said so; the
    // archives that are listed, the backup and the next archive all work on.
    void countNamingAMissingEntryIsRepairedAtStart()
    {
        if (TestEngine::onServer())
            QSKIP("The server's list of archives is the server's own, not a count in the settings");
        auto env = OldYears::environment(2008);
        QVERIFY(archive(*env, 2008, Answer::Ok, {Answer::No, Answer::No}));
        env->settings.writeInteger(SettingsStore::SettingsKey, "NrArchs", 3);
        env->messages.clear();
        env->messages.answer(Answer::Ok);
        {
            TTBMainForm w(env->session);
            QCOMPARE(env->messages.last().title, QString("Archive"));
            QCOMPARE(env->messages.last().text,
                     QString("The settings counted 3 archives, but the entries of only 1 of them are there (2006)."
                             "\r\n\r\nThe list of archives now holds those; no file has been changed. An archive "
                             "file that is no longer listed stays where it is."));
            QCOMPARE(archivesOf(*env), QList<int>{2006});
            TSelArchYr d(env->session);
            QCOMPARE(child<QComboBox>(d, "ArchYearComboBox")->count(), 1);
        }
        Backup::run(env->session, env->path("Tithebook Backup"), {});
        QVERIFY(archive(*env, 2009, Answer::Ok, {Answer::No}));
        QCOMPARE(archivesOf(*env), (QList<int>{2006, 2007}));
    }

    // At start the interrupted run is finished only once the file's check has passed: nothing is
    // stored in a file before it is known to be sound.
    void interruptedRunIsFinishedAfterTheCheck()
    {
        if (TestEngine::onServer())
            QSKIP("On the server copy, check and strip are one transaction: no run is left half done there (tst_crash kills one)");
        auto env = OldYears::environment(2008);
        const QString archive = archiveOf(*env, 2006);
        env->data.close();
        QVERIFY(QFile::copy(env->dbPath, archive));
        YearEnd::StripArchiveOfCurrentData(archive, 2006);
        env->settings.addArchive(2006);
        env->data.holdChangesUntilChecked();
        TTBMainForm w(env->session);
        QVERIFY(env->messages.shown().isEmpty());
        QVERIFY(OldYears::fundYears(env->dbPath).contains(2005));
        env->messages.answer(Answer::Ok);
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(!env->messages.shown().isEmpty(), 30000);
        QCOMPARE(env->messages.last().title, QString("Archive"));
        QCOMPARE(OldYears::fundYears(env->dbPath), (QSet<int>{2007, 2008, 2009, 2025, 2026}));
    }

    // The dialog lists the recorded years; OK moves the whole program to the archive, read-only,
    // without naming it in "DBQ"; "Use current year" and the program end come back.
    void archiveSelection()
    {
        auto env = OldYears::environment(2008);
        QVERIFY(archive(*env, 2008, Answer::Ok, {Answer::No, Answer::No}));
        QVERIFY(archive(*env, 2009, Answer::Ok, {Answer::No, Answer::No}));
        env->messages.clear();
        {
            TSelArchYr d(env->session);
            QCOMPARE(d.windowTitle(), QString("View Archived Year"));
            auto *box = child<QComboBox>(d, "ArchYearComboBox");
            QCOMPARE(box->count(), 2);
            QCOMPARE(box->itemText(0), QString("2006"));
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(box->placeholderText(), QString("<Select Year>"));
            QCOMPARE(child<QLabel>(d, "ArchiveInUseYearLbl")->text(), QString());
            env->messages.answer(Answer::Ok);
            child<QPushButton>(d, "Button1")->click(); // "<Select Year>": refused, dialog stays
            QCOMPARE(env->messages.last().title, QString("Information required"));
            QCOMPARE(d.result(), int(QDialog::Rejected));
            box->setCurrentIndex(0);
            child<QPushButton>(d, "Button1")->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QVERIFY(env->session.ArchiveInUse());
        QCOMPARE(env->session.ArchiveYearInUse(), QString("2006"));
        QCOMPARE(env->data.fileName(), openName(*env, 2006));
        if (TestEngine::onServer())
            QCOMPARE(env->settings.serverAddress()->database, env->dbPath);
        else
            QCOMPARE(env->settings.databasePath(), env->dbPath);
        QCOMPARE(env->session.SavedDatabasePath(), openName(*env));
        try {
            Sql(env->data.db(), "UPDATE Parishes SET ParishName = 'x'").exec();
            QFAIL("a change to the archive was taken");
        } catch (const DbError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QString("The archive of 2006 can be viewed but not changed."));
        }
        // Another year is named from the current file, not from the archive in use.
        ArchiveView::useArchive(env->session, 2007);
        QCOMPARE(env->data.fileName(), openName(*env, 2007));
        QCOMPARE(env->session.ArchiveYearInUse(), QString("2007"));
        {
            TSelArchYr d(env->session);
            QCOMPARE(child<QLabel>(d, "ArchiveInUseYearLbl")->text(), QString("Currently using archive for 2007"));
            child<QPushButton>(d, "Button3")->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QVERIFY(!env->session.ArchiveInUse());
        QCOMPARE(env->session.ArchiveYearInUse(), QString());
        QCOMPARE(env->data.fileName(), openName(*env));
        QVERIFY(!env->data.isReadOnly());
    }

    void unusableArchiveKeepsTheFileInUse_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("file missing") << "missing";
        QTest::newRow("not a database") << "garbage";
    }

    void unusableArchiveKeepsTheFileInUse()
    {
        QFETCH(QString, damage);
        // The server's archive is its own schema: nothing writes over it as a file.
        if (TestEngine::onServer() && damage == "garbage")
            QSKIP(FileOnly);
        auto env = OldYears::environment(2008);
        QVERIFY(archive(*env, 2008, Answer::Ok, {Answer::No, Answer::No}));
        TSelArchYr d(env->session);
        child<QComboBox>(d, "ArchYearComboBox")->setCurrentIndex(0);
        removeArchive(*env, 2006);
        if (damage == "garbage") {
            QFile f(archiveOf(*env, 2006));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        }
        env->messages.expectError();
        child<QPushButton>(d, "Button1")->click();
        QVERIFY(env->messages.last().text.startsWith("The archive of 2006 cannot be opened"));
        QVERIFY(env->messages.last().text.endsWith("The program stays on the data it was showing."));
        QVERIFY(!env->session.ArchiveInUse());
        QCOMPARE(env->data.fileName(), openName(*env));
        QVERIFY(!env->data.isReadOnly());
    }

    // An archive that fails to open once its check has passed: its own failure is told first,
    // also when the file that was in use does not open again either.
    void failedSwitchKeepsItsFailure()
    {
        if (TestEngine::onServer())
            QSKIP(FileOnly);
        if (!OpenFilesMove)
            QSKIP(OpenFilesStay);
        auto env = OldYears::environment(2008);
        QVERIFY(archive(*env, 2008, Answer::Ok, {Answer::No, Answer::No}));
        const auto vanishing = [&](int done, int steps) {
            if (done == steps) {
                QVERIFY(QFile::rename(archiveOf(*env, 2006), env->path("archive moved away")));
                QVERIFY(QFile::rename(env->dbPath, env->path("current moved away")));
            }
        };
        QString text;
        try {
            ArchiveView::useArchive(env->session, 2006, vanishing);
        } catch (const DbError &e) {
            text = QString::fromUtf8(e.what());
        }
        QVERIFY2(text.startsWith(QString("The database file \"%1\" cannot be opened").arg(QDir::toNativeSeparators(archiveOf(*env, 2006)))),
                 qPrintable(text));
        QVERIFY2(text.contains(QString("The database file \"%1\" cannot be opened").arg(QDir::toNativeSeparators(env->dbPath))), qPrintable(text));
        QVERIFY(!env->session.ArchiveInUse());
    }

    // A failed switch to another archive stays on the first, which still refuses every change
    // with its own plain words.
    void failedSwitchKeepsTheArchiveRefusal()
    {
        if (!OpenFilesMove)
            QSKIP(OpenFilesStay);
        auto env = OldYears::environment(2008);
        QVERIFY(archive(*env, 2008, Answer::Ok, {Answer::No, Answer::No}));
        QVERIFY(archive(*env, 2009, Answer::Ok, {Answer::No, Answer::No}));
        env->messages.clear();
        ArchiveView::useArchive(env->session, 2006);
        const auto vanishing = [&](int done, int steps) {
            if (done == steps)
                removeArchive(*env, 2007);
        };
        QVERIFY_THROWS_EXCEPTION(DbError, ArchiveView::useArchive(env->session, 2007, vanishing));
        QCOMPARE(env->data.fileName(), openName(*env, 2006));
        QCOMPARE(env->session.ArchiveYearInUse(), QString("2006"));
        QVERIFY(env->data.isReadOnly());
        try {
            Sql(env->data.db(), "UPDATE Parishes SET ParishName = 'x'").exec();
            QFAIL("a change to the archive was taken");
        } catch (const DbError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QString("The archive of 2006 can be viewed but not changed."));
        }
    }

    // Two parishes year-end on days of their own into the one schema of 2006; each login sees
    // its own rows there alone, each parish's archive holds what its live tables held, and the
    // list of archives is the server's, the same at every desk of the parish.
    void parishesShareTheYearsArchive()
    {
        if (!TestEngine::onServer())
            QSKIP(ServerOnly);
        auto env = OldYears::environment(2008);
        addLogins(*env);
        const int parishes[] = {Fixture::Parish, Fixture::OtherParish};
        QList<YearEndStore::Holding> held;
        for (int parish : parishes)
            held << YearEndStore::holdingUpTo(env->data.db(), 2006, parish);
        QVERIFY(!held.at(1).isEmpty());
        auto kilmore = desk(*env, "kilmore", Fixture::Parish);
        QVERIFY(archive(*kilmore, 2008, Answer::Ok, {Answer::No, Answer::No}));
        auto ballyduff = desk(*env, "ballyduff", Fixture::OtherParish);
        QVERIFY(archive(*ballyduff, 2008, Answer::Ok, {Answer::No}));

        const QString archive2006 = archiveOf(*env, 2006);
        for (const auto &[login, parish] : {std::pair{"kilmore", int(Fixture::Parish)},
                                            std::pair{"ballyduff", int(Fixture::OtherParish)}}) {
            OldYears::Books own(archive2006, true, login);
            for (const char *table : {"Funds", "Donations", "Parishioner", "Parishes", "\"Transaction\""})
                QVERIFY2(count(own.db(), QString("SELECT COUNT(*) FROM ") + table + " WHERE ParishID <> :p", parish) == 0,
                         table);
            QCOMPARE(count(own.db(), "SELECT COUNT(*) FROM Parishes WHERE ParishID = :p", parish), 1);
        }
        OldYears::Books all(archive2006);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(YearEndStore::holdingUpTo(all.db(), 2006, parishes[i]), held.at(i));
            QVERIFY(YearEndStore::holdingUpTo(env->data.db(), 2006, parishes[i]).isEmpty());
        }
        QCOMPARE(kilmore->data.archives(Fixture::Parish), QList<int>{2006});
        QCOMPARE(desk(*env, "kilmore", Fixture::Parish)->data.archives(Fixture::Parish), QList<int>{2006});
        QCOMPARE(ballyduff->data.archives(Fixture::OtherParish), QList<int>{2006});
        QCOMPARE(desk(*env, "ardmore", Fixture::EmptyParish)->data.archives(Fixture::EmptyParish), QList<int>());

        // Each desk views its own archive of 2006, and only its own.
        ArchiveView::useArchive(ballyduff->session, 2006);
        QCOMPARE(count(ballyduff->data.db(), "SELECT COUNT(*) FROM Funds WHERE ParishID = :p", Fixture::Parish), 0);
        QCOMPARE(count(ballyduff->data.db(), "SELECT COUNT(*) FROM Funds WHERE AccountPeriod = 2006 AND ParishID = :p",
                       Fixture::OtherParish),
                 1);
        ArchiveView::ArchiveResetToCurrentData(ballyduff->session);
        QVERIFY(!ballyduff->data.isReadOnly());
    }

    // The diocese's finance login may archive any parish's years, one parish at a time: the one
    // it works on. Another parish's rows stay where they were.
    void financeLoginArchivesTheParishItWorksOn()
    {
        if (!TestEngine::onServer())
            QSKIP(ServerOnly);
        auto env = OldYears::environment(2008);
        {
            OldYears::Books admin(env->dbPath, false);
            ServerSecurity::addFinanceLogin(admin.db(), "diocese");
        }
        const YearEndStore::Holding kept = YearEndStore::holdingUpTo(env->data.db(), 2006, Fixture::Parish);
        const YearEndStore::Holding moved = YearEndStore::holdingUpTo(env->data.db(), 2006, Fixture::OtherParish);
        auto diocese = desk(*env, "diocese", Fixture::OtherParish);
        QVERIFY(archive(*diocese, 2008, Answer::Ok, {Answer::No}));
        QCOMPARE(YearEndStore::holdingUpTo(env->data.db(), 2006, Fixture::Parish), kept);
        QVERIFY(YearEndStore::holdingUpTo(env->data.db(), 2006, Fixture::OtherParish).isEmpty());
        OldYears::Books archived(archiveOf(*env, 2006));
        QCOMPARE(YearEndStore::holdingUpTo(archived.db(), 2006, Fixture::OtherParish), moved);
        QVERIFY(YearEndStore::holdingUpTo(archived.db(), 2006, Fixture::Parish).isEmpty());
        QCOMPARE(diocese->data.archives(Fixture::OtherParish), QList<int>{2006});
        QCOMPARE(diocese->data.archives(Fixture::Parish), QList<int>());
    }

    // An archive that does not hold what the current data holds is never taken: the copy, its
    // check and the strip go back together, and the user is told. Here the year's schema was
    // made beforehand with a trigger that alters every fund copied into it.
    void archiveThatDiffersIsRefused()
    {
        if (!TestEngine::onServer())
            QSKIP(ServerOnly);
        auto env = OldYears::environment(2008);
        {
            OldYears::Books admin(env->dbPath, false);
            for (const char *statement : {
                     "CREATE SCHEMA archive_2006",
                     "CREATE TABLE archive_2006.funds (LIKE public.funds)",
                     "CREATE FUNCTION archive_2006.altered() RETURNS trigger LANGUAGE plpgsql AS"
                     " $$ BEGIN NEW.Name := 'Altered'; RETURN NEW; END $$",
                     "CREATE TRIGGER altered BEFORE INSERT ON archive_2006.funds FOR EACH ROW"
                     " EXECUTE FUNCTION archive_2006.altered()",
                 })
                Sql(admin.db(), statement).exec();
        }
        const QByteArray before = OldYears::state(env->dbPath);
        env->session.CurrentAccountPeriod = 2008;
        env->messages.answer(Answer::Ok);
        try {
            YearEnd(env->session).CreateArchiveFile();
            QFAIL("an archive that differs was taken");
        } catch (const FileError &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QString("The archive of 2006 in %1 does not hold the same funds, donations and transactions of "
                             "2006 and before as the current data.\r\n\r\nNo archive has been made; the current data "
                             "has not been changed.")
                         .arg(openName(*env)));
        }
        QCOMPARE(OldYears::state(env->dbPath), before);
        QVERIFY(archivesOf(*env).isEmpty());
        OldYears::Books archived(archiveOf(*env, 2006));
        QCOMPARE(Sql(archived.db(), "SELECT COUNT(*) FROM funds").scalar().toInt(), 0);
    }

    // A parish's login reads the archive and nothing more, whatever SQL it sends; the function
    // that copies into it acts for the login's own parish alone, and once per year.
    void parishLoginOnlyReadsTheArchive()
    {
        if (!TestEngine::onServer())
            QSKIP(ServerOnly);
        auto env = OldYears::environment(2008);
        addLogins(*env);
        auto kilmore = desk(*env, "kilmore", Fixture::Parish);
        QVERIFY(archive(*kilmore, 2008, Answer::Ok, {Answer::No, Answer::No}));
        const QString archive2006 = archiveOf(*env, 2006);
        const QByteArray before = OldYears::state(archive2006);
        OldYears::Books raw(env->dbPath, false, "kilmore");
        for (const char *statement : {
                 "INSERT INTO archive_2006.Funds (FundID, Name, ParishID, AccountPeriod) VALUES (9999, 'x', 1, 2006)",
                 "UPDATE archive_2006.Funds SET Name = 'x'",
                 "DELETE FROM archive_2006.Donations",
                 "DROP TABLE archive_2006.Funds",
                 "CREATE TABLE archive_2006.Extra (x INTEGER)",
                 "ALTER TABLE archive_2006.Funds DISABLE ROW LEVEL SECURITY",
                 "SELECT archive_parish_year(2, 2007)",
                 "SELECT archive_parish_year(1, 2006)",
             }) {
            try {
                Sql(raw.db(), statement).exec();
                QFAIL(qPrintable(QString("taken: ") + statement));
            } catch (const DbError &) {
            }
        }
        QCOMPARE(OldYears::state(archive2006), before);
    }

    // A second desk's year end of the same parish is refused while one runs, before anything is
    // asked or touched; another parish's runs meanwhile, and the second desk's once the first is done.
    void oneYearEndAtATimePerParish()
    {
        if (!TestEngine::onServer())
            QSKIP("The file's own lock keeps a second program off the whole file");
        auto env = OldYears::environment(2008);
        addLogins(*env);
        auto first = desk(*env, "kilmore", Fixture::Parish);
        auto second = desk(*env, "kilmore", Fixture::Parish);
        auto other = desk(*env, "ballyduff", Fixture::OtherParish);
        {
            const ServerArchive::YearEndLock running(first->data.db(), Fixture::Parish);
            QVERIFY(running.held());
            const QByteArray before = OldYears::state(env->dbPath);
            second->messages.answer(Answer::Ok);
            QVERIFY(!YearEnd(second->session).CreateArchiveFile());
            QCOMPARE(second->messages.shown().size(), 1);
            QCOMPARE(second->messages.last().title, QString("Action not permitted"));
            QCOMPARE(second->messages.last().text,
                     QString("The archive of this parish's years is being made at another desk on %1 at this moment."
                             "\r\n\r\nNo archive has been made here; try again once it has finished.")
                         .arg(openName(*second)));
            QCOMPARE(OldYears::state(env->dbPath), before);
            QVERIFY(archive(*other, 2008, Answer::Ok, {Answer::No}));
        }
        QVERIFY(archive(*second, 2008, Answer::Ok, {Answer::No, Answer::No}));
        QCOMPARE(second->data.archives(Fixture::Parish), QList<int>{2006});
    }

    void noArchivesYet()
    {
        auto env = OldYears::environment(2008);
        TSelArchYr d(env->session);
        auto *box = child<QComboBox>(d, "ArchYearComboBox");
        QCOMPARE(box->count(), 0);
        QCOMPARE(box->placeholderText(), QString("No Archived years available."));
        QVERIFY(!child<QPushButton>(d, "Button1")->isEnabled());
    }

    // The main window's menu runs archive creation with the Part's status texts, shows which
    // archive is in use, and goes back to the current file at its end.
    void mainWindowMenus()
    {
        auto env = OldYears::environment(2008);
        {
            TTBMainForm w(env->session);
            w.findChild<QSpinBox *>("AccYearSpinEdit")->setValue(2008);
            env->messages.answer(Answer::Ok).answer(Answer::No).answer(Answer::No);
            w.findChild<QAction *>("Archive1")->trigger();
            QVERIFY(env->messages.allAnswered());
            QVERIFY2(w.statusPanel(0)->text().startsWith("Archive complete, " +
                                                         QDate::currentDate().toString("dd/MM/yyyy")),
                     qPrintable(w.statusPanel(0)->text()));
            env->messages.answer(Answer::Cancel);
            w.findChild<QAction *>("Archive1")->trigger();
            QCOMPARE(w.statusPanel(0)->text(), QString("Creating archive, please wait..."));

            QTimer::singleShot(0, [] {
                auto *d = qobject_cast<TSelArchYr *>(QApplication::activeModalWidget());
                QVERIFY(d);
                child<QComboBox>(*d, "ArchYearComboBox")->setCurrentIndex(0);
                child<QPushButton>(*d, "Button1")->click();
            });
            w.findChild<QAction *>("ArchivedYear1")->trigger();
            QVERIFY(env->session.ArchiveInUse());
            QVERIFY2(w.windowTitle().contains("archive of 2006"), qPrintable(w.windowTitle()));
            QCOMPARE(env->data.fileName(), openName(*env, 2006));
        }
        QVERIFY(!env->session.ArchiveInUse());
        QCOMPARE(env->data.fileName(), openName(*env));
    }
};

QTEST_MAIN(TestArchive)
#include "tst_archive.moc"
