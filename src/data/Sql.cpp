#include "data/Sql.h"
#include "data/DbError.h"
#include "data/TBDataMod.h"

#include <QSqlError>

namespace {
QString failure(const QString &statement, const QSqlError &error)
{
    return QStringLiteral("The database refused the request: %1\n(%2)")
        .arg(error.text().trimmed(), statement.simplified().left(120));
}
} // namespace

Sql::Sql(const QSqlDatabase &db, const QString &statement)
    : m_statement(statement), m_connection(db.connectionName()), m_query(db)
{
    if (!db.isOpen())
        throw DbError(QStringLiteral("The database is not open."));
    m_query.setForwardOnly(true);
    if (!m_query.prepare(statement))
        throw DbError(failure(statement, m_query.lastError()));
}

Sql &Sql::bind(const QString &placeholder, const QVariant &value)
{
    m_query.bindValue(placeholder, value);
    return *this;
}

Sql &Sql::exec()
{
    if (!m_query.exec()) {
        // SQLITE_READONLY: a change to an archive, refused in the program's own words.
        const QString refusal = TTBDataMod::readOnlyRefusal(m_connection);
        if (m_query.lastError().nativeErrorCode() == QLatin1String("8") && !refusal.isEmpty())
            throw DbError(refusal);
        throw DbError(failure(m_statement, m_query.lastError()));
    }
    return *this;
}

QVariant Sql::scalar()
{
    exec();
    return next() ? value(0) : QVariant();
}

SqlTransaction::SqlTransaction(QSqlDatabase db) : m_db(std::move(db))
{
    if (!m_db.transaction())
        throw DbError(failure(QStringLiteral("BEGIN"), m_db.lastError()));
}

SqlTransaction::~SqlTransaction()
{
    if (!m_done)
        m_db.rollback();
}

void SqlTransaction::commit()
{
    if (!m_db.commit())
        throw DbError(failure(QStringLiteral("COMMIT"), m_db.lastError()));
    m_done = true;
}
