#pragma once
#include <QSqlDatabase>
#include <QString>
#include <functional>

class SettingsStore;

// The shared data module: the program's one connection, DIVozedaDB, on the file that the
// data source's "DBQ" names at the moment it is opened.
class TTBDataMod {
public:
    static constexpr int SchemaVersion = 1;

    explicit TTBDataMod(SettingsStore &settings, QString connectionName = QStringLiteral("DIVozedaDB"));
    ~TTBDataMod();
    TTBDataMod(const TTBDataMod &) = delete;
    TTBDataMod &operator=(const TTBDataMod &) = delete;

    // Opens the file "DBQ" names; a DbError names the file and the reason.
    void open();
    // Opens the given file (archives open read-only).
    void openFile(const QString &path, bool readOnly = false);
    void close();
    bool isOpen() const;
    // True when the open file takes no changes: an archive, or a file or folder that is read-only.
    bool isReadOnly() const { return m_readOnly; }
    QString fileName() const { return m_fileName; }
    QSqlDatabase db() const;

    // Told how many of the check's steps are done, out of how many.
    using CheckProgress = std::function<void(int done, int steps)>;
    // Empty when the file is an undamaged database of this program; otherwise the reason it is
    // not ("it is damaged"). Reads the whole file, which takes a while on a large one.
    static QString checkDatabaseFile(const QString &path, const CheckProgress &progress = {});
    // Writes a new, empty database file with the schema; refuses an existing file.
    static void createDatabaseFile(const QString &path);

private:
    SettingsStore &m_settings;
    QString m_connectionName;
    QString m_fileName;
    bool m_readOnly = false;
};
