#include "data/TBDataMod.h"
#include "data/DbError.h"
#include "data/DbFailure.h"
#include "data/Dialect.h"
#include "data/FileAccess.h"
#include "data/FileError.h"
#include "data/SafeCopy.h"
#include "data/ServerArchive.h"
#include "data/ServerSecurity.h"
#include "data/Schema.h"
#include "data/Sql.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QtDebug>
#include <QFileInfo>
#include <QDir>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <exception>
#include <QCoreApplication>

namespace {

struct Table {
    QString name;
    QStringList columns;
};

// Runs body on a connection of its own made with driver, after open has opened it (throwing why
// not); closes it whatever happens.
template <typename Open, typename Body>
void withOwnConnection(const char *driver, Open open, Body body)
{
    const QString name = "own-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::exception_ptr failure;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QLatin1String(driver), name);
        try {
            open(d);
            body(d);
        } catch (...) {
            failure = std::current_exception();
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (failure)
        std::rethrow_exception(failure);
}

// Runs body on a connection of its own to path (a file, or ":memory:").
template <typename Body>
void withConnection(const QString &path, const QString &options, Body body)
{
    withOwnConnection(Dialect::FileDriver, [&](QSqlDatabase &d) {
        d.setDatabaseName(path);
        d.setConnectOptions(options);
        if (!d.open())
            throw DbFailure::from(d.lastError(), path, QStringLiteral("open"));
    }, body);
}

// The tables and their columns as the schema makes them up to a version: read once per version
// from a database built in memory. The check at start asks from its own thread.
QList<Table> expectedTables(int version)
{
    static QMutex guard;
    const QMutexLocker locked(&guard);
    static QHash<int, QList<Table>> byVersion;
    if (const auto it = byVersion.constFind(version); it != byVersion.constEnd())
        return *it;
    QList<Table> found;
    withConnection(QStringLiteral(":memory:"), QString(), [&](const QSqlDatabase &d) {
        Schema::create(d, version);
        for (const QString &name : Dialect::tablesOf(d))
            found.append({name, Dialect::columnsOf(d, name)});
    });
    return *byVersion.insert(version, found);
}

int versionOf(const QSqlDatabase &db) { return Dialect::schemaVersion(db); }

// Why a file that the engine refused at opening cannot be used, in a few words.
QString refusalReason(const DbError &e)
{
    switch (e.kind()) {
    case DbError::Kind::NotADatabase:
        return QCoreApplication::translate("TTBDataMod", "it is not a database");
    case DbError::Kind::Damaged:
        return QCoreApplication::translate("TTBDataMod", "it is damaged");
    case DbError::Kind::Locked:
        return QCoreApplication::translate("TTBDataMod", "it is in use by another program");
    case DbError::Kind::Gone:
        return QCoreApplication::translate("TTBDataMod", "the file does not exist");
    default:
        return QCoreApplication::translate("TTBDataMod", "it cannot be read");
    }
}

// Reason the open connection is not a database of this schema, or empty. A file the engine
// cannot read throws, so the caller learns what kind of failure it was.
QString schemaProblem(const QSqlDatabase &db)
{
    const int version = versionOf(db);
    if (version > TTBDataMod::SchemaVersion)
        return QCoreApplication::translate("TTBDataMod", "it belongs to a newer version of the program");
    // A file of an older version has the tables of its own; it is upgraded once it opens.
    for (const Table &t : expectedTables(std::max(version, 1))) {
        const QStringList present = Dialect::columnsOf(db, t.name);
        if (present.isEmpty())
            return QCoreApplication::translate("TTBDataMod", "it is not a Tithebook database (it has no table %1)").arg(t.name);
        for (const QString &column : t.columns)
            if (!present.contains(column, Qt::CaseInsensitive))
                return QCoreApplication::translate("TTBDataMod", "it is not a Tithebook database (the table %1 has no column %2)")
                    .arg(t.name, column);
    }
    if (version < 1)
        return QCoreApplication::translate("TTBDataMod", "it is not a Tithebook database (it carries no version of the program)");
    return {};
}

// Reads every table and its indexes, one step each; a damaged page anywhere in them shows.
QString damage(const QSqlDatabase &db, const TTBDataMod::CheckProgress &progress)
{
    const QList<Table> &tables = expectedTables(std::max(versionOf(db), 1));
    try {
        for (qsizetype i = 0; i < tables.size(); ++i) {
            if (progress)
                progress(int(i), int(tables.size()));
            Sql check(db, QStringLiteral("SELECT * FROM pragma_quick_check(:table)"));
            check.bind(":table", tables[i].name).exec();
            if (!check.next() || check.value(0).toString() != QLatin1String("ok"))
                return QCoreApplication::translate("TTBDataMod", "it is damaged");
        }
    } catch (const DbError &e) {
        return refusalReason(e);
    }
    if (progress)
        progress(int(tables.size()), int(tables.size()));
    return {};
}

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

QString fileProblem(const QString &path)
{
    if (path.isEmpty())
        return QCoreApplication::translate("TTBDataMod", "no database file is named");
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("TTBDataMod", "the file does not exist");
    if (!info.isFile())
        return QCoreApplication::translate("TTBDataMod", "it is not a file");
    if (!info.isReadable())
        return QCoreApplication::translate("TTBDataMod", "the file cannot be read");
    return {};
}

DbError openFailure(const QString &path, const QString &reason, DbError::Kind kind = DbError::Kind::Refused)
{
    return DbError(QCoreApplication::translate("TTBDataMod", "The database file \"%1\" cannot be opened: %2.").arg(native(path), reason), kind);
}

DbError openFailure(const QString &path, const DbError &refusal)
{
    return openFailure(path, refusalReason(refusal), refusal.kind());
}

// Whether the engine can write to the file: a change made and taken back, which needs the
// file and a journal beside it.
OpenFile::Hold writeHold(const QSqlDatabase &db)
{
    try {
        SqlTransaction tx(db);
        Sql(db, QStringLiteral("PRAGMA user_version = %1").arg(TTBDataMod::SchemaVersion)).exec();
    } catch (const DbError &e) {
        if (e.kind() == DbError::Kind::ReadOnlyFile)
            return OpenFile::Hold::ReadOnlyFile;
        if (e.kind() == DbError::Kind::ReadOnlyFolder)
            return OpenFile::Hold::ReadOnlyFolder;
    }
    return OpenFile::Hold::None;
}

// The file as it stands: another file put under its name since differs.
QString identityOf(const QString &path)
{
    const QFileInfo info(path);
    return QStringLiteral("%1/%2/%3")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.birthTime().toMSecsSinceEpoch());
}

// Opens d on the server; a DbError says why not, in the user's words (the server's own go to the
// diagnostic output only, without what they quote).
void connectToServer(QSqlDatabase &d, const ServerAddress &address, const QString &password)
{
    // Without it every server would seem unreachable.
    if (!QSqlDatabase::isDriverAvailable(QLatin1String(Dialect::ServerDriver)))
        throw DbError(QCoreApplication::translate("TTBDataMod", "The books cannot be opened on %1: this installation of "
                                                  "Tithebook has no driver for PostgreSQL servers, so it keeps its books "
                                                  "in a database file only.").arg(address.describe()));
    d.setHostName(address.host);
    d.setPort(address.port);
    d.setDatabaseName(address.database);
    d.setUserName(address.user);
    d.setPassword(password);
    // A server that does not answer is told in seconds, not after the system's long wait.
    d.setConnectOptions(QStringLiteral("connect_timeout=10;application_name=Tithebook"));
    if (d.open())
        return;
    qWarning().noquote() << "database: cannot connect:" << Dialect::serverErrorForLog(d.lastError());
    const DbError::Kind kind = Dialect::serverKind(d.lastError());
    if (kind == DbError::Kind::NoPassword)
        throw DbError(DbFailure::serverMessage(kind, address.describe()), kind);
    throw DbError(QCoreApplication::translate("TTBDataMod", "The books cannot be opened: the server that keeps them (%1) "
                                              "cannot be reached, or refused the login.\r\n\r\nCheck the network and the "
                                              "server's details under File / Configure (or ask whoever looks after the "
                                              "server), then try again.").arg(address.describe()),
                  DbError::Kind::NoServer);
}

} // namespace

TTBDataMod::TTBDataMod(SettingsStore &settings, QString connectionName)
    : m_settings(settings), m_connectionName(std::move(connectionName))
{
    QSqlDatabase::addDatabase(QLatin1String(Dialect::FileDriver), m_connectionName);
}

void TTBDataMod::useDriver(const char *driver)
{
    if (db().driverName() == QLatin1String(driver))
        return;
    close();
    QSqlDatabase::removeDatabase(m_connectionName);
    QSqlDatabase::addDatabase(QLatin1String(driver), m_connectionName);
}

TTBDataMod::~TTBDataMod()
{
    // The program is ending: the check stops at the next table rather than read the rest.
    m_stopCheck = true;
    waitForCheck();
    close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase TTBDataMod::db() const { return QSqlDatabase::database(m_connectionName, false); }

bool TTBDataMod::isOpen() const { return db().isOpen(); }

QString TTBDataMod::fileName() const { return isOpen() ? m_open.path : QString(); }

QString TTBDataMod::fileWorkRefusal() const
{
    if (!onServer())
        return {};
    return QCoreApplication::translate("TTBDataMod", "The books are on a shared server (%1), not in a database file: "
                                       "what is done to a file cannot be done to them.").arg(m_open.path);
}

QString TTBDataMod::permissionsFrom() const { return onServer() && isOpen() ? FileAccess::OwnerOnly : fileName(); }

bool TTBDataMod::isReadOnly() const
{
    if (!isOpen())
        return false;
    switch (m_open.hold) {
    case OpenFile::Hold::None:
    case OpenFile::Hold::Checking:
    case OpenFile::Hold::InUseElsewhere:
        return false;
    default:
        return true;
    }
}

QString TTBDataMod::changeRefusal() const
{
    const QString file = native(m_open.path);
    if (m_open.hold == OpenFile::Hold::InUseElsewhere) {
        QString text = QCoreApplication::translate("TTBDataMod", "The database file \"%1\" cannot be opened: it is in use by %2.\r\n\r\n"
                                      "While that copy has the file open, this copy of Tithebook does not read, "
                                      "change, copy or replace it, so that neither copy undoes the other's work."
                                      "\r\n\r\n   Close the other copy of Tithebook, then start Tithebook again.")
                           .arg(file, m_open.holder.describe());
        if (!m_open.holder.lockFile.isEmpty())
            text += QCoreApplication::translate("TTBDataMod", "\r\n   If Tithebook no longer runs on the computer \"%1\", remove the lock file "
                                   "\"%2\" first.")
                        .arg(m_open.holder.host, native(m_open.holder.lockFile));
        return text;
    }
    if (!isOpen())
        return DbFailure::message(DbError::Kind::NotOpen, m_open.path);
    switch (m_open.hold) {
    case OpenFile::Hold::None:
    case OpenFile::Hold::InUseElsewhere:
        return {};
    case OpenFile::Hold::ReadOnlyFile:
        return DbFailure::message(DbError::Kind::ReadOnlyFile, m_open.path);
    case OpenFile::Hold::ReadOnlyFolder:
        return DbFailure::message(DbError::Kind::ReadOnlyFolder, m_open.path);
    case OpenFile::Hold::Archive:
        return QCoreApplication::translate("TTBDataMod", "The archive of %1 can be viewed but not changed.").arg(m_open.archiveYear);
    case OpenFile::Hold::Checking:
        return QCoreApplication::translate("TTBDataMod", "The database file \"%1\" is still being checked, as it is at every start; nothing "
                              "can be stored in it until the check has passed. What you entered has not been "
                              "stored.\r\n\r\nTry again in a moment.")
            .arg(file);
    case OpenFile::Hold::Damaged:
        return QCoreApplication::translate("TTBDataMod", "The database file \"%1\" cannot be used safely: %2. So that nothing more is lost, "
                              "nothing is stored in it; what you entered has not been stored.\r\n\r\nRestore your "
                              "last backup under File / Restore... (File / Configure shows the backup's name and "
                              "date).")
            .arg(file, m_open.damage);
    }
    return {};
}

void TTBDataMod::applyHold()
{
    QSqlDatabase d = db();
    if (!d.isOpen())
        return;
    // A file or folder found read-only is left to the engine, which tells which of them it is at
    // the moment of the change: one made writable since takes the change.
    const bool engineDecides = !m_open.readOnlyAsked && (m_open.hold == OpenFile::Hold::ReadOnlyFile ||
                                                         m_open.hold == OpenFile::Hold::ReadOnlyFolder);
    const DbError::Kind kind =
        m_open.hold == OpenFile::Hold::Damaged ? DbError::Kind::Damaged : DbError::Kind::ReadOnlyFile;
    Sql::holdChanges(d, engineDecides ? QString() : changeRefusal(), kind);
}

void TTBDataMod::open()
{
    if (const std::optional<ServerAddress> server = m_settings.serverAddress()) {
        m_checkAtFirstOpen = false;
        openServer(*server);
        return;
    }
    // The data source's file is the one a second program must keep off.
    const QString path = m_settings.databasePath();
    const bool check = std::exchange(m_checkAtFirstOpen, false);
    if (const LockHolder holder = m_lock.take(path); !holder.isNobody()) {
        close();
        OpenFile refused;
        refused.role = OpenFile::Role::Current;
        refused.path = path;
        refused.currentPath = path;
        refused.hold = OpenFile::Hold::InUseElsewhere;
        refused.holder = holder;
        m_open = refused;
        throw openFailure(path, QCoreApplication::translate("TTBDataMod", "it is in use by %1").arg(holder.describe()), DbError::Kind::Locked);
    }
    openFile(path);
    if (check && m_open.hold == OpenFile::Hold::None) {
        m_verdict = {path, identityOf(path), OpenFile::Hold::Checking, {}};
        m_open.hold = OpenFile::Hold::Checking;
        applyHold();
    }
}

void TTBDataMod::openFile(const QString &path, bool readOnly)
{
    OpenFile next;
    next.hold = connectTo(path, readOnly);
    next.role = OpenFile::Role::Current;
    next.path = path;
    next.currentPath = path;
    next.readOnlyAsked = readOnly;
    settle(next);
}

void TTBDataMod::openServer(const ServerAddress &address)
{
    useDriver(Dialect::ServerDriver);
    close();
    const QString where = address.describe();
    const auto refused = [&](const QString &reason) {
        return DbError(QCoreApplication::translate("TTBDataMod", "The books cannot be opened in %1: %2.").arg(where, reason));
    };
    QSqlDatabase d = db();
    connectToServer(d, address, m_password);
    QString problem;
    try {
        problem = schemaProblem(d);
        m_version = versionOf(d);
        if (problem.isEmpty() && m_version < SchemaVersion)
            Schema::upgrade(d, QString(), m_version, m_upgradeReport);
    } catch (const DbError &e) {
        d.close();
        throw refused(QString::fromUtf8(e.what()));
    }
    if (!problem.isEmpty()) {
        d.close();
        throw refused(problem);
    }
    m_version = SchemaVersion;
    OpenFile next;
    next.role = OpenFile::Role::Current;
    next.path = where;
    next.currentPath = where;
    next.server = address;
    settle(next);
}

void TTBDataMod::openArchive(const QString &path, int year)
{
    connectTo(path, true);
    OpenFile next;
    next.role = OpenFile::Role::Archive;
    next.path = path;
    next.currentPath = m_open.currentPath;
    next.archiveYear = year;
    next.hold = OpenFile::Hold::Archive;
    next.readOnlyAsked = true;
    settle(next);
}

void TTBDataMod::openServerArchive(int year)
{
    QSqlDatabase d = db();
    if (!ServerArchive::exists(d, year))
        throw DbError(QCoreApplication::translate("TTBDataMod", "there is no such archive on the server"));
    const QString was = ServerArchive::useSchema(d, year, false);
    QString problem;
    try {
        problem = schemaProblem(d);
    } catch (const DbError &e) {
        problem = QString::fromUtf8(e.what());
    }
    if (!problem.isEmpty()) {
        ServerArchive::restoreSchema(d, was, false);
        throw DbError(problem);
    }
    m_version = versionOf(d);
    OpenFile next = m_open;
    next.role = OpenFile::Role::Archive;
    next.archiveYear = year;
    next.hold = OpenFile::Hold::Archive;
    next.readOnlyAsked = true;
    settle(next);
}

QList<int> TTBDataMod::archives(int parishId) const
{
    return onServer() ? ServerArchive::yearsOf(db(), parishId) : m_settings.archives();
}

void TTBDataMod::settle(OpenFile next)
{
    // A check's verdict stays with the file it was given for, as long as that file is there.
    if (next.hold == OpenFile::Hold::None && m_verdict.hold != OpenFile::Hold::None && m_verdict.path == next.path &&
        m_verdict.identity == identityOf(next.path)) {
        next.hold = m_verdict.hold;
        next.damage = m_verdict.damage;
    }
    m_open = std::move(next);
    applyHold();
}

void TTBDataMod::reopen()
{
    const OpenFile last = m_open;
    if (last.server) {
        openServer(*last.server);
        if (last.role == OpenFile::Role::Archive)
            openServerArchive(last.archiveYear);
    } else if (last.path.isEmpty() || last.hold == OpenFile::Hold::InUseElsewhere)
        open();
    else if (last.role == OpenFile::Role::Archive)
        openArchive(last.path, last.archiveYear);
    else
        openFile(last.path, last.readOnlyAsked);
}

void TTBDataMod::whileClosed(const QStringList &discardOnFailure, const std::function<void()> &work)
{
    if (heldElsewhere())
        throw DbError(changeRefusal(), DbError::Kind::Locked);
    if (onServer())
        throw DbError(fileWorkRefusal());
    close();
    std::exception_ptr failure;
    QString failureText;
    try {
        work();
    } catch (const std::exception &e) {
        failure = std::current_exception();
        failureText = QString::fromUtf8(e.what());
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        for (const QString &part : discardOnFailure)
            SafeCopy::discard(part);
    try {
        if (!isOpen())
            reopen();
    } catch (const DbError &e) {
        if (failureText.isEmpty())
            throw;
        throw DbError(failureText + QStringLiteral("\r\n\r\n") + QString::fromUtf8(e.what()), e.kind());
    }
    if (failure)
        std::rethrow_exception(failure);
}

QString TTBDataMod::inUseBy(const QString &path) const
{
    const LockHolder holder = m_lock.holderOf(path);
    return holder.isNobody() ? QString() : QCoreApplication::translate("TTBDataMod", "it is in use by %1").arg(holder.describe());
}

OpenFile::Hold TTBDataMod::connectTo(const QString &path, bool readOnly)
{
    useDriver(Dialect::FileDriver);
    close();
    if (const QString problem = fileProblem(path); !problem.isEmpty())
        throw openFailure(path, problem);
    QSqlDatabase d = db();
    d.setDatabaseName(path);
    d.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
    if (!d.open())
        throw openFailure(path, DbFailure::from(d.lastError(), path, QStringLiteral("open")));
    QString problem;
    try {
        problem = schemaProblem(d);
    } catch (const DbError &e) {
        d.close();
        throw openFailure(path, e);
    }
    if (!problem.isEmpty()) {
        d.close();
        throw openFailure(path, problem);
    }
    if (readOnly) {
        m_version = versionOf(d);
        return OpenFile::Hold::ReadOnlyFile;
    }
    QSqlQuery pragma(d);
    // A closed database is one self-contained file that can be copied byte for byte.
    pragma.exec("PRAGMA journal_mode=DELETE");
    pragma.exec("PRAGMA synchronous=FULL");
    const OpenFile::Hold hold = writeHold(d);
    m_version = versionOf(d);
    if (m_version < SchemaVersion && hold == OpenFile::Hold::None) {
        try {
            Schema::upgrade(d, path, m_version, m_upgradeReport);
        } catch (const std::exception &e) {
            d.close();
            throw DbError(QCoreApplication::translate("TTBDataMod", "The database file \"%1\" could not be upgraded for this version of the "
                                         "program; it is left as it was.\r\n\r\n%2")
                              .arg(native(path), QString::fromUtf8(e.what())));
        }
        m_version = SchemaVersion;
    }
    return hold;
}

void TTBDataMod::close()
{
    QSqlDatabase d = db();
    if (d.isOpen()) {
        // Keeps the planner's statistics fresh as the parish's tables grow. Each index is sampled,
        // not read whole: unbounded, the first close of a large file would analyse every donation.
        if (m_open.hold == OpenFile::Hold::None && !Dialect::onServer(d)) {
            QSqlQuery q(d);
            q.exec("PRAGMA analysis_limit=400");
            q.exec("PRAGMA optimize");
        }
        d.close();
    }
    m_version = 0;
}

void TTBDataMod::checkInBackground(QObject *receiver, std::function<void()> done)
{
    if (m_open.hold != OpenFile::Hold::Checking || m_check)
        return;
    const QString path = m_verdict.path, identity = m_verdict.identity;
    const QPointer<QObject> told(receiver);
    m_stopCheck = false;
    m_check.reset(QThread::create([this, path, identity, told, done] {
        struct Stopped {};
        QString problem;
        try {
            problem = checkDatabaseFile(path, [this](int, int) {
                if (m_stopCheck)
                    throw Stopped{};
            });
        } catch (const Stopped &) {
            return;
        }
        QMetaObject::invokeMethod(
            &m_context,
            [this, path, identity, problem, told, done] {
                waitForCheck();
                checked(path, identity, problem);
                if (told && done)
                    done();
            },
            Qt::QueuedConnection);
    }));
    m_check->start(QThread::LowPriority);
}

void TTBDataMod::waitForCheck()
{
    if (!m_check)
        return;
    m_check->wait();
    m_check.reset();
}

void TTBDataMod::checked(const QString &path, const QString &identity, const QString &problem)
{
    // A file put in the checked one's place since was checked by whoever put it there.
    if (m_verdict.path != path || m_verdict.identity != identity)
        return;
    m_verdict.hold = problem.isEmpty() ? OpenFile::Hold::None : OpenFile::Hold::Damaged;
    m_verdict.damage = problem;
    if (m_open.path != path || m_open.hold != OpenFile::Hold::Checking)
        return;
    m_open.hold = m_verdict.hold;
    m_open.damage = problem;
    applyHold();
}

QString TTBDataMod::checkDatabaseFile(const QString &path, const CheckProgress &progress)
{
    if (const QString problem = fileProblem(path); !problem.isEmpty())
        return problem;
    QString problem;
    try {
        withConnection(path, QStringLiteral("QSQLITE_OPEN_READONLY"), [&](const QSqlDatabase &d) {
            problem = schemaProblem(d);
            if (problem.isEmpty())
                problem = damage(d, progress);
        });
    } catch (const DbError &e) {
        problem = refusalReason(e);
    }
    return problem;
}

void TTBDataMod::createDatabaseFile(const QString &path)
{
    if (QFileInfo::exists(path))
        throw DbError(QCoreApplication::translate("TTBDataMod", "The database file \"%1\" already exists.").arg(native(path)));
    try {
        // Readable by its owner alone from the start: it is to hold the parish's register.
        FileAccess::createPrivate(path);
    } catch (const FileError &e) {
        throw DbError(QString::fromUtf8(e.what()));
    }
    try {
        withConnection(path, QString(), [](const QSqlDatabase &d) { Schema::create(d); });
    } catch (const DbError &e) {
        QFile::remove(path);
        throw DbError(QCoreApplication::translate("TTBDataMod", "The database file \"%1\" could not be created: %2").arg(native(path), e.what()), e.kind());
    }
}

void TTBDataMod::withServer(const ServerAddress &address, const QString &password,
                          const std::function<void(const QSqlDatabase &)> &body)
{
    withOwnConnection(Dialect::ServerDriver, [&](QSqlDatabase &d) { connectToServer(d, address, password); },
                      [&](const QSqlDatabase &d) { body(d); });
}

void TTBDataMod::createServerSchema(const ServerAddress &address, const QString &password)
{
    withServer(address, password, [&](const QSqlDatabase &d) {
        if (!Dialect::tablesOf(d).isEmpty() || !Dialect::columnsOf(d, QStringLiteral("SchemaVersion")).isEmpty())
            throw DbError(QCoreApplication::translate("TTBDataMod", "The books cannot be made in %1: it holds tables "
                                                      "already. Nothing was changed.").arg(address.describe()));
        Schema::create(d);
        SqlTransaction tx(d);
        ServerSecurity::secure(d);
        tx.commit();
    });
}

void TTBDataMod::removeServerSchema(const ServerAddress &address, const QString &password)
{
    withServer(address, password, [&](const QSqlDatabase &d) {
        SqlTransaction tx(d);
        QStringList tables = Dialect::tablesOf(d);
        tables << QStringLiteral("SchemaVersion");
        for (const QString &table : tables)
            Sql(d, QStringLiteral("DROP TABLE IF EXISTS %1 CASCADE").arg(Dialect::quotedName(table))).exec();
        for (const char *function : {"parish_of_login()", "envelope_number_given(INTEGER)", "catch_up_numbers()",
                                     "archive_parish_year(INTEGER, INTEGER)"})
            Sql(d, QStringLiteral("DROP FUNCTION IF EXISTS %1").arg(QLatin1String(function))).exec();
        tx.commit();
    });
}
