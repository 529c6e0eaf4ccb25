#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The archived years on a shared server: each year's archive is a schema of its own beside the
// live tables (archive_2024), which every parish archiving that year shares, each seeing only
// its own rows there. The logins only read it; the rows are copied in by a function of the
// administrator's, for one parish at a time.
namespace ServerArchive {

// The schema that holds the archive of a year.
QString schemaOf(int year);

// Makes the copying function; run by the administrator with the row security (ServerSecurity).
void install(const QSqlDatabase &db, const QString &liveSchema);

// Copies the parish's rows as the archive of the year holds them into its schema, made with
// its grants and row security when it is the first parish to archive that year: the register
// whole, the funds of the year and before with their donations, the transactions and bank
// credits dated before 1 January of the next year. Runs in the caller's transaction. A parish
// login copies its own parish alone; the finance role (and the administrator) any parish.
void copyParish(const QSqlDatabase &db, int parishId, int year);

// The archived years of the parish, in order: those whose schema holds its rows.
QList<int> yearsOf(const QSqlDatabase &db, int parishId);

// Whether the archive of the year is there at all.
bool exists(const QSqlDatabase &db, int year);

// Points the connection's statements at the archive of the year, for the rest of the transaction
// only when local. Gives the search path it had.
QString useSchema(const QSqlDatabase &db, int year, bool local);
// Sets the search path back to one useSchema() gave.
void restoreSchema(const QSqlDatabase &db, const QString &searchPath, bool local);

// One year end at a time per parish on the server: a lock of the server's, held by this
// connection until it is released or the connection ends (a program that is killed lets it go).
class YearEndLock {
public:
    YearEndLock(const QSqlDatabase &db, int parishId);
    ~YearEndLock();
    YearEndLock(const YearEndLock &) = delete;
    YearEndLock &operator=(const YearEndLock &) = delete;
    // False when another connection holds the lock of the parish.
    bool held() const { return m_held; }

private:
    QSqlDatabase m_db;
    int m_parish;
    bool m_held = false;
};

} // namespace ServerArchive
