#pragma once
#include "data/DbError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// The few places where the database file and the shared server must be told things differently.
// Every store writes one statement for both; what differs is asked here, of the connection.
namespace Dialect {

enum class Engine { File, Server };

// The Qt driver of each engine.
inline constexpr const char *FileDriver = "QSQLITE";
inline constexpr const char *ServerDriver = "QPSQL";

Engine of(const QSqlDatabase &db);
inline bool onServer(const QSqlDatabase &db) { return of(db) == Engine::Server; }

// Whether the server can prepare the statement (one on rows); one that makes or changes the schema
// runs as it is, and binds nothing.
bool preparable(const QString &statement);

// What an INSERT ends with so that the server hands back the number it gave in the same reply
// (Sql::lastInsertId() reads it): nothing on the file. One round trip leaves no doubt whether a
// row whose number never came back was stored.
QString returning(const QSqlDatabase &db, const QString &idColumn);

// The four-digit year and the day ("YYYY-MM-DD") of a date column, as text.
QString yearOf(const QSqlDatabase &db, const QString &column);
QString dayOf(const QSqlDatabase &db, const QString &column);
// A date column as the codec reads it: the file's text in any form the codec takes (a date alone,
// a T before the time, fractions of a second) as "YYYY-MM-DD HH:MM:SS", and none for a text it
// cannot read; the server's timestamp as it is.
QString momentOf(const QSqlDatabase &db, const QString &column);

// A step of the schema file as the server takes it: identity columns for the automatic numbers,
// numeric(12,2) for money (REAL in the file), timestamp for dates (VARCHAR(19) in the file), an
// index on lower() for one without regard to case, and the version in its table.
QString serverStatement(const QString &fileStatement);
// The schema's version: the file's user_version, or the server's version table (0 when absent).
int schemaVersion(const QSqlDatabase &db);
// The columns of a table as the engine has them (empty when there is no such table).
QStringList columnsOf(const QSqlDatabase &db, const QString &table);
// The tables that hold the books, in the order the schema made them.
QStringList tablesOf(const QSqlDatabase &db);

// The statement that puts the connection into, or out of, the state in which the engine refuses
// every change.
QString readOnlyStatement(const QSqlDatabase &db, bool readOnly);
// True when the error is the engine refusing a change while readOnlyStatement() holds it.
bool isReadOnlyRefusal(const QSqlError &error);

// A name that cannot be bound (a table, a schema, a role), checked against a strict pattern and
// quoted; a DbError when it is not such a name.
QString quotedName(const QString &name);

// After rows were written with their numbers given (a fixture, a restore), the server's counters
// are moved past the highest number of each table, so none is handed out twice.
void catchUpNumbers(const QSqlDatabase &db);

// A server's error without the values the engine quotes in it (a row's names, a typed text):
// its code and the first line of its words, quoted parts left out.
QString serverErrorForLog(const QSqlError &error);
// What the server's error means to the user.
DbError::Kind serverKind(const QSqlError &error);

} // namespace Dialect
