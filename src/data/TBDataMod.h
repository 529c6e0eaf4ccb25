#pragma once
#include "core/StepReport.h"
#include "data/Schema.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLockFile;

class SettingsStore;

// The shared data module: the program's one connection, DIVozedaDB, on the file that the
// data source's "DBQ" names at the moment it is opened, or on an archive opened by its path.
// One program per database file: a lock beside the file is held from its first opening until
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
    // Opens the given file. A current file of an older version is upgraded as it opens (see
    // Schema::upgrade); an archive, or a file that takes no changes, is opened as it is.
    void openFile(const QString &path, bool readOnly = false);
    // Opens an archive read-only; every change to it is refused with one plain message.
    void openArchive(const QString &path, int year);
    // Opens again what was open last: the current file, or the archive read-only; when nothing
    // could be opened yet (a damaged file at start), the data source's file, as a restore needs.
    void reopen();
    void close();
    // Runs work with the file closed, so it can be copied byte for byte, and opens again what was
    // open, whatever happens, unless work opened a file itself. When work fails, the files named
    // are removed; a failure to open again is told after work's own, never in its place.
    void whileClosed(const QStringList &discardOnFailure, const std::function<void()> &work);
    bool isOpen() const;
    // True when the open file takes no changes: an archive, or a file or folder that is read-only.
    bool isReadOnly() const { return m_readOnly; }
    QString fileName() const { return m_fileName; }
    // The schema version of the open file: older only for a file opened as it is.
    int schemaVersion() const { return m_version; }
    // Told each step of an upgrade as it starts.
    void setUpgradeReport(StepReport report) { m_upgradeReport = std::move(report); }
    // The file reopen() opens: the one open now or last.
    QString lastFileName() const { return m_lastFile; }
    QSqlDatabase db() const;

    // Empty when nobody else holds the file; otherwise who does, as far as it can be told.
    QString inUseBy(const QString &path) const;
    // The text a change to a read-only connection is refused with; empty for a writable one.
    static QString readOnlyRefusal(const QString &connectionName);

    // Told how many of the check's steps are done, out of how many.
    using CheckProgress = std::function<void(int done, int steps)>;
    // Empty when the file is an undamaged database of this program; otherwise the reason it is
    // not ("it is damaged"). Reads the whole file, which takes a while on a large one.
    static QString checkDatabaseFile(const QString &path, const CheckProgress &progress = {});
    // Writes a new, empty database file with the schema, readable by its owner alone; refuses an
    // existing file.
    static void createDatabaseFile(const QString &path);

private:
    void lock(const QString &path);

    SettingsStore &m_settings;
    QString m_connectionName;
    QString m_fileName;
    bool m_readOnly = false;
    int m_version = 0;
    StepReport m_upgradeReport;
    QString m_lastFile;
    bool m_lastOpenedReadOnly = false;
    QString m_refusal;
    std::unique_ptr<QLockFile> m_lock;
    QString m_lockedFile;
};
