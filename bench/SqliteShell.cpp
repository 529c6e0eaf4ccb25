#include "SqliteShell.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace SqliteShell {

namespace {

QString shell()
{
    static const QString path = [] {
        const QString found = QStandardPaths::findExecutable("sqlite3");
        if (found.isEmpty())
            std::printf("sqlite3 not found: the comparisons with the sqlite3 shell are skipped\n");
        return found;
    }();
    return path;
}

QString literal(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString)
        return "'" + v.toString().replace("'", "''") + "'";
    return v.toString();
}

enum class Access { ReadOnly, Write };

// Runs the statement once untimed (when reading), then each timed line of `copies` statements;
// gives the seconds of each line as the shell's timer reports them.
std::vector<double> lineSeconds(const QString &file, const QString &statement, const Parameters &parameters,
                                const std::vector<int> &copies, Access access = Access::ReadOnly)
{
    QString script = ".output /dev/null\n";
    for (const auto &[name, value] : parameters)
        script += QStringLiteral(".parameter set %1 \"%2\"\n").arg(name, literal(value));
    const QString one = statement.trimmed() + (statement.trimmed().endsWith(';') ? " " : "; ");
    if (access == Access::ReadOnly)
        script += one + "\n";
    script += ".timer on\n";
    // One line is one timed input to the shell, however many statements it holds.
    for (int n : copies)
        script += one.repeated(n) + "\n";
    QProcess p;
    p.start(shell(), access == Access::ReadOnly ? QStringList{"-readonly", file} : QStringList{file});
    p.write(script.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(-1);
    std::vector<double> seconds;
    static const QRegularExpression timer(QStringLiteral("Run Time: real ([0-9.]+)"));
    for (auto it = timer.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();)
        seconds.push_back(it.next().captured(1).toDouble());
    if (seconds.size() != copies.size() || p.exitCode() != 0) {
        std::printf("sqlite3 failed on the statement: %s\n", p.readAllStandardError().constData());
        return {};
    }
    return seconds;
}

} // namespace

std::optional<double> millisecondsPerRun(const QString &file, const QString &statement, const Parameters &parameters)
{
    if (shell().isEmpty())
        return std::nullopt;
    // The timer counts whole milliseconds: enough copies per line for about 50 of them.
    const std::vector<double> single = lineSeconds(file, statement, parameters, {1, 1, 1});
    if (single.empty())
        return std::nullopt;
    const double estimate = std::max(*std::min_element(single.begin(), single.end()), 0.0001);
    const int copies = std::max(1, int(std::ceil(0.05 / estimate)));
    std::vector<double> perRun = lineSeconds(file, statement, parameters, std::vector<int>(7, copies));
    if (perRun.empty())
        return std::nullopt;
    for (double &s : perRun)
        s = s * 1000 / copies;
    std::sort(perRun.begin(), perRun.end());
    return perRun[perRun.size() / 2];
}

std::optional<double> millisecondsOnce(const QString &file, const QString &statement)
{
    if (shell().isEmpty())
        return std::nullopt;
    const std::vector<double> seconds = lineSeconds(file, statement, {}, {1}, Access::Write);
    if (seconds.empty())
        return std::nullopt;
    return seconds.front() * 1000;
}

std::optional<double> millisecondsOfScript(const QString &file, const QString &script)
{
    if (shell().isEmpty())
        return std::nullopt;
    const auto run = [&](const QString &text) -> std::optional<double> {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(shell(), {"-bail", file});
        p.write(text.toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(-1);
        if (p.exitCode() != 0) {
            std::printf("sqlite3 failed on the script: %s\n", p.readAllStandardError().constData());
            return std::nullopt;
        }
        return t.nsecsElapsed() / 1e6;
    };
    std::vector<double> starts;
    for (int i = 0; i < 3; ++i)
        starts.push_back(run(QStringLiteral(".quit\n")).value_or(0));
    std::sort(starts.begin(), starts.end());
    const std::optional<double> whole = run(script);
    if (!whole)
        return std::nullopt;
    return std::max(*whole - starts[1], 0.0);
}

} // namespace SqliteShell
