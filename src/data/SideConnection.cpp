#include "data/SideConnection.h"
#include "data/DbError.h"
#include "data/Sql.h"

#include <QSqlError>
#include <QUuid>
#include <QCoreApplication>
#include <QDir>

SideConnection::SideConnection(const QString &path, bool readOnly)
    : m_name("side-" + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    d.setDatabaseName(path);
    d.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
    if (!d.open()) {
        const QString reason = d.lastError().text().trimmed();
        d = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
        throw DbError(QCoreApplication::translate("SideConnection", "The database file \"%1\" cannot be opened: %2.").arg(QDir::toNativeSeparators(path), reason));
    }
    if (!readOnly) {
        Sql(d, QStringLiteral("PRAGMA journal_mode=DELETE")).exec();
        Sql(d, QStringLiteral("PRAGMA synchronous=FULL")).exec();
    }
    // Stripping or checking years touches every index of the big tables: room for their pages
    // saves reading and writing them twice.
    Sql(d, QStringLiteral("PRAGMA cache_size=%1").arg(LargeCache)).exec();
}

SideConnection::~SideConnection()
{
    db().close();
    QSqlDatabase::removeDatabase(m_name);
}

QString SideConnection::integrityProblem() const
{
    Sql check(db(), QStringLiteral("PRAGMA integrity_check"));
    const QString verdict = check.scalar().toString();
    return verdict == QLatin1String("ok") ? QString() : verdict;
}
