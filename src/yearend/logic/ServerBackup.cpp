#include "yearend/logic/ServerBackup.h"
#include "yearend/logic/DumpText.h"
#include "yearend/logic/DumpTool.h"

#include "core/Session.h"
#include "data/Dialect.h"
#include "data/FileAccess.h"
#include "data/FileError.h"
#include "data/SafeCopy.h"
#include "data/ServerSecurity.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace ServerBackup {

namespace {

const QString DumpProgram = QStringLiteral("pg_dump");
const QString RestoreProgram = QStringLiteral("pg_restore");

QString tr(const char *text) { return QCoreApplication::translate("ServerBackup", text); }

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

bool named(const QString &table, const char *name) { return table.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

QString missing(const Session &session, const QString &program)
{
    return tr("The books are on a shared server (%1). Tithebook backs them up and restores them with the server's "
              "own program %2, which is not installed on this computer.\r\n\r\nThe server's administrator keeps "
              "their backups.")
        .arg(session.data.openedFile().path, program);
}

int serverMajor(const QSqlDatabase &db)
{
    return Sql(db, QStringLiteral("SELECT current_setting('server_version_num')")).scalar().toInt() / 10000;
}

QString schemaOf(const QSqlDatabase &db) { return Sql(db, QStringLiteral("SELECT current_schema()")).scalar().toString(); }

// The tables a backup holds, as the server names them, in the order the schema made them: every
// table of the books that carries ParishID (the parishes too, which say whose books they are).
// Read from the server's catalogue, which lists a table the login may not read too: a backup
// without it would be told as whole.
QStringList parishTables(const QSqlDatabase &db)
{
    Sql q(db, QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid"
                             " WHERE c.relkind = 'r' AND c.relnamespace = current_schema()::regnamespace"
                             " AND a.attname = 'parishid' AND NOT a.attisdropped AND c.relname <> 'parishlogin'"
                             " ORDER BY c.oid"));
    q.exec();
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    return tables;
}

DumpTool tool(const Session &session, const QString &program, int serverMajor)
{
    const QString path = DumpTool::find(program, serverMajor);
    if (path.isEmpty())
        throw FileError(missing(session, program));
    return DumpTool(path);
}

// The backup's rows, checked: the table of contents holds nothing but the rows of the books'
// tables (and the counters that come with them, never read), and every row is in the one form,
// of a table and columns the books have.
struct Rows {
    QString problem;
    // The tables whose rows it holds, and the rows.
    QStringList tables;
    QList<DumpText::Row> rows;
};

Rows rowsOf(const Session &session, const QString &backup, const StepReport &report)
{
    const QSqlDatabase db = session.data.db();
    const DumpTool restoreTool = tool(session, RestoreProgram, 0);
    const QString file = QFileInfo(backup).absoluteFilePath();
    const QString what = tr("The file \"%1\" could not be read").arg(native(SafeCopy::shownName(backup)));
    const QString schema = schemaOf(db);
    const QStringList books = parishTables(db);
    const auto refused = [](const QString &problem) { return Rows{problem, {}, {}}; };

    const QString step = tr("Reading the backup");
    // A file pg_restore cannot read is refused in its reason's words.
    const auto run = [&](const QStringList &arguments) { return restoreTool.run(arguments, {}, step, report, what); };
    QString list;
    try {
        list = QString::fromUtf8(run({QStringLiteral("--list"), file}));
    } catch (const DumpTool::Failure &failure) {
        return refused(failure.reason());
    }
    static const QRegularExpression entry(QStringLiteral("^\\d+; \\d+ \\d+ (TABLE DATA|SEQUENCE SET) (\\S+) (\\S+)( .*)?$"));
    Rows found;
    for (const QString &line : list.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        const QRegularExpressionMatch m = entry.match(line.trimmed());
        if (!m.hasMatch())
            return refused(tr("it holds more than the rows of the books: it is not a backup that Tithebook made"));
        if (m.captured(1) == QLatin1String("SEQUENCE SET"))
            continue;
        if (m.captured(2) != schema || !books.contains(m.captured(3)))
            return refused(tr("it holds the rows of a table that is not one of the books' tables"));
        found.tables << m.captured(3);
    }
    if (found.tables.isEmpty())
        return refused(tr("it holds no rows of the books: it is not a backup that Tithebook made"));

    QStringList arguments{QStringLiteral("--data-only"), QStringLiteral("--schema=") + schema};
    for (const QString &table : found.tables)
        arguments << QStringLiteral("--table=") + table;
    arguments << QStringLiteral("--file=-") << file;
    QByteArray data;
    try {
        data = run(arguments);
    } catch (const DumpTool::Failure &failure) {
        return refused(failure.reason());
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(data);
    if (utf8.hasError())
        return refused(tr("its rows are not written in UTF-8, as a backup that Tithebook made is"));
    DumpText::Reading reading = DumpText::read(text);
    if (!reading.problem.isEmpty())
        return refused(reading.problem);
    QHash<QString, QStringList> columnsOf;
    for (const QString &table : found.tables)
        columnsOf.insert(table, Dialect::columnsOf(db, table));
    for (const DumpText::Row &row : reading.rows) {
        if (row.schema != schema || !found.tables.contains(row.table))
            return refused(tr("it holds the rows of a table that is not one of the books' tables"));
        const QStringList &known = columnsOf.value(row.table);
        for (const QString &column : row.columns)
            if (!known.contains(column) || row.columns.count(column) > 1)
                return refused(tr("it holds a column that the books' tables do not have"));
    }
    found.rows = std::move(reading.rows);
    return found;
}

// The rows of the open parish, from a file that holds the books of that parish, and of any other
// only when it holds that parish's row too (a backup made by the diocese's login).
struct Contents {
    QString problem;
    // The open parish's rows, of every table but the parishes.
    QList<DumpText::Row> rows;
    int otherParishes = 0;
};

Contents contentsOf(const Session &session, const QString &backup, const StepReport &report)
{
    const auto refused = [](const QString &problem) { return Contents{problem, {}, 0}; };
    if (session.CurrentParishID == Session::NoParish)
        return refused(tr("no parish is chosen under File / Configure, so there is no parish to restore the books of"));
    const Rows found = rowsOf(session, backup, report);
    if (!found.problem.isEmpty())
        return refused(found.problem);
    QSet<int> parishes;
    QList<std::pair<int, DumpText::Row>> owned;
    for (const DumpText::Row &row : found.rows) {
        const qsizetype at = row.columns.indexOf(QStringLiteral("parishid"));
        bool number = false;
        const int parish = at < 0 ? 0 : row.values.at(at).toString().toInt(&number);
        if (!number)
            return refused(tr("it holds a row that belongs to no parish"));
        if (named(row.table, "Parishes"))
            parishes.insert(parish);
        else
            owned.append({parish, row});
    }
    if (!parishes.contains(session.CurrentParishID))
        return refused(parishes.isEmpty() ? tr("it holds the books of no parish")
                                          : tr("it is a backup of another parish's books, not of this parish's"));
    Contents contents;
    contents.otherParishes = int(parishes.size()) - 1;
    for (const auto &[parish, row] : owned) {
        if (!parishes.contains(parish))
            return refused(tr("it holds rows of a parish whose books it is not a backup of"));
        if (parish == session.CurrentParishID)
            contents.rows << row;
    }
    return contents;
}

Contents readable(const Session &session, const QString &backup, const StepReport &report)
{
    Contents contents = contentsOf(session, backup, report);
    if (!contents.problem.isEmpty())
        throw FileError(tr("The file \"%1\" cannot be restored: %2.").arg(native(backup), contents.problem));
    return contents;
}

// The text of a column of the row; empty when the row has no such column or it is null.
QString valueOf(const DumpText::Row &row, const char *column)
{
    const qsizetype at = row.columns.indexOf(QLatin1String(column));
    return at < 0 ? QString() : row.values.at(at).toString();
}

} // namespace

QString backupRefusal(const Session &session)
{
    for (const QString &program : {DumpProgram, RestoreProgram})
        if (DumpTool::find(program).isEmpty())
            return missing(session, program);
    return {};
}

QString restoreRefusal(const Session &session)
{
    return DumpTool::find(RestoreProgram).isEmpty() ? missing(session, RestoreProgram) : QString();
}

void write(Session &session, const QString &destination, const StepReport &report)
{
    const QSqlDatabase db = session.data.db();
    const DumpTool dumpTool = tool(session, DumpProgram, serverMajor(db));
    const QString schema = Dialect::quotedName(schemaOf(db));
    const QStringList tables = parishTables(db);
    const QString part = SafeCopy::besideName(QFileInfo(destination).absoluteFilePath());
    SafeCopy::discard(part);
    // Made before pg_dump writes a row into it, so nobody else may open it in the meantime.
    FileAccess::createPrivate(part);
    try {
        // Rows as INSERTs, which a restore reads; the login's row security decides which rows.
        QStringList arguments = DumpTool::connectionOptions(*session.data.openedFile().server);
        arguments << QStringLiteral("--format=custom") << QStringLiteral("--data-only") << QStringLiteral("--column-inserts")
                  << QStringLiteral("--enable-row-security") << QStringLiteral("--encoding=UTF8")
                  << QStringLiteral("--strict-names");
        for (const QString &table : tables)
            arguments << QStringLiteral("--table=%1.%2").arg(schema, Dialect::quotedName(table));
        arguments << QStringLiteral("--file=") + part;
        const QString what = tr("The backup \"%1\" could not be written").arg(native(destination));
        dumpTool.run(arguments, session.data.password(), tr("Writing the backup"), report, what);
        SafeCopy::sync(part);
        if (report)
            report(tr("Checking the backup"));
        const Rows written = rowsOf(session, part, report);
        QString problem = written.problem;
        QStringList held = written.tables, asked = tables;
        held.sort();
        asked.sort();
        if (problem.isEmpty() && held != asked)
            problem = tr("it does not hold the rows of every table of the books");
        if (!problem.isEmpty())
            throw FileError(tr("The backup \"%1\" could not be written: reading it back, %2.")
                                .arg(native(destination), problem));
        if (report)
            report(tr("Putting the backup in place"));
        SafeCopy::putInPlace(part, destination);
    } catch (...) {
        SafeCopy::discard(part);
        throw;
    }
}

QString problem(const Session &session, const QString &backup) { return contentsOf(session, backup, {}).problem; }

Summary summary(const Session &session, const QString &backup)
{
    const Contents contents = readable(session, backup, {});
    Summary s;
    s.otherParishes = contents.otherParishes;
    QSet<int> years;
    for (const DumpText::Row &row : contents.rows) {
        if (named(row.table, "Parishioner"))
            ++s.parishioners;
        else if (named(row.table, "Donations"))
            ++s.donations;
        else if (named(row.table, "Funds") && !valueOf(row, "accountperiod").isEmpty())
            years.insert(valueOf(row, "accountperiod").toInt());
        else if (named(row.table, "Transaction") && !valueOf(row, "transactiondate").isEmpty())
            years.insert(valueOf(row, "transactiondate").left(4).toInt());
    }
    s.years = years.values();
    std::sort(s.years.begin(), s.years.end());
    return s;
}

void restore(Session &session, const QString &backup, const QString &safety, const StepReport &report)
{
    const Contents contents = readable(session, backup, report);
    const QSqlDatabase db = session.data.db();
    if (const QString refusal = session.data.changeRefusal(); !refusal.isEmpty())
        throw DbError(refusal);
    write(session, safety, report);
    QStringList tables = parishTables(db);
    tables.removeIf([](const QString &table) { return named(table, "Parishes"); });
    // One prepared statement of the program's own for each table and set of columns; the file's
    // values are only ever bound to it. They outlive the transaction, which a failure ends first.
    std::map<std::pair<QString, QStringList>, std::unique_ptr<Sql>> inserts;
    SqlTransaction transaction(db);
    if (report)
        report(tr("Removing the parish's current rows"));
    for (auto table = tables.crbegin(); table != tables.crend(); ++table)
        Sql(db, QStringLiteral("DELETE FROM %1 WHERE ParishID = :parish").arg(Dialect::quotedName(*table)))
            .bind(QStringLiteral(":parish"), session.CurrentParishID)
            .exec();
    for (const QString &table : tables) {
        if (report)
            report(tr("Restoring %1").arg(table));
        for (const DumpText::Row &row : contents.rows) {
            if (row.table != table)
                continue;
            std::unique_ptr<Sql> &insert = inserts[{row.table, row.columns}];
            if (!insert) {
                QStringList names, places;
                for (qsizetype i = 0; i < row.columns.size(); ++i) {
                    names << Dialect::quotedName(row.columns.at(i));
                    places << QStringLiteral(":v%1").arg(i);
                }
                insert = std::make_unique<Sql>(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                       .arg(Dialect::quotedName(table), names.join(QStringLiteral(", ")),
                                                            places.join(QStringLiteral(", "))));
            }
            for (qsizetype i = 0; i < row.values.size(); ++i)
                insert->bind(QStringLiteral(":v%1").arg(i), row.values.at(i));
            insert->exec();
        }
    }
    if (report)
        report(tr("Moving the automatic numbers on"));
    ServerSecurity::catchUpNumbers(db);
    transaction.commit();
}

} // namespace ServerBackup
