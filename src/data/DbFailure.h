#pragma once
#include "data/DbError.h"

#include <QSqlError>
#include <QString>

// Turns the engine's failure on a database file into the program's words: what happened to the
// file and what the user can do about it.
namespace DbFailure {

DbError::Kind kind(const QSqlError &error, const QString &path);

// The message for a failure while working in the file at path.
QString message(DbError::Kind kind, const QString &path);
// The failure in a few words, for a message that names the file itself ("the disk is full").
QString reason(DbError::Kind kind);

// The error to throw; the engine's text, its code and the statement (never the values bound to
// it: they are the parish's data) go to the diagnostic output only.
DbError from(const QSqlError &error, const QString &path, const QString &statement);
// The same for the shared server, which where names (ServerAddress::describe()).
QString serverMessage(DbError::Kind kind, const QString &where);
DbError fromServer(const QSqlError &error, const QString &where, const QString &statement);

} // namespace DbFailure
