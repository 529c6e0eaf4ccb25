#pragma once
#include "settings/ServerAddress.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QProcess;

// A private PostgreSQL cluster for one test program: made by initdb in a temporary folder,
// listening on a Unix socket in that folder only (no TCP), and stopped when the program ends;
// it also stops if the program is killed, being the program's child with a death signal.
// The server refuses to run as root: under root (as in CI) it runs as the system's postgres
// user (or nobody), through setpriv.
class PgCluster {
public:
    // Whether the server can run here: the Windows build's tests run under Wine, with none.
    static constexpr bool Available =
#ifdef Q_OS_WIN
        false;
#else
        true;
#endif
    // The one cluster of this test program, started at the first call.
    static PgCluster &shared();
    ~PgCluster();
    PgCluster(const PgCluster &) = delete;
    PgCluster &operator=(const PgCluster &) = delete;

    // The superuser every test connects as; local logins are trusted on the private socket.
    static constexpr const char *Admin = "tithebook_admin";

    // The address of a database of the cluster, as the program's settings keep it.
    ServerAddress address(const QString &database, const QString &user = QLatin1String(Admin)) const;
    // A connection of its own (named name) to a database of the cluster; removed by the caller.
    QSqlDatabase connect(const QString &name, const QString &database, const QString &user = QLatin1String(Admin)) const;
    // Runs statements as the superuser on the maintenance database (CREATE DATABASE and the like).
    void admin(const QStringList &statements) const;
    // A new empty database, named afresh each call.
    QString newDatabase(const QString &templateName = {}) const;
    // Gone with its sessions: each copy of the fixture takes room on the disk.
    void dropDatabase(const QString &name) const;
    QString socketFolder() const { return m_dir.path(); }
    // Stops the server (fast shutdown: its sessions are ended) and starts it again.
    void restart();
    // From now on the role (one that exists) logs in on the private socket only with this
    // password (scram-sha-256), as a secretary without ~/.pgpass does; every other login stays
    // trusted.
    void requirePassword(const QString &role, const QString &password);

private:
    PgCluster();
    void initialise();
    void start();
    void stop();
    QStringList asServerUser(const QString &program, const QStringList &args) const;

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_server;
    QString m_runAs;
};
