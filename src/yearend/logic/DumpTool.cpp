#include "yearend/logic/DumpTool.h"


#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Where Debian keeps each installed version's programs; its /usr/bin ones only choose among them.
const QString VersionFolders = QStringLiteral("/usr/lib/postgresql");

QString tr(const char *text) { return QCoreApplication::translate("DumpTool", text); }

// A value inside a libpq connection string: quoted, with its quotes and backslashes escaped.
QString connectionValue(QString value)
{
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

// Why the program stopped, from its own words, which are never shown: they quote rows, the
// login and the server's address.
QString reason(const QString &program, const QString &errors, int exitCode)
{
    const auto said = [&](const char *words) { return errors.contains(QLatin1String(words), Qt::CaseInsensitive); };
    if (said("password authentication failed") || said("no password supplied") || said("authentication failed"))
        return tr("the server did not accept the login's password");
    if (said("server version mismatch"))
        return tr("the copy of %1 on this computer is older than the server; the server's version of it is needed")
            .arg(program);
    if (said("permission denied"))
        return tr("the login may not read every table of the books");
    if (said("could not connect") || said("connection to server") || said("server closed the connection"))
        return tr("the server could not be reached, or stopped while %1 was working").arg(program);
    if (said("no space left"))
        return tr("the disk is full");
    if (said("could not open output file") || said("could not write"))
        return tr("the file could not be written there");
    if (said("does not appear to be a valid archive") || said("unsupported version") || said("could not read input")
        || said("unexpected end of file") || said("could not open input file") || said("did not find magic string"))
        return tr("it is not a backup file of the server that can be read");
    return tr("%1 stopped with an error (exit code %2)").arg(program).arg(exitCode);
}

} // namespace

QString DumpTool::find(const QString &program, int serverMajor)
{
    const QString onPath = QStandardPaths::findExecutable(program);
    if (onPath.isEmpty())
        return {};
    QString newest;
    int newestMajor = 0;
    for (const QFileInfo &version : QDir(VersionFolders).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const int major = version.fileName().toInt();
        const QFileInfo candidate(version.filePath() + QStringLiteral("/bin/") + program);
        if (major <= 0 || !candidate.isExecutable())
            continue;
        if (major == serverMajor)
            return candidate.filePath();
        if (major > newestMajor) {
            newestMajor = major;
            newest = candidate.filePath();
        }
    }
    return newest.isEmpty() ? onPath : newest;
}

QStringList DumpTool::connectionOptions(const ServerAddress &address)
{
    QStringList options{QStringLiteral("--host=") + address.host, QStringLiteral("--port=") + QString::number(address.port)};
    if (!address.user.isEmpty())
        options << QStringLiteral("--username=") + address.user;
    // Never asks on a terminal: a password the program does not hold is in ~/.pgpass or nowhere.
    options << QStringLiteral("--no-password")
            << QStringLiteral("--dbname=dbname=%1 connect_timeout=10 application_name=Tithebook")
                   .arg(connectionValue(address.database));
    return options;
}

QByteArray DumpTool::run(const QStringList &arguments, const QString &password, const QString &step,
                         const StepReport &report, const QString &what) const
{
    const QString program = QFileInfo(m_path).fileName();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!password.isEmpty())
        environment.insert(QStringLiteral("PGPASSWORD"), password);
    child.setProcessEnvironment(environment);
    child.setStandardInputFile(QProcess::nullDevice());
    child.start(m_path, arguments);
    if (!child.waitForStarted())
        throw FileError(tr("%1: %2 could not be started.").arg(what, program));
    // The progress window is drawn while the child works; the work itself is the child's.
    while (child.state() != QProcess::NotRunning && !child.waitForFinished(200))
        if (report)
            report(step);
    const QByteArray output = child.readAllStandardOutput();
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    if (child.exitStatus() != QProcess::NormalExit)
        throw FileError(tr("%1: %2 was stopped before it ended.").arg(what, program));
    if (child.exitCode() != 0)
        throw Failure(what, reason(program, errors, child.exitCode()));
    return output;
}
