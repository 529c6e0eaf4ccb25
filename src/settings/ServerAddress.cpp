#include "settings/ServerAddress.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

QString ServerAddress::describe() const
{
    if (host.startsWith('/'))
        return QCoreApplication::translate("ServerAddress", "the database \"%1\" on this computer's server").arg(database);
    return QCoreApplication::translate("ServerAddress", "the database \"%1\" on the server %2").arg(database, host);
}

ServerAddress ServerAddress::fromUrl(const QString &text, QString *problem)
{
    const auto refuse = [&](const QString &why) {
        if (problem)
            *problem = why;
        return ServerAddress{};
    };
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")))
        return refuse(QCoreApplication::translate("ServerAddress",
                                                  "The server's address must read postgresql://user@host:port/database."));
    if (!url.password().isEmpty())
        return refuse(QCoreApplication::translate("ServerAddress",
                                                  "The server's address must not carry a password: put it in the "
                                                  "file ~/.pgpass (or a service file) of the user who connects."));
    ServerAddress a;
    a.host = url.host();
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("host")))
        a.host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    a.port = url.port(DefaultPort);
    a.database = url.path(QUrl::FullyDecoded).mid(1);
    a.user = url.userName(QUrl::FullyDecoded);
    if (!a.isComplete())
        return refuse(QCoreApplication::translate("ServerAddress",
                                                  "The server's address names no host or no database: write it as "
                                                  "postgresql://user@host:port/database."));
    if (problem)
        problem->clear();
    return a;
}
