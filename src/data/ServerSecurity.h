#pragma once
#include <QSqlDatabase>
#include <QString>

// Who sees what on a shared server. Each parish's login sees, changes and adds only the rows of
// its own parish, whatever SQL it sends: the server's row-level security on every table that
// carries ParishID. The diocese's finance role sees all. Logins get their parish from a table
// that only the administrator changes; no setting a login can make itself counts.
namespace ServerSecurity {

// The group roles every parish login, and every finance login, is a member of.
inline constexpr const char *ParishRole = "tithebook_parish";
inline constexpr const char *FinanceRole = "tithebook_finance";

// Puts the policies and grants on every table of the schema; run by the administrator (the
// schema's owner) after the schema is made or upgraded. Makes the two group roles when missing.
void secure(const QSqlDatabase &db);
// Whether the login owns the books' tables, as the administrator who made them does: only that
// login can put the policies and the administrator's functions in place.
bool administers(const QSqlDatabase &db);
// A login for one parish's office (a new role, or an existing one given the parish). The login
// gets no password here: the administrator sets it with psql's \password, which sends it hashed.
void addParishLogin(const QSqlDatabase &db, const QString &login, int parishId);
// After a parishioner was stored under a number given (an import), moves the server's counter of
// envelope numbers past it, never back; any login may, through a function of the administrator's.
void envelopeNumberGiven(const QSqlDatabase &db, int envNo);
// After rows were stored with their numbers given (a restore), moves every counter past the
// highest number over all parishes' rows, never back, whichever login asks.
void catchUpNumbers(const QSqlDatabase &db);
// A login for the diocese's finance office, which sees every parish.
void addFinanceLogin(const QSqlDatabase &db, const QString &login);

} // namespace ServerSecurity
