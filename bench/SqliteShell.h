#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

// The sqlite3 command-line shell, for timing a statement of the program on the same file
// without the program: the yardstick of the benchmarks that read lists.
namespace SqliteShell {

using Parameters = QList<QPair<QString, QVariant>>; // ":name", integer or text

// The median time of one run of the statement in the shell, in milliseconds, its rows written
// out as the shell writes them; nothing when there is no sqlite3 on the path (said once on stdout).
std::optional<double> millisecondsPerRun(const QString &file, const QString &statement, const Parameters &parameters);
// The time of one run of a statement that may write (ANALYZE), in milliseconds.
std::optional<double> millisecondsOnce(const QString &file, const QString &statement);
// The time of one run of a script of statements and dot commands (.import), in milliseconds: the
// shell's whole run less the run of an empty script, so its own start is not counted.
std::optional<double> millisecondsOfScript(const QString &file, const QString &script);

} // namespace SqliteShell
