#include "data/TBDataMod.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

const QStringList Tables = {"Parishes", "Parishioner", "ParishSubregion", "Funds",
                            "Accounts", "ExpCat", "Donations", "Transaction"};

QStringList schemaStatements()
{
    QFile f(QStringLiteral(":/data/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("The database schema is missing from the program."));
    QStringList lines;
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n'))
        if (!line.trimmed().startsWith("--"))
            lines << line;
    QStringList statements;
    for (const QString &s : lines.join('\n').split(';'))
        if (!s.trimmed().isEmpty())
            statements << s.trimmed();
    return statements;
}

// Reason the open connection is not a database of this schema, or empty.
QString schemaProblem(const QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec("PRAGMA user_version") || !q.next())
        return QStringLiteral("it is not a database file (%1)").arg(q.lastError().text().trimmed());
    const int version = q.value(0).toInt();
    if (version > TTBDataMod::SchemaVersion)
        return QStringLiteral("it was made by a newer version of Tithebook");
    const QStringList present = db.tables();
    for (const QString &t : Tables)
        if (!present.contains(t, Qt::CaseInsensitive))
            return QStringLiteral("it is not a Tithebook database (the table %1 is missing)").arg(t);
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

QString openFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("The database file \"%1\" cannot be opened: %2.").arg(path, reason);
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

void TTBDataMod::open() { openFile(m_settings.databasePath()); }

void TTBDataMod::openArchive(const QString &path, int year)
{
    openFile(path, true);
    m_refusal = QStringLiteral("The archive of %1 can be viewed but not changed.").arg(year);
    refusals().insert(m_connectionName, m_refusal);
}

void TTBDataMod::reopen()
{
    const QString refusal = m_refusal;
    openFile(m_lastFile, m_readOnly);
    if (!refusal.isEmpty()) {
        m_refusal = refusal;
        refusals().insert(m_connectionName, m_refusal);
    }
}

QString TTBDataMod::readOnlyRefusal(const QString &connectionName) { return refusals().value(connectionName); }

QString TTBDataMod::inUseBy(const QString &path) const
{
    if (!m_lockedFile.isEmpty() && sameFile(path) == m_lockedFile)
        return {};
    QLockFile probe(lockName(path));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0))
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
    if (!next->tryLock(0))
        throw DbError(openFailure(path, ownerOf(*next)));
    m_lock = std::move(next);
    m_lockedFile = sameFile(path);
}

void TTBDataMod::openFile(const QString &path, bool readOnly)
{
    close();
    m_refusal.clear();
    if (const QString problem = fileProblem(path); !problem.isEmpty())
        throw DbError(openFailure(path, problem));
    if (!readOnly)
        lock(path);
    QSqlDatabase d = db();
    d.setDatabaseName(path);
    d.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
    if (!d.open())
        throw DbError(openFailure(path, d.lastError().text().trimmed()));
    if (const QString problem = schemaProblem(d); !problem.isEmpty()) {
        d.close();
        throw DbError(openFailure(path, problem));
    }
    QSqlQuery pragma(d);
    if (!readOnly) {
        // A closed database is one self-contained file that can be copied byte for byte.
        pragma.exec("PRAGMA journal_mode=DELETE");
        pragma.exec("PRAGMA synchronous=FULL");
    }
    m_fileName = path;
    m_lastFile = path;
    m_readOnly = readOnly;
}

void TTBDataMod::close()
{
    QSqlDatabase d = db();
    if (d.isOpen()) {
        // Keeps the planner's statistics fresh as the parish's tables grow.
        if (!d.connectOptions().contains("READONLY"))
            QSqlQuery(d).exec("PRAGMA optimize");
        d.close();
    }
    m_fileName.clear();
    refusals().remove(m_connectionName);
}

QString TTBDataMod::checkDatabaseFile(const QString &path)
{
    if (const QString problem = fileProblem(path); !problem.isEmpty())
        return problem;
    const QString name = "check-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString problem;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        d.setDatabaseName(path);
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        problem = d.open() ? schemaProblem(d) : d.lastError().text().trimmed();
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

void TTBDataMod::createDatabaseFile(const QString &path)
{
    if (QFileInfo::exists(path))
        throw DbError(QStringLiteral("The database file \"%1\" already exists.").arg(path));
    const QString name = "create-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        d.setDatabaseName(path);
        if (!d.open()) {
            error = d.lastError().text();
        } else {
            try {
                SqlTransaction tx(d);
                for (const QString &statement : schemaStatements())
                    Sql(d, statement).exec();
                tx.commit();
            } catch (const DbError &e) {
                error = QString::fromStdString(e.what());
            }
            d.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty()) {
        QFile::remove(path);
        throw DbError(QStringLiteral("The database file \"%1\" could not be created: %2").arg(path, error));
    }
}
