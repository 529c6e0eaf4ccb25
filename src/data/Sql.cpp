#include "data/Sql.h"
#include "data/DbFailure.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QCoreApplication>

namespace {

constexpr int ReadOnlyCode = 8;
// The refusal rides on the connection's driver, which lives as long as the connection's name.
constexpr const char *RefusalWords = "tithebookRefusal";
constexpr const char *RefusalKind = "tithebookRefusalKind";

} // namespace

Sql::Sql(const QSqlDatabase &db, const QString &statement)
    : m_statement(statement), m_path(db.databaseName()), m_query(db)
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
        // SQLITE_READONLY on a connection whose owner holds changes back: refused in its words.
        const QSqlDriver *driver = m_query.driver();
        const QString refusal = driver ? driver->property(RefusalWords).toString() : QString();
        if (!refusal.isEmpty() && (m_query.lastError().nativeErrorCode().toInt() & 0xff) == ReadOnlyCode)
            throw DbError(refusal, DbError::Kind(driver->property(RefusalKind).toInt()));
        throw DbFailure::from(m_query.lastError(), m_path, m_statement);
    }
    return *this;
}

void Sql::holdChanges(const QSqlDatabase &db, const QString &refusal, DbError::Kind kind)
{
    QSqlDriver *driver = db.driver();
    driver->setProperty(RefusalWords, refusal);
    driver->setProperty(RefusalKind, int(kind));
    QSqlQuery q(db);
    // The engine's own switch: no statement that changes the file runs while it is on.
    if (!q.exec(QStringLiteral("PRAGMA query_only = %1").arg(refusal.isEmpty() ? 0 : 1)))
        throw DbFailure::from(q.lastError(), db.databaseName(), QStringLiteral("PRAGMA query_only"));
}

int Sql::column(const QString &name) const
{
    const int at = m_query.record().indexOf(name);
    if (at < 0)
        throw DbError(QCoreApplication::translate("Sql", "The program could not read the database: the column %1 did not come back.")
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
