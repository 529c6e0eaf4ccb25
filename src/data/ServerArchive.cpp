#include "data/ServerArchive.h"
#include "data/Dialect.h"
#include "data/ServerSecurity.h"
#include "data/Sql.h"

namespace ServerArchive {

namespace {

// The server's advisory locks of this program: the year ends of a parish, and the making of a
// year's archive schema, which two parishes may start at once.
constexpr int YearEndLockClass = 0x54425945;
constexpr int SchemaLockClass = 0x54425341;

} // namespace

QString schemaOf(int year) { return QStringLiteral("archive_%1").arg(year); }

void install(const QSqlDatabase &db, const QString &liveSchema)
{
    // The name goes into the function as fixed text: it must be one that needs no quoting.
    Dialect::quotedName(liveSchema);
    const QString parish = QString::fromLatin1(ServerSecurity::ParishRole);
    const QString finance = QString::fromLatin1(ServerSecurity::FinanceRole);
    // What stays of each table in the archive, beside the register and the rest, which stay
    // whole: the complement of what the file's archive strips of its later years.
    Sql(db, QStringLiteral(
                "CREATE OR REPLACE FUNCTION archive_parish_year(parish INTEGER, upto INTEGER) RETURNS VOID"
                " LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$\n"
                "DECLARE\n"
                "  live CONSTANT TEXT := '%1';\n"
                "  archive CONSTANT TEXT := format('archive_%s', upto);\n"
                "  caller INTEGER := %2.parish_of_login();\n"
                "  start CONSTANT TIMESTAMP := make_timestamp(upto + 1, 1, 1, 0, 0, 0);\n"
                "  t RECORD;\n"
                "  cols TEXT;\n"
                "  kept TEXT;\n"
                "  held BOOLEAN;\n"
                "BEGIN\n"
                "  IF upto < 1000 OR upto > 9998 THEN\n"
                "    RAISE EXCEPTION 'no archive year %', upto USING ERRCODE = '22023';\n"
                "  END IF;\n"
                "  IF caller IS DISTINCT FROM parish AND NOT pg_has_role(session_user, '%3', 'MEMBER') THEN\n"
                "    RAISE EXCEPTION 'a parish login archives its own parish alone' USING ERRCODE = '42501';\n"
                "  END IF;\n"
                "  IF to_regnamespace(archive) IS NULL THEN\n"
                "    PERFORM pg_advisory_xact_lock(%5, upto);\n"
                "  END IF;\n"
                "  IF to_regnamespace(archive) IS NULL THEN\n"
                "    EXECUTE format('CREATE SCHEMA %I', archive);\n"
                "    EXECUTE format('GRANT USAGE ON SCHEMA %I TO %I, %I', archive, '%4', '%3');\n"
                "  ELSIF to_regclass(format('%I.parishes', archive)) IS NOT NULL THEN\n"
                "    EXECUTE format('SELECT EXISTS (SELECT 1 FROM %I.parishes WHERE ParishID = $1)', archive)\n"
                "      INTO held USING parish;\n"
                "    IF held THEN\n"
                "      RAISE EXCEPTION 'the archive of % holds the parish already', upto USING ERRCODE = '23505';\n"
                "    END IF;\n"
                "  END IF;\n"
                "  FOR t IN SELECT c.relname AS name, EXISTS (SELECT 1 FROM pg_attribute a WHERE a.attrelid = c.oid\n"
                "             AND a.attname = 'parishid' AND NOT a.attisdropped) AS owned\n"
                "           FROM pg_class c WHERE c.relnamespace = live::regnamespace AND c.relkind = 'r'\n"
                "             AND c.relname <> 'parishlogin' ORDER BY c.oid LOOP\n"
                "    IF to_regclass(format('%I.%I', archive, t.name)) IS NULL THEN\n"
                "      EXECUTE format('CREATE TABLE %I.%I (LIKE %I.%I INCLUDING CONSTRAINTS INCLUDING INDEXES)',\n"
                "        archive, t.name, live, t.name);\n"
                "      EXECUTE format('REVOKE ALL ON %I.%I FROM PUBLIC', archive, t.name);\n"
                "      EXECUTE format('GRANT SELECT ON %I.%I TO %I, %I', archive, t.name, '%4', '%3');\n"
                "      IF t.owned THEN\n"
                "        EXECUTE format('ALTER TABLE %I.%I ENABLE ROW LEVEL SECURITY', archive, t.name);\n"
                "        EXECUTE format('CREATE POLICY parish_rows ON %I.%I FOR SELECT TO %I'\n"
                "          ' USING (ParishID = %I.parish_of_login())', archive, t.name, '%4', live);\n"
                "        EXECUTE format('CREATE POLICY diocese_rows ON %I.%I FOR SELECT TO %I USING (true)',\n"
                "          archive, t.name, '%3');\n"
                "      ELSE\n"
                "        EXECUTE format('INSERT INTO %I.%I SELECT * FROM %I.%I', archive, t.name, live, t.name);\n"
                "      END IF;\n"
                "    END IF;\n"
                "    IF t.owned THEN\n"
                "      SELECT string_agg(format('%I', a.attname), ', ' ORDER BY a.attnum) INTO cols\n"
                "        FROM pg_attribute a WHERE a.attrelid = format('%I.%I', archive, t.name)::regclass\n"
                "        AND a.attnum > 0 AND NOT a.attisdropped;\n"
                "      kept := CASE lower(t.name)\n"
                "        WHEN 'funds' THEN '(r.AccountPeriod > $2) IS NOT TRUE'\n"
                "        WHEN 'donations' THEN format('NOT EXISTS (SELECT 1 FROM %I.funds f'\n"
                "          ' WHERE f.FundID = r.FundID AND f.AccountPeriod > $2)', live)\n"
                "        WHEN 'transaction' THEN '(r.TransactionDate >= $3) IS NOT TRUE'\n"
                "        WHEN 'bankcredit' THEN '(r.CreditDate >= $3) IS NOT TRUE'\n"
                "        ELSE 'true' END;\n"
                "      EXECUTE format('INSERT INTO %I.%I (%s) SELECT %s FROM %I.%I r WHERE r.ParishID = $1 AND %s',\n"
                "        archive, t.name, cols, cols, live, t.name, kept) USING parish, upto, start;\n"
                "    END IF;\n"
                "  END LOOP;\n"
                "END\n"
                "$f$")
                .arg(liveSchema, Dialect::quotedName(liveSchema), finance, parish)
                .arg(SchemaLockClass))
        .exec();
    Sql(db, QStringLiteral("REVOKE ALL ON FUNCTION archive_parish_year(INTEGER, INTEGER) FROM PUBLIC")).exec();
    Sql(db, QStringLiteral("GRANT EXECUTE ON FUNCTION archive_parish_year(INTEGER, INTEGER) TO %1, %2")
                .arg(Dialect::quotedName(parish), Dialect::quotedName(finance)))
        .exec();
}

void copyParish(const QSqlDatabase &db, int parishId, int year)
{
    Sql(db, QStringLiteral("SELECT archive_parish_year(:parish, :year)")).bind(":parish", parishId).bind(":year", year).exec();
}

QList<int> yearsOf(const QSqlDatabase &db, int parishId)
{
    // A schema of that name that holds no archive (one made by hand) is no year's archive.
    Sql schemas(db, QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname ~ '^archive_[0-9]{4}$'"
                                   " AND to_regclass(quote_ident(nspname) || '.parishes') IS NOT NULL ORDER BY nspname"));
    schemas.exec();
    QStringList names;
    while (schemas.next())
        names << schemas.value(0).toString();
    QList<int> years;
    for (const QString &name : names) {
        const QString parishes = Dialect::quotedName(name) + QStringLiteral(".Parishes");
        if (Sql(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ParishID = :parish").arg(parishes))
                .bind(":parish", parishId)
                .scalar()
                .toInt() > 0)
            years << name.mid(int(qstrlen("archive_"))).toInt();
    }
    return years;
}

bool exists(const QSqlDatabase &db, int year)
{
    return !Sql(db, QStringLiteral("SELECT to_regnamespace(:schema)")).bind(":schema", schemaOf(year)).scalar().isNull();
}

QString useSchema(const QSqlDatabase &db, int year, bool local)
{
    const QString was = Sql(db, QStringLiteral("SELECT current_setting('search_path')")).scalar().toString();
    Sql(db, QStringLiteral("SELECT set_config('search_path', quote_ident(:schema), %1)").arg(local ? "true" : "false"))
        .bind(":schema", schemaOf(year))
        .exec();
    return was;
}

void restoreSchema(const QSqlDatabase &db, const QString &searchPath, bool local)
{
    Sql(db, QStringLiteral("SELECT set_config('search_path', :path, %1)").arg(local ? "true" : "false"))
        .bind(":path", searchPath)
        .exec();
}

YearEndLock::YearEndLock(const QSqlDatabase &db, int parishId) : m_parish(parishId)
{
    if (!Dialect::onServer(db)) {
        // The file's own lock keeps every other program off it already.
        m_held = true;
        return;
    }
    m_held = Sql(db, QStringLiteral("SELECT pg_try_advisory_lock(:class, :parish)"))
                 .bind(":class", YearEndLockClass)
                 .bind(":parish", parishId)
                 .scalar()
                 .toBool();
    if (m_held)
        m_db = db;
}

YearEndLock::~YearEndLock()
{
    if (!m_db.isValid() || !m_db.isOpen())
        return;
    try {
        Sql(m_db, QStringLiteral("SELECT pg_advisory_unlock(:class, :parish)"))
            .bind(":class", YearEndLockClass)
            .bind(":parish", m_parish)
            .exec();
    } catch (const DbError &) {
        // A connection that went lets its lock go with it.
    }
}

} // namespace ServerArchive
