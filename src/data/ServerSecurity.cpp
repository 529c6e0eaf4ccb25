#include "data/ServerSecurity.h"
#include "data/Dialect.h"
#include "data/ServerArchive.h"
#include "data/Sql.h"

#include <QCoreApplication>

namespace ServerSecurity {

namespace {

bool roleExists(const QSqlDatabase &db, const QString &role)
{
    return Sql(db, QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname = :role")).bind(":role", role).scalar().toInt() > 0;
}

void makeRole(const QSqlDatabase &db, const QString &role, bool login)
{
    const QString name = Dialect::quotedName(role);
    if (!roleExists(db, role))
        Sql(db, QStringLiteral("CREATE ROLE %1 %2").arg(name, login ? "LOGIN" : "NOLOGIN")).exec();
}

void exec(const QSqlDatabase &db, const QString &statement) { Sql(db, statement).exec(); }

// Moves each automatic number's counter past the highest number of its table, over every parish's
// rows, and never back: after a restore gave rows their numbers, when no login sees all the rows.
void makeCatchUp(const QSqlDatabase &db, const QString &schema)
{
    Sql q(db, QStringLiteral("SELECT table_name, column_name FROM information_schema.columns"
                             " WHERE table_schema = current_schema() AND is_identity = 'YES' ORDER BY table_name"));
    q.exec();
    QStringList steps;
    while (q.next()) {
        const QString table = schema + QLatin1Char('.') + Dialect::quotedName(q.value(0).toString());
        const QString column = Dialect::quotedName(q.value(1).toString());
        const QString counter = QStringLiteral("pg_get_serial_sequence('%1', '%2')").arg(table, q.value(1).toString());
        steps << QStringLiteral("SELECT setval(%1, m) FROM (SELECT MAX(%2) AS m FROM %3) AS highest"
                                " WHERE m > COALESCE(pg_sequence_last_value(%1::regclass), 0)")
                     .arg(counter, column, table);
    }
    exec(db, QStringLiteral("CREATE OR REPLACE FUNCTION catch_up_numbers() RETURNS void LANGUAGE sql"
                            " SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$ %1 $$")
                 .arg(steps.join(QStringLiteral("; "))));
}

} // namespace

bool administers(const QSqlDatabase &db)
{
    return Sql(db, QStringLiteral("SELECT COUNT(*) FROM pg_class c WHERE c.relnamespace = current_schema()::regnamespace"
                                  " AND c.relname = 'parishioner' AND pg_has_role(current_user, c.relowner, 'USAGE')"))
               .scalar()
               .toInt() > 0;
}

void secure(const QSqlDatabase &db)
{
    makeRole(db, ParishRole, false);
    makeRole(db, FinanceRole, false);
    const QString parish = Dialect::quotedName(ParishRole), finance = Dialect::quotedName(FinanceRole);
    const QString liveSchema = Sql(db, QStringLiteral("SELECT current_schema()")).scalar().toString();
    const QString schema = Dialect::quotedName(liveSchema);
    // The parish of each login; read through the function below, never by the logins themselves.
    exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS ParishLogin (RoleName VARCHAR(63) PRIMARY KEY,"
                            " ParishID INTEGER NOT NULL)"));
    exec(db, QStringLiteral("REVOKE ALL ON ParishLogin FROM PUBLIC"));
    // The login's own name (session_user): a role it switches to does not change its parish.
    exec(db, QStringLiteral("CREATE OR REPLACE FUNCTION parish_of_login() RETURNS INTEGER LANGUAGE sql STABLE"
                            " SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS"
                            " $$ SELECT ParishID FROM %1.ParishLogin WHERE RoleName = session_user $$")
                     .arg(schema));
    exec(db, QStringLiteral("REVOKE ALL ON FUNCTION parish_of_login() FROM PUBLIC"));
    // Moves the envelope numbers' counter forward only: no login can make it hand a number out twice.
    const QString table = schema + QStringLiteral(".parishioner");
    exec(db, QStringLiteral("CREATE OR REPLACE FUNCTION envelope_number_given(n INTEGER) RETURNS BIGINT LANGUAGE sql"
                            " SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS"
                            " $$ SELECT setval(pg_get_serial_sequence('%1', 'envno'), GREATEST(n,"
                            " COALESCE(pg_sequence_last_value(pg_get_serial_sequence('%1', 'envno')::regclass), 0))) $$")
                     .arg(table));
    exec(db, QStringLiteral("REVOKE ALL ON FUNCTION envelope_number_given(INTEGER) FROM PUBLIC"));
    exec(db, QStringLiteral("GRANT EXECUTE ON FUNCTION envelope_number_given(INTEGER) TO %1, %2").arg(parish, finance));
    exec(db, QStringLiteral("GRANT EXECUTE ON FUNCTION parish_of_login() TO %1").arg(parish));
    makeCatchUp(db, schema);
    exec(db, QStringLiteral("REVOKE ALL ON FUNCTION catch_up_numbers() FROM PUBLIC"));
    exec(db, QStringLiteral("GRANT EXECUTE ON FUNCTION catch_up_numbers() TO %1, %2").arg(parish, finance));
    exec(db, QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2, %3")
                 .arg(schema, parish, finance));
    // The numbers handed out, and lastval() after an insert.
    exec(db, QStringLiteral("GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %1 TO %2, %3")
                 .arg(schema, parish, finance));
    for (const QString &table : Dialect::tablesOf(db)) {
        if (table.compare(QLatin1String("ParishLogin"), Qt::CaseInsensitive) == 0)
            continue;
        const QString t = Dialect::quotedName(table);
        const bool owned = Dialect::columnsOf(db, table).contains(QStringLiteral("parishid"), Qt::CaseInsensitive);
        // Shared tables (the expenditure categories) and the parishes themselves are only read.
        const bool readOnly = !owned || table.compare(QLatin1String("Parishes"), Qt::CaseInsensitive) == 0;
        exec(db, QStringLiteral("REVOKE ALL ON %1 FROM PUBLIC").arg(t));
        exec(db, QStringLiteral("GRANT %1 ON %2 TO %3, %4")
                     .arg(readOnly ? "SELECT" : "SELECT, INSERT, UPDATE, DELETE", t, parish, finance));
        if (!owned)
            continue;
        exec(db, QStringLiteral("ALTER TABLE %1 ENABLE ROW LEVEL SECURITY").arg(t));
        exec(db, QStringLiteral("DROP POLICY IF EXISTS parish_rows ON %1").arg(t));
        exec(db, QStringLiteral("CREATE POLICY parish_rows ON %1 TO %2 USING (ParishID = parish_of_login())"
                                " WITH CHECK (ParishID = parish_of_login())").arg(t, parish));
        exec(db, QStringLiteral("DROP POLICY IF EXISTS diocese_rows ON %1").arg(t));
        exec(db, QStringLiteral("CREATE POLICY diocese_rows ON %1 TO %2 USING (true) WITH CHECK (true)").arg(t, finance));
    }
    exec(db, QStringLiteral("GRANT SELECT ON SchemaVersion TO %1, %2").arg(parish, finance));
    ServerArchive::install(db, liveSchema);
}

void addParishLogin(const QSqlDatabase &db, const QString &login, int parishId)
{
    if (Sql(db, QStringLiteral("SELECT COUNT(*) FROM Parishes WHERE ParishID = :id")).bind(":id", parishId).scalar().toInt() == 0)
        throw DbError(QCoreApplication::translate("ServerSecurity", "There is no parish %1 on the server.").arg(parishId));
    makeRole(db, login, true);
    exec(db, QStringLiteral("GRANT %1 TO %2").arg(Dialect::quotedName(ParishRole), Dialect::quotedName(login)));
    Sql(db, QStringLiteral("DELETE FROM ParishLogin WHERE RoleName = :role")).bind(":role", login).exec();
    Sql(db, QStringLiteral("INSERT INTO ParishLogin (RoleName, ParishID) VALUES (:role, :parish)"))
        .bind(":role", login)
        .bind(":parish", parishId)
        .exec();
}

void envelopeNumberGiven(const QSqlDatabase &db, int envNo)
{
    Sql(db, QStringLiteral("SELECT envelope_number_given(:n)")).bind(":n", envNo).exec();
}

void catchUpNumbers(const QSqlDatabase &db)
{
    // Books secured before the function came are caught up by their owner alone.
    if (Sql(db, QStringLiteral("SELECT to_regprocedure('catch_up_numbers()') IS NULL")).scalar().toBool())
        Dialect::catchUpNumbers(db);
    else
        Sql(db, QStringLiteral("SELECT catch_up_numbers()")).exec();
}

void addFinanceLogin(const QSqlDatabase &db, const QString &login)
{
    makeRole(db, login, true);
    exec(db, QStringLiteral("GRANT %1 TO %2").arg(Dialect::quotedName(FinanceRole), Dialect::quotedName(login)));
}

} // namespace ServerSecurity
