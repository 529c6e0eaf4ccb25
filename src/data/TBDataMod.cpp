#include "data/TBDataMod.h"
#include "data/DbError.h"
#include "data/DbFailure.h"
#include "data/FileAccess.h"
#include "data/FileError.h"
#include "data/SafeCopy.h"
#include "data/Schema.h"
#include "data/Sql.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <exception>

namespace {

QStringList columnsOf(const QSqlDatabase &db, const QString &table)
{
    Sql q(db, QStringLiteral("SELECT name FROM pragma_table_info(:table)"));
    q.bind(":table", table).exec();
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

struct Table {
    QString name;
    QStringList columns;
};

// Runs body on a connection of its own to path (a file, or ":memory:"); closes it whatever happens.
template <typename Body>
void withConnection(const QString &path, const QString &options, Body body)
{
    const QString name = "check-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::exception_ptr failure;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        d.setDatabaseName(path);
        d.setConnectOptions(options);
        try {
            if (!d.open())
                throw DbFailure::from(d.lastError(), path, QStringLiteral("open"));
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

// The tables and their columns as the schema makes them up to a version: read once per version
// from a database built in memory.
const QList<Table> &expectedTables(int version)
{
    static QHash<int, QList<Table>> byVersion;
    if (const auto it = byVersion.constFind(version); it != byVersion.constEnd())
        return *it;
    QList<Table> found;
    withConnection(QStringLiteral(":memory:"), QString(), [&](const QSqlDatabase &d) {
        Schema::create(d, version);
        Sql q(d, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                                "ORDER BY rootpage"));
        q.exec();
        while (q.next())
            found.append({q.value(0).toString(), {}});
        for (Table &t : found)
            t.columns = columnsOf(d, t.name);
    });
    return *byVersion.insert(version, found);
}

int versionOf(const QSqlDatabase &db) { return Sql(db, QStringLiteral("PRAGMA user_version")).scalar().toInt(); }

// Why a file that the engine refused at opening cannot be used, in a few words.
QString refusalReason(const DbError &e)
{
    switch (e.kind()) {
    case DbError::Kind::NotADatabase:
        return QStringLiteral("it is not a database");
    case DbError::Kind::Damaged:
        return QStringLiteral("it is damaged");
    case DbError::Kind::Locked:
        return QStringLiteral("it is in use by another program");
    case DbError::Kind::Gone:
        return QStringLiteral("the file does not exist");
    default:
        return QStringLiteral("it cannot be read");
    }
}

// Reason the open connection is not a database of this schema, or empty. A file the engine
// cannot read throws, so the caller learns what kind of failure it was.
QString schemaProblem(const QSqlDatabase &db)
{
    const int version = versionOf(db);
    if (version > TTBDataMod::SchemaVersion)
        return QStringLiteral("it belongs to a newer version of the program");
    // A file of an older version has the tables of its own; it is upgraded once it opens.
    for (const Table &t : expectedTables(std::max(version, 1))) {
        const QStringList present = columnsOf(db, t.name);
        if (present.isEmpty())
            return QStringLiteral("it is not a Tithebook database (it has no table %1)").arg(t.name);
        for (const QString &column : t.columns)
            if (!present.contains(column, Qt::CaseInsensitive))
                return QStringLiteral("it is not a Tithebook database (the table %1 has no column %2)")
                    .arg(t.name, column);
    }
    if (version < 1)
        return QStringLiteral("it is not a Tithebook database (it carries no version of the program)");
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
                return QStringLiteral("it is damaged");
        }
    } catch (const DbError &e) {
        return refusalReason(e);
    }
    if (progress)
        progress(int(tables.size()), int(tables.size()));
    return {};
}

QString fileProblem(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("no database file is named");
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("the file does not exist");
    if (!info.isFile())
        return QStringLiteral("it is not a file");
    if (!info.isReadable())
        return QStringLiteral("the file cannot be read");
    return {};
}

DbError openFailure(const QString &path, const QString &reason, DbError::Kind kind = DbError::Kind::Refused)
{
    return DbError(QStringLiteral("The database file \"%1\" cannot be opened: %2.").arg(path, reason), kind);
}

DbError openFailure(const QString &path, const DbError &refusal)
{
    return openFailure(path, refusalReason(refusal), refusal.kind());
}

QString lockName(const QString &path) { return path + QStringLiteral(".lock"); }

QString sameFile(const QString &path) { return QFileInfo(path).absoluteFilePath(); }

// The refusal text of each read-only connection, by connection name; the statements only know
// their connection.
QHash<QString, QString> &refusals()
{
    static QHash<QString, QString> texts;
    return texts;
}

// Who holds the lock, as far as its file tells; a lock whose owner has gone is taken over.
QString ownerOf(QLockFile &lock)
{
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app))
        return QStringLiteral("it is in use by another program");
    return QStringLiteral("it is in use by another copy of Tithebook on the computer \"%1\" (process %2)")
        .arg(host, QString::number(pid));
}

// Whether the engine can write to the file: a change made and taken back, which needs the
// file and a journal beside it.
bool writable(const QSqlDatabase &db)
{
    try {
        SqlTransaction tx(db);
        Sql(db, QStringLiteral("PRAGMA user_version = %1").arg(TTBDataMod::SchemaVersion)).exec();
    } catch (const DbError &e) {
        return e.kind() != DbError::Kind::ReadOnlyFile && e.kind() != DbError::Kind::ReadOnlyFolder;
    }
    return true;
}

} // namespace

TTBDataMod::TTBDataMod(SettingsStore &settings, QString connectionName)
    : m_settings(settings), m_connectionName(std::move(connectionName))
{
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
}

TTBDataMod::~TTBDataMod()
{
    close();
    refusals().remove(m_connectionName);
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase TTBDataMod::db() const { return QSqlDatabase::database(m_connectionName, false); }

bool TTBDataMod::isOpen() const { return db().isOpen(); }

void TTBDataMod::open()
{
    // The data source's file is the one a second program must keep off.
    const QString path = m_settings.databasePath();
    lock(path);
    openFile(path);
}

void TTBDataMod::openArchive(const QString &path, int year)
{
    openFile(path, true);
    m_refusal = QStringLiteral("The archive of %1 can be viewed but not changed.").arg(year);
    refusals().insert(m_connectionName, m_refusal);
}

void TTBDataMod::reopen()
{
    if (m_lastFile.isEmpty()) {
        open();
        return;
    }
    const QString refusal = m_refusal;
    openFile(m_lastFile, m_lastOpenedReadOnly);
    if (!refusal.isEmpty()) {
        m_refusal = refusal;
        refusals().insert(m_connectionName, m_refusal);
    }
}

void TTBDataMod::whileClosed(const QStringList &discardOnFailure, const std::function<void()> &work)
{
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

QString TTBDataMod::readOnlyRefusal(const QString &connectionName) { return refusals().value(connectionName); }

QString TTBDataMod::inUseBy(const QString &path) const
{
    if (!m_lockedFile.isEmpty() && sameFile(path) == m_lockedFile)
        return {};
    QLockFile probe(lockName(path));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0) || probe.error() != QLockFile::LockFailedError)
        return {};
    return ownerOf(probe);
}

void TTBDataMod::lock(const QString &path)
{
    if (sameFile(path) == m_lockedFile)
        return;
    auto next = std::make_unique<QLockFile>(lockName(path));
    // A lock is never stale by age, only when its owner's process has gone.
    next->setStaleLockTime(0);
    if (!next->tryLock(0)) {
        // A folder that takes no lock file takes no journal either: nothing can change the file.
        if (next->error() != QLockFile::LockFailedError)
            return;
        throw openFailure(path, ownerOf(*next), DbError::Kind::Locked);
    }
    m_lock = std::move(next);
    m_lockedFile = sameFile(path);
}

void TTBDataMod::openFile(const QString &path, bool readOnly)
{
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
    QSqlQuery pragma(d);
    if (!readOnly) {
        // A closed database is one self-contained file that can be copied byte for byte.
        pragma.exec("PRAGMA journal_mode=DELETE");
        pragma.exec("PRAGMA synchronous=FULL");
    }
    m_readOnly = readOnly || !writable(d);
    m_version = versionOf(d);
    if (m_version < SchemaVersion && !m_readOnly) {
        try {
            Schema::upgrade(d, path, m_version, m_upgradeReport);
        } catch (const std::exception &e) {
            d.close();
            throw DbError(QStringLiteral("The database file \"%1\" could not be upgraded for this version of the "
                                         "program; it is left as it was.\r\n\r\n%2")
                              .arg(path, QString::fromUtf8(e.what())));
        }
        m_version = SchemaVersion;
    }
    m_fileName = path;
    m_lastFile = path;
    m_lastOpenedReadOnly = readOnly;
    // Until a file opens, the archive opened last keeps its refusal for reopen().
    m_refusal.clear();
}

void TTBDataMod::close()
{
    QSqlDatabase d = db();
    if (d.isOpen()) {
        // Keeps the planner's statistics fresh as the parish's tables grow. Each index is sampled,
        // not read whole: unbounded, the first close of a large file would analyse every donation.
        if (!d.connectOptions().contains("READONLY")) {
            QSqlQuery q(d);
            q.exec("PRAGMA analysis_limit=400");
            q.exec("PRAGMA optimize");
        }
        d.close();
    }
    m_fileName.clear();
    m_readOnly = false;
    m_version = 0;
    refusals().remove(m_connectionName);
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
        throw DbError(QStringLiteral("The database file \"%1\" already exists.").arg(path));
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
        throw DbError(QStringLiteral("The database file \"%1\" could not be created: %2").arg(path, e.what()), e.kind());
    }
}
