#include "data/TBDataMod.h"
#include "data/DbError.h"
#include "data/Sql.h"
#include "settings/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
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

} // namespace

TTBDataMod::TTBDataMod(SettingsStore &settings, QString connectionName)
    : m_settings(settings), m_connectionName(std::move(connectionName))
{
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
}

TTBDataMod::~TTBDataMod()
{
    close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase TTBDataMod::db() const { return QSqlDatabase::database(m_connectionName, false); }

bool TTBDataMod::isOpen() const { return db().isOpen(); }

void TTBDataMod::open() { openFile(m_settings.databasePath()); }

void TTBDataMod::openFile(const QString &path, bool readOnly)
{
    close();
    if (const QString problem = fileProblem(path); !problem.isEmpty())
        throw DbError(openFailure(path, problem));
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
