#include "data/Sql.h"
#include "data/DbFailure.h"
#include "data/Dialect.h"
#include "settings/ServerAddress.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QCoreApplication>

namespace {

// The refusal rides on the connection's driver, which lives as long as the connection's name.
constexpr const char *RefusalWords = "tithebookRefusal";
constexpr const char *RefusalKind = "tithebookRefusalKind";

} // namespace

namespace {

QString whereOf(const QSqlDatabase &db)
{
    return Dialect::onServer(db) ? ServerAddress{db.hostName(), db.port(), db.databaseName(), db.userName()}.describe()
                                 : db.databaseName();
}

// Why the connection takes no statement: the program has not opened it (or closed it), or it was
// open on the server and the server went away, which the server's driver also counts as not open.
DbError notOpen(const QSqlDatabase &db, const QString &where)
{
    if (!Dialect::onServer(db))
        return DbError(DbFailure::message(DbError::Kind::NotOpen, where), DbError::Kind::NotOpen);
    const bool lost = db.driver() && db.driver()->QSqlDriver::isOpen();
    const DbError::Kind kind = lost ? DbError::Kind::NoServer : DbError::Kind::NotOpen;
    return DbError(DbFailure::serverMessage(kind, where), kind);
}

} // namespace

Sql::Sql(const QSqlDatabase &db, const QString &statement)
    : m_statement(statement), m_path(whereOf(db)), m_server(Dialect::onServer(db)), m_query(db)
{
    if (!db.isOpen())
        throw notOpen(db, m_path);
    // Rows are read once, in order. The server's driver streams such a read row by row and then
    // holds the connection until its end; readers that go through two results side by side
    // (statement letters) need the server's whole result at once instead.
    m_query.setForwardOnly(!m_server);
    // The server prepares only statements on rows; one that makes or changes the schema (it binds
    // nothing) runs as it is.
    m_direct = m_server && !Dialect::preparable(statement);
    if (!m_direct && !m_query.prepare(statement))
        throw failure(m_query.lastError());
}

DbError Sql::failure(const QSqlError &error) const
{
    return m_server ? DbFailure::fromServer(error, m_path, m_statement) : DbFailure::from(error, m_path, m_statement);
}

Sql &Sql::bind(const QString &placeholder, const QVariant &value)
{
    if (m_direct)
        throw DbError(QCoreApplication::translate("Sql", "The program could not work with the database: a value was bound "
                                                  "to a statement that takes none."));
    // Yes/no columns are whole numbers 0 and 1 in both engines; the server takes no true for one.
    m_query.bindValue(placeholder, value.typeId() == QMetaType::Bool && !value.isNull() ? QVariant(value.toInt()) : value);
    return *this;
}

Sql &Sql::exec()
{
    if (!(m_direct ? m_query.exec(m_statement) : m_query.exec())) {
        // The engine's refusal on a connection whose owner holds changes back: refused in its words.
        const QSqlDriver *driver = m_query.driver();
        const QString refusal = driver ? driver->property(RefusalWords).toString() : QString();
        if (!refusal.isEmpty() && Dialect::isReadOnlyRefusal(m_query.lastError()))
            throw DbError(refusal, DbError::Kind(driver->property(RefusalKind).toInt()));
        throw failure(m_query.lastError());
    }
    return *this;
}

void Sql::holdChanges(const QSqlDatabase &db, const QString &refusal, DbError::Kind kind)
{
    QSqlDriver *driver = db.driver();
    driver->setProperty(RefusalWords, refusal);
    driver->setProperty(RefusalKind, int(kind));
    QSqlQuery q(db);
    // The engine's own switch: no statement that changes the data runs while it is on.
    const QString statement = Dialect::readOnlyStatement(db, !refusal.isEmpty());
    if (!q.exec(statement))
        throw SqlTransaction::failureOf(db, q.lastError(), statement);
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

QString Sql::centsSum(const QString &column) { return QStringLiteral("SUM(%1)").arg(cents(column)); }

QString Sql::cents(const QString &column)
{
    // ROUND(x, 2) reads the decimal the double stands for (12.505 as 12.51), as fromDouble does;
    // ROUND(x * 100) alone would not.
    return QStringLiteral("CAST(ROUND(ROUND(%1, 2) * 100) AS BIGINT)").arg(column);
}

QVariant Sql::lastInsertId()
{
    if (m_server && m_query.isSelect())
        return m_query.next() ? m_query.value(0) : QVariant();
    return m_query.lastInsertId();
}

QVariant Sql::scalar()
{
    exec();
    return next() ? value(0) : QVariant();
}

DbError SqlTransaction::failureOf(const QSqlDatabase &db, const QSqlError &error, const QString &statement)
{
    return Dialect::onServer(db) ? DbFailure::fromServer(error, whereOf(db), statement)
                                 : DbFailure::from(error, db.databaseName(), statement);
}

SqlTransaction::SqlTransaction(QSqlDatabase db) : m_db(std::move(db))
{
    if (!m_db.isOpen())
        throw notOpen(m_db, whereOf(m_db));
    if (!m_db.transaction())
        throw failureOf(m_db, m_db.lastError(), QStringLiteral("BEGIN"));
}

SqlTransaction::~SqlTransaction()
{
    if (!m_done)
        m_db.rollback();
}

void SqlTransaction::commit()
{
    if (!m_db.commit())
        throw failureOf(m_db, m_db.lastError(), QStringLiteral("COMMIT"));
    m_done = true;
}
