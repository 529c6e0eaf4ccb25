#include "data/Sql.h"
#include "data/DbFailure.h"
#include "data/TBDataMod.h"

#include <QSqlError>
#include <QSqlRecord>

Sql::Sql(const QSqlDatabase &db, const QString &statement)
    : m_statement(statement), m_path(db.databaseName()), m_connection(db.connectionName()), m_query(db)
{
    if (!db.isOpen())
        throw DbError(DbFailure::message(DbError::Kind::NotOpen, m_path), DbError::Kind::NotOpen);
    m_query.setForwardOnly(true);
    if (!m_query.prepare(statement))
        throw DbFailure::from(m_query.lastError(), m_path, statement);
}

Sql &Sql::bind(const QString &placeholder, const QVariant &value)
{
    m_query.bindValue(placeholder, value);
    return *this;
}

Sql &Sql::exec()
{
    if (!m_query.exec()) {
        // SQLITE_READONLY on an archive: refused in the program's own words.
        const QString refusal = TTBDataMod::readOnlyRefusal(m_connection);
        if (!refusal.isEmpty() && (m_query.lastError().nativeErrorCode().toInt() & 0xff) == 8)
            throw DbError(refusal, DbError::Kind::ReadOnlyFile);
        throw DbFailure::from(m_query.lastError(), m_path, m_statement);
    }
    return *this;
}

int Sql::column(const QString &name) const
{
    const int at = m_query.record().indexOf(name);
    if (at < 0)
        throw DbError(QStringLiteral("The program could not read the database: the column %1 did not come back.")
                          .arg(name));
    return at;
}

std::optional<Money> Sql::sum(int column) const
{
    const QVariant cents = value(column);
    return cents.isNull() ? std::nullopt : std::optional<Money>(Money::fromCents(cents.toLongLong()));
}

QString Sql::centsSum(const QString &column)
{
    // ROUND(x, 2) reads the decimal the double stands for (12.505 as 12.51), as fromDouble does;
    // ROUND(x * 100) alone would not.
    return QStringLiteral("SUM(CAST(ROUND(ROUND(%1, 2) * 100) AS INTEGER))").arg(column);
}

QVariant Sql::scalar()
{
    exec();
    return next() ? value(0) : QVariant();
}

SqlTransaction::SqlTransaction(QSqlDatabase db) : m_db(std::move(db))
{
    if (!m_db.transaction())
        throw DbFailure::from(m_db.lastError(), m_db.databaseName(), QStringLiteral("BEGIN"));
}

SqlTransaction::~SqlTransaction()
{
    if (!m_done)
        m_db.rollback();
}

void SqlTransaction::commit()
{
    if (!m_db.commit())
        throw DbFailure::from(m_db.lastError(), m_db.databaseName(), QStringLiteral("COMMIT"));
    m_done = true;
}
