#include "data/Schema.h"
#include "data/DbError.h"
#include "data/Dialect.h"
#include "data/FileError.h"
#include "data/SafeCopy.h"
#include "data/ServerSecurity.h"
#include "data/SideConnection.h"
#include "data/Sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QCoreApplication>

namespace Schema {

namespace {

// The statements of each step, by version; index 0 stays empty.
const QList<QStringList> &steps()
{
    static const QList<QStringList> all = [] {
        QFile f(QStringLiteral(":/data/schema.sql"));
        if (!f.open(QIODevice::ReadOnly))
            throw DbError(QCoreApplication::translate("Schema", "The database schema is missing from the program."));
        static const QRegularExpression stepMark(QStringLiteral("^-- Step (\\d+)"));
        QList<QStringList> found{{}};
        QStringList lines;
        const auto endStep = [&] {
            for (const QString &s : lines.join('\n').split(';'))
                if (!s.trimmed().isEmpty())
                    found.last() << s.trimmed();
            lines.clear();
        };
        for (const QString &line : QString::fromUtf8(f.readAll()).split('\n')) {
            if (stepMark.match(line).hasMatch()) {
                endStep();
                found.append(QStringList());
            } else if (!line.trimmed().startsWith("--")) {
                lines << line;
            }
        }
        endStep();
        return found;
    }();
    return all;
}

void runSteps(const QSqlDatabase &db, int from, int to)
{
    const bool server = Dialect::onServer(db);
    // The file keeps its version in its header; the server in a table of one row.
    if (server && from == 0) {
        Sql(db, QStringLiteral("CREATE TABLE SchemaVersion (Version INTEGER NOT NULL)")).exec();
        Sql(db, QStringLiteral("INSERT INTO SchemaVersion (Version) VALUES (0)")).exec();
    }
    for (int version = from + 1; version <= to; ++version)
        for (const QString &statement : step(version))
            Sql(db, server ? Dialect::serverStatement(statement) : statement).exec();
}

void report(const StepReport &report, const QString &step)
{
    if (report)
        report(step);
}

} // namespace

QStringList step(int version) { return steps().value(version); }

void create(const QSqlDatabase &db, int upToVersion)
{
    SqlTransaction tx(db);
    runSteps(db, 0, upToVersion);
    tx.commit();
}

QString keptBeforeUpgrade(const QString &path)
{
    const QFileInfo info(path);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(" before upgrade.mdb"));
}

void upgrade(const QSqlDatabase &db, const QString &path, int fromVersion, const StepReport &stepReport)
{
    if (Dialect::onServer(db)) {
        // The server's steps run in one transaction too; its backups are its administrator's.
        report(stepReport, QCoreApplication::translate("Schema", "Upgrading the database"));
        SqlTransaction tx(db);
        runSteps(db, fromVersion, Version);
        // A step's new tables get the row security and grants of the others.
        ServerSecurity::secure(db);
        tx.commit();
        return;
    }
    const QString kept = keptBeforeUpgrade(path), part = SafeCopy::besideName(kept);
    const QString keeping = QCoreApplication::translate("Schema", "Keeping a copy of the database before its upgrade");
    try {
        SafeCopy::copy(path, part, path, keeping, stepReport);
        report(stepReport, QCoreApplication::translate("Schema", "Checking the copy"));
        QString problem;
        {
            SideConnection copy(part, true);
            problem = copy.integrityProblem();
        }
        if (!problem.isEmpty() || !SafeCopy::sameBytes(path, part))
            throw FileError(QCoreApplication::translate("Schema", "The file \"%1\" could not be checked: the copy differs from the database.")
                                .arg(QDir::toNativeSeparators(kept)));
        report(stepReport, QCoreApplication::translate("Schema", "Putting the copy in place"));
        SafeCopy::putInPlace(part, kept);
    } catch (...) {
        SafeCopy::discard(part);
        throw;
    }
    report(stepReport, QCoreApplication::translate("Schema", "Upgrading the database"));
    SqlTransaction tx(db);
    runSteps(db, fromVersion, Version);
    report(stepReport, QCoreApplication::translate("Schema", "Storing the upgrade"));
    tx.commit();
}

} // namespace Schema
