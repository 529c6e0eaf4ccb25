#pragma once
#include "core/StepReport.h"
#include "data/FileError.h"
#include "settings/ServerAddress.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The server's own dump programs (pg_dump, pg_restore), run as children with an argument list and
// never through a shell. The login's password, when the program holds one, goes in the child's
// environment alone: it is never on a command line (which any user may list) nor on the disk.
class DumpTool {
public:
    // The program ended with an error: what could not be done, and why in plain words.
    class Failure : public FileError {
    public:
        Failure(const QString &what, const QString &reason)
            : FileError(what + QStringLiteral(": ") + reason + QLatin1Char('.')), m_reason(reason) {}
        const QString &reason() const { return m_reason; }

    private:
        QString m_reason;
    };

    // The program on PATH; where the system keeps one per server version beside it (Debian's
    // /usr/lib/postgresql/N/bin), the one for serverMajor, else the newest. 0 takes the newest.
    // Empty when the program is not installed.
    static QString find(const QString &program, int serverMajor = 0);

    explicit DumpTool(QString path) : m_path(std::move(path)) {}

    // The options that reach the server as the login the program is on: host, port and user each
    // an option of its own, the database by name inside a quoted connection string, so no name
    // can turn into another option.
    static QStringList connectionOptions(const ServerAddress &address);

    // Runs the program to its end, naming step to report while it works; gives what it wrote on
    // its standard output. A FileError when it cannot start or is stopped; a Failure when it ends
    // with an error: the error in plain words, never the program's own text, which quotes rows and
    // logins.
    QByteArray run(const QStringList &arguments, const QString &password, const QString &step,
                   const StepReport &report, const QString &what) const;

private:
    QString m_path;
};
