#pragma once
#include "data/DbError.h"
#include "data/Money.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// One prepared statement with bound values; every failure becomes a DbError in the program's words.
class Sql {
public:
    Sql(const QSqlDatabase &db, const QString &statement);

    Sql &bind(const QString &placeholder, const QVariant &value);
    // An amount goes into the file as the REAL it has always been.
    Sql &bind(const QString &placeholder, Money amount) { return bind(placeholder, amount.toDouble()); }
    Sql &exec();

    bool next() { return m_query.next(); }
    QVariant value(int column) const { return m_query.value(column); }
    // An amount column as the file keeps it, to the cent.
    Money money(int column) const { return Money::fromDouble(value(column).toDouble()); }
    // A column of centsSum(): no row at all sums to nothing.
    std::optional<Money> sum(int column) const;
    // The SQL sum of an amount column in whole cents, each amount rounded as Money::fromDouble
    // rounds it, so that a sum is always the sum of the amounts shown.
    static QString centsSum(const QString &column);
    // An amount column in whole cents, each rounded as Money::fromDouble rounds it.
    static QString cents(const QString &column);
    // Where the named column sits in the result (after exec). Readers look their columns up once per
    // statement and read every row by these positions, so the order a statement lists its columns
    // in never matters; a column the statement does not return is a DbError.
    int column(const QString &name) const;
    // The number the engine gave the inserted row: the one the server returned
    // (Dialect::returning()), or the file's last row id.
    QVariant lastInsertId();
    int rowsAffected() const { return m_query.numRowsAffected(); }
    QSqlQuery &query() { return m_query; }

    // Runs the statement and gives the first column of its first row (null when no row).
    QVariant scalar();

    // Holds every change to the connection back while refusal is not empty: the engine then
    // takes no change, and each is refused with these words and kind. The connection's owner
    // decides; an empty refusal lets changes through.
    static void holdChanges(const QSqlDatabase &db, const QString &refusal, DbError::Kind kind);

private:
    DbError failure(const QSqlError &error) const;

    QString m_statement;
    QString m_path;
    bool m_server = false;
    bool m_direct = false;
    QSqlQuery m_query;
};

// Commits on commit(), rolls back if left without it.
class SqlTransaction {
public:
    // A failure of a statement on the connection, in the words for its engine.
    static DbError failureOf(const QSqlDatabase &db, const QSqlError &error, const QString &statement);
    explicit SqlTransaction(QSqlDatabase db);
    ~SqlTransaction();
    void commit();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

private:
    QSqlDatabase m_db;
    bool m_done = false;
};
