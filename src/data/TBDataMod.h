#pragma once
#include "core/StepReport.h"
#include "data/FileLock.h"
#include "data/Schema.h"
#include "settings/ServerAddress.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class QThread;
class SettingsStore;

// Which file the program's connection is on, and what may be done with it. The data module
// owns the one value; everything else asks it.
struct OpenFile {
    enum class Role { None, Current, Archive };
    // Why no change is stored in the file; None when changes are stored.
    enum class Hold {
        None,
        ReadOnlyFile,   // opened read-only, or the file takes no changes
        ReadOnlyFolder, // its folder takes no journal
        Archive,        // viewed, never changed
        Checking,       // until its check at start has passed
        Damaged,        // the check found it damaged: only a restore mends it
        InUseElsewhere, // another copy of the program holds it: it is not opened here at all
    };

    Role role = Role::None;
    // The file open now, or open last (reopen() opens it again); while InUseElsewhere, the file
    // that was refused. On a server, the words that name its database.
    QString path;
    // The shared server the books are on, instead of a file.
    std::optional<ServerAddress> server;
    // The current file: the one the data source names, also while an archive is viewed.
    QString currentPath;
    int archiveYear = 0;
    Hold hold = Hold::None;
    bool readOnlyAsked = false;
    // Who holds the file, while InUseElsewhere.
    LockHolder holder;
    // What the check found, while Damaged.
    QString damage;
};

// The shared data module: the program's one connection, DIVozedaDB, on the file that the
// data source's "DBQ" names at the moment it is opened, or on an archive opened by its path.
// One program per database file: a lock on the file is held from its first opening until
// another file is opened for writing or the module goes, so closing for a copy keeps it.
class TTBDataMod {
public:
    static constexpr int SchemaVersion = Schema::Version;

    explicit TTBDataMod(SettingsStore &settings, QString connectionName = QStringLiteral("DIVozedaDB"));
    ~TTBDataMod();
    TTBDataMod(const TTBDataMod &) = delete;
    TTBDataMod &operator=(const TTBDataMod &) = delete;

    // Opens the file "DBQ" names; a DbError names the file and the reason, also when another
    // program holds it.
    void open();
    // Opens the given file as the current one. A current file of an older version is upgraded as
    // it opens (see Schema::upgrade); an archive, or a file that takes no changes, is opened as it is.
    void openFile(const QString &path, bool readOnly = false);
    // Opens the books on a shared server; a DbError says why not (NoPassword when the server asks
    // for a password that neither ~/.pgpass nor setPassword() gave). An older schema is upgraded.
    void openServer(const ServerAddress &address);
    bool onServer() const { return m_open.server.has_value(); }
    // Why work on the database as a file (a backup, a restore, a year's archive) is not done:
    // the books are on a server. Empty for a file.
    QString fileWorkRefusal() const;
    // The server's password for this run, asked of the user: held in memory only, never stored.
    void setPassword(const QString &password) { m_password = password; }
    // That password, for a child of the program that logs in as the same user (a backup's pg_dump).
    const QString &password() const { return m_password; }
    // Opens an archive read-only; every change to it is refused with one plain message.
    void openArchive(const QString &path, int year);
    // On a server: moves the connection to the archive of the year, read-only as a file's archive
    // is; a DbError says why not, and the connection stays on what it showed.
    void openServerArchive(int year);
    // The archived years of the parish, in order: on a server those it holds (every desk sees the
    // same), for a file those the settings recorded.
    QList<int> archives(int parishId) const;
    // Opens again what was open last: the current file, or the archive read-only; when nothing
    // could be opened yet (a damaged file at start, or one another copy held), the data
    // source's file, as a restore needs.
    void reopen();
    void close();
    // Runs work with the file closed, so it can be copied byte for byte, and opens again what was
    // open, whatever happens, unless work opened a file itself. When work fails, the files named
    // are removed; a failure to open again is told after work's own, never in its place. Refused,
    // before anything is touched, while another copy of the program holds the file.
    void whileClosed(const QStringList &discardOnFailure, const std::function<void()> &work);
    bool isOpen() const;

    const OpenFile &openedFile() const { return m_open; }
    // The one answer to "may this change be stored": empty when it may, otherwise the words it
    // is refused with. Every write of the program's connection is held to it.
    QString changeRefusal() const;
    bool mayStore() const { return changeRefusal().isEmpty(); }
    // True when the open file takes no changes for as long as it is open: an archive, a file or
    // folder that is read-only, a damaged file. (A file still being checked takes them soon.)
    bool isReadOnly() const;
    bool isArchive() const { return m_open.role == OpenFile::Role::Archive; }
    bool heldElsewhere() const { return m_open.hold == OpenFile::Hold::InUseElsewhere; }
    QString fileName() const;
    // What a file written from the books takes its permissions from (FileAccess): the open file,
    // or on a server FileAccess::OwnerOnly.
    QString permissionsFrom() const;
    // The schema version of the open file: older only for a file opened as it is.
    int schemaVersion() const { return m_version; }
    // Told each step of an upgrade as it starts.
    void setUpgradeReport(StepReport report) { m_upgradeReport = std::move(report); }
    // The file reopen() opens: the one open now or last.
    QString lastFileName() const { return m_open.path; }

    // Empty when nobody else holds the file; otherwise who does, as far as it can be told.
    QString inUseBy(const QString &path) const;

    // Holds every change from the next opening of the data source's file until its check has
    // passed; checkInBackground() runs that check. The program asks for it; a test that does
    // not gets a file that takes changes at once.
    void holdChangesUntilChecked() { m_checkAtFirstOpen = true; }
    // Checks the open file on a connection of its own in another thread, while the program goes
    // on; when it is done, changes are let through or the file is kept read-only as damaged,
    // and done runs on this thread (unless receiver has gone). Nothing when nothing waits for
    // a check.
    void checkInBackground(QObject *receiver, std::function<void()> done);

    QSqlDatabase db() const;

    // Told how many of the check's steps are done, out of how many.
    using CheckProgress = std::function<void(int done, int steps)>;
    // Empty when the file is an undamaged database of this program; otherwise the reason it is
    // not ("it is damaged"). Reads the whole file, which takes a while on a large one.
    static QString checkDatabaseFile(const QString &path, const CheckProgress &progress = {});
    // Writes a new, empty database file with the schema, readable by its owner alone; refuses an
    // existing file.
    static void createDatabaseFile(const QString &path);
    // Makes the schema, with its row security and grants, in an empty database of a server, as
    // its administrator; refuses a database that holds tables already.
    static void createServerSchema(const ServerAddress &address, const QString &password = {});
    // Takes away what createServerSchema() made, after a later step of an installation failed.
    static void removeServerSchema(const ServerAddress &address, const QString &password = {});
    // Runs body on a connection of its own to the server as the address's user.
    static void withServer(const ServerAddress &address, const QString &password,
                           const std::function<void(const QSqlDatabase &)> &body);

private:
    // Opens the connection on path; the hold the file itself puts on changes.
    OpenFile::Hold connectTo(const QString &path, bool readOnly);
    // The connection's name made anew for the engine's driver when it is another's.
    void useDriver(const char *driver);
    void settle(OpenFile next);
    void checked(const QString &path, const QString &identity, const QString &problem);
    // Waits for a check running in the background to end (its verdict still comes as an event).
    void waitForCheck();
    // Puts the hold on the connection: the engine refuses what the answer refuses.
    void applyHold();

    SettingsStore &m_settings;
    QString m_connectionName;
    QString m_password;
    OpenFile m_open;
    int m_version = 0;
    StepReport m_upgradeReport;
    FileLock m_lock;
    bool m_checkAtFirstOpen = false;
    // The file a check's verdict (Checking or Damaged) belongs to, as it was when it was given:
    // a file put in its place since (a restore) was checked by whoever put it there.
    struct Verdict {
        QString path;
        QString identity;
        OpenFile::Hold hold = OpenFile::Hold::None;
        QString damage;
    } m_verdict;
    std::unique_ptr<QThread> m_check;
    std::atomic_bool m_stopCheck = false;
    QObject m_context;
};
