#pragma once
#include "core/StepReport.h"
#include "settings/ServerAddress.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class SettingsStore;

struct InstallationOptions {
    QString databasePath;   // empty: "Parish.mdb" in the user's documents folder
    QString parishesFile;   // empty: the sample diocese
    bool force = false;     // replace an existing database file
    bool useExisting = false; // use the database file named as it is: nothing is created
    bool ifMissing = false; // do nothing when the data source already exists
    bool demo = false;
    std::optional<int> parishioners; // demo only
    std::optional<int> years;        // demo only
    QDate today = QDate::currentDate();
    // The books on this shared server instead of a file: made in its empty database (or, with
    // useExisting, taken as they are there).
    std::optional<ServerAddress> server;
};

// A login for one parish's office (parishId), or for the diocese's finance office (none).
struct ServerLogin {
    ServerAddress server;
    QString login;
    std::optional<int> parishId;
};

// Makes an installation: a new database file with the diocese's parishes and the
// expenditure categories (and, for a demo, a parish's data), or a database file made earlier,
// the data source naming it, and the settings key with its starting values. A failure leaves
// the database file and the settings as they were.
class Installation {
    Q_DECLARE_TR_FUNCTIONS(Installation)
public:
    static constexpr int DemoParishioners = 300;
    static constexpr int DemoYears = 2;
    // The largest parishes, for a decade: a file of some hundreds of MB at most.
    static constexpr int MaxDemoParishioners = 25000;
    static constexpr int MaxDemoYears = 10;

    explicit Installation(SettingsStore &settings) : m_settings(settings) {}

    // Told the name of the file being built beside the database file before it is made, and an
    // empty name once it is in place or removed; whoever stops the run removes it (and its journal).
    using BuildWatcher = std::function<void(const QString &building)>;

    // Lines saying what was done, each step named to report as it starts. Throws
    // InstallationError, DbError or SettingsError. Removes what an earlier run that was stopped
    // left half-built beside the database file.
    QStringList run(const InstallationOptions &options, const BuildWatcher &watcher = {},
                    const StepReport &steps = {});

    // Adds a login on the server; lines saying what was done. Throws DbError or InstallationError.
    static QStringList addLogin(const ServerLogin &login);

    static QString defaultDatabasePath();
    // The database file a run with these options would write, before the run: the default one
    // when none is named.
    static QString databasePath(const InstallationOptions &options);

private:
    QStringList useExisting(const InstallationOptions &options, const StepReport &step);
    QStringList onServer(const InstallationOptions &options, const StepReport &step);

    SettingsStore &m_settings;
};
