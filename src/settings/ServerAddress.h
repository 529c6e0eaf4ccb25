#pragma once
#include <QString>

// Where a shared server keeps the books: what libpq needs to reach it, never a password (the
// user's ~/.pgpass or service file holds that, or it is asked for and kept in memory).
struct ServerAddress {
    static constexpr int DefaultPort = 5432;
    // A host name, or a local socket folder (it begins with "/").
    QString host;
    int port = DefaultPort;
    QString database;
    QString user;

    bool operator==(const ServerAddress &) const = default;
    // Host and database are what every connection needs; the user defaults to the login's own.
    bool isComplete() const { return !host.trimmed().isEmpty() && !database.trimmed().isEmpty(); }
    // Shown to the user: the database and its server, and nothing that opens it.
    QString describe() const;
    // Read from "postgresql://user@host:port/database" (or "?host=/socket/folder"); empty when
    // the text is not such an address. A password in it is refused: it would be stored or seen.
    static ServerAddress fromUrl(const QString &url, QString *problem);
};
