#include "PgCluster.h"

#include "data/Dialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <stdexcept>

#ifndef Q_OS_WIN
#include <csignal>
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

[[noreturn]] void fail(const QString &what) { throw std::runtime_error(what.toStdString()); }

// Debian keeps the server's programs out of PATH, under its major version.
QString serverProgram(const QString &name)
{
    QStringList folders = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (QString &v : folders)
        v = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(v);
    for (const QString &folder : folders)
        if (QFileInfo(folder + '/' + name).isExecutable())
            return folder + '/' + name;
    const QString inPath = QStandardPaths::findExecutable(name);
    if (inPath.isEmpty())
        fail(QStringLiteral("%1 is not installed (Debian package postgresql)").arg(name));
    return inPath;
}

#ifndef Q_OS_WIN
// The unprivileged user the server runs as when the tests run as root.
QString unprivilegedUser()
{
    for (const char *name : {"postgres", "nobody"})
        if (getpwnam(name))
            return QString::fromLatin1(name);
    fail(QStringLiteral("no unprivileged user to run the test server as"));
}
#endif

int socketPort() { return 5432; }

} // namespace

PgCluster &PgCluster::shared()
{
    static PgCluster cluster;
    return cluster;
}

PgCluster::PgCluster()
{
    if (!m_dir.isValid())
        fail(QStringLiteral("no temporary folder for the test server"));
#ifdef Q_OS_WIN
    fail(QStringLiteral("no private test server on Windows"));
#else
    if (geteuid() == 0) {
        m_runAs = unprivilegedUser();
        const passwd *pw = getpwnam(m_runAs.toLocal8Bit().constData());
        if (chown(QFile::encodeName(m_dir.path()).constData(), pw->pw_uid, pw->pw_gid) != 0)
            fail(QStringLiteral("cannot hand the test server's folder to %1").arg(m_runAs));
    }
#endif
    initialise();
    start();
}

PgCluster::~PgCluster() { stop(); }

QStringList PgCluster::asServerUser(const QString &program, const QStringList &args) const
{
    // setpriv drops root for the server's programs; the death signal stops the server with us.
    QStringList line{QStringLiteral("--pdeathsig"), QStringLiteral("KILL")};
    if (!m_runAs.isEmpty())
        line << QStringLiteral("--reuid=%1").arg(m_runAs) << QStringLiteral("--regid=%1").arg(m_runAs == "nobody" ? "nogroup" : m_runAs)
             << QStringLiteral("--clear-groups");
    line << program << args;
    return line;
}

void PgCluster::restart()
{
    stop();
    start();
}

void PgCluster::requirePassword(const QString &role, const QString &password)
{
    // The server takes no bound value here; the password is the test's own.
    admin({QStringLiteral("ALTER ROLE %1 LOGIN PASSWORD '%2'")
               .arg(Dialect::quotedName(role), QString(password).replace(QLatin1Char('\''), QLatin1String("''")))});
    // The first line that matches decides: this one comes before the trust lines.
    QFile hba(m_dir.filePath(QStringLiteral("data/pg_hba.conf")));
    if (!hba.open(QIODevice::ReadWrite))
        fail(QStringLiteral("cannot change the test server's logins"));
    const QByteArray lines = hba.readAll();
    hba.seek(0);
    hba.write("local all " + Dialect::quotedName(role).toUtf8() + " scram-sha-256\n" + lines);
    hba.close();
    admin({QStringLiteral("SELECT pg_reload_conf()")});
    // The server reads the file again in its own time: until a login without the password is refused.
    QElapsedTimer waited;
    waited.start();
    while (true) {
        bool refused = false;
        {
            QSqlDatabase probe = connect(QStringLiteral("pgcluster-password-probe"), QStringLiteral("postgres"), role);
            refused = !probe.open();
            probe.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pgcluster-password-probe"));
        if (refused)
            return;
        if (waited.elapsed() > 10000)
            fail(QStringLiteral("the test server still trusts %1").arg(role));
        QThread::msleep(20);
    }
}

void PgCluster::initialise()
{
    const QString data = m_dir.filePath(QStringLiteral("data"));
    const auto command = [&](const QString &program, const QStringList &args) { return asServerUser(program, args); };
    QProcess init;
    init.setProcessChannelMode(QProcess::MergedChannels);
    init.setWorkingDirectory(m_dir.path());
    init.start(QStringLiteral("setpriv"),
               command(serverProgram(QStringLiteral("initdb")),
                       {QStringLiteral("-D"), data, QStringLiteral("-U"), QLatin1String(Admin), QStringLiteral("--auth=trust"),
                        QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8"), QStringLiteral("-N"),
                        QStringLiteral("--wal-segsize=1")}));
    if (!init.waitForFinished(120000) || init.exitCode() != 0)
        fail(QStringLiteral("initdb failed: %1").arg(QString::fromLocal8Bit(init.readAll())));
}

void PgCluster::start()
{
    const QString data = m_dir.filePath(QStringLiteral("data"));
    const auto command = [&](const QString &program, const QStringList &args) { return asServerUser(program, args); };
    m_server = std::make_unique<QProcess>();
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    m_server->setStandardOutputFile(m_dir.filePath(QStringLiteral("server.log")), QIODevice::Append);
    m_server->setWorkingDirectory(m_dir.path());
    // A test's server: nothing it holds outlives the test, so it need not wait for the disk.
    m_server->start(QStringLiteral("setpriv"),
                    command(serverProgram(QStringLiteral("postgres")),
                            {QStringLiteral("-D"), data, QStringLiteral("-c"), QStringLiteral("listen_addresses="),
                             QStringLiteral("-c"), QStringLiteral("unix_socket_directories=%1").arg(m_dir.path()),
                             QStringLiteral("-c"), QStringLiteral("fsync=off"), QStringLiteral("-c"),
                             QStringLiteral("full_page_writes=off"), QStringLiteral("-c"), QStringLiteral("synchronous_commit=off"),
                             QStringLiteral("-c"), QStringLiteral("max_connections=100"), QStringLiteral("-c"),
                             QStringLiteral("shared_buffers=16MB"), QStringLiteral("-c"), QStringLiteral("max_wal_size=32MB"),
                             QStringLiteral("-c"), QStringLiteral("min_wal_size=4MB"), QStringLiteral("-p"),
                             QString::number(socketPort())}));
    if (!m_server->waitForStarted(10000))
        fail(QStringLiteral("the test server did not start"));
    QElapsedTimer waited;
    waited.start();
    while (true) {
        {
            QSqlDatabase probe = connect(QStringLiteral("pgcluster-probe"), QStringLiteral("postgres"));
            const bool up = probe.open();
            probe.close();
            probe = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("pgcluster-probe"));
            if (up)
                return;
        }
        if (m_server->state() != QProcess::Running || waited.elapsed() > 60000) {
            QFile log(m_dir.filePath(QStringLiteral("server.log")));
            log.open(QIODevice::ReadOnly);
            fail(QStringLiteral("the test server did not come up: %1").arg(QString::fromLocal8Bit(log.readAll())));
        }
        QThread::msleep(50);
    }
}

void PgCluster::stop()
{
    if (!m_server || m_server->state() != QProcess::Running)
        return;
    // Fast shutdown: the server ends its sessions and stops.
#ifdef Q_OS_WIN
    m_server->terminate();
#else
    ::kill(pid_t(m_server->processId()), SIGINT);
#endif
    if (!m_server->waitForFinished(20000))
        m_server->kill();
    m_server->waitForFinished(5000);
}

ServerAddress PgCluster::address(const QString &database, const QString &user) const
{
    return {m_dir.path(), socketPort(), database, user};
}

QSqlDatabase PgCluster::connect(const QString &name, const QString &database, const QString &user) const
{
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    d.setHostName(m_dir.path());
    d.setPort(socketPort());
    d.setDatabaseName(database);
    d.setUserName(user);
    return d;
}

void PgCluster::admin(const QStringList &statements) const
{
    const QString name = QStringLiteral("pgcluster-admin");
    {
        QSqlDatabase d = connect(name, QStringLiteral("postgres"));
        if (!d.open())
            fail(QStringLiteral("cannot reach the test server: %1").arg(d.lastError().text()));
        for (const QString &s : statements) {
            QSqlQuery q(d);
            if (!q.exec(s))
                fail(QStringLiteral("the test server refused %1: %2").arg(s, q.lastError().text()));
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QString PgCluster::newDatabase(const QString &templateName) const
{
    static int made = 0;
    const QString name = QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(++made);
    // Copied file by file: the log would otherwise carry every page of each copy.
    admin({QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY")
               .arg(name, templateName.isEmpty() ? QStringLiteral("template0") : templateName)});
    return name;
}

void PgCluster::dropDatabase(const QString &name) const
{
    admin({QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name)});
}
