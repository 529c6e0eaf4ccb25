#pragma once
#include <QSqlDatabase>
#include <QString>

// A connection of its own on one database file, beside the program's connection, for copies
// that are stripped or checked before they are put in place. Gone with the object.
class SideConnection {
public:
    // The page cache, in KiB as SQLite counts a negative size, for work on whole years.
    static constexpr int LargeCache = -65536;

    // A DbError names the file when it cannot be opened.
    SideConnection(const QString &path, bool readOnly);
    ~SideConnection();
    SideConnection(const SideConnection &) = delete;
    SideConnection &operator=(const SideConnection &) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    // Empty when PRAGMA integrity_check finds nothing wrong; otherwise its first finding.
    QString integrityProblem() const;

private:
    QString m_name;
};
