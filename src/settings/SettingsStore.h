#pragma once
#include <QString>

// The per-user settings: two keys, each opened at the moment a value is needed.
// On Windows the keys live in the registry under HKEY_CURRENT_USER; elsewhere each key is
// an INI file under a root folder, and a value keeps its type (integer or text).
class SettingsStore {
public:
    static constexpr const char *SettingsKey = "\\Software\\Quillmont\\Tithebook";
    static constexpr const char *DataSourceKey = "Software\\ODBC\\ODBC.INI\\DIVozeda";

    // rootFolder is ignored on Windows. An empty root means the user's own config folder
    // (or $TITHEBOOK_CONFIG_DIR when set).
    explicit SettingsStore(QString rootFolder = {});

    static QString defaultRoot();
    QString root() const { return m_root; }

    bool keyExists(const QString &key) const;
    void createKey(const QString &key);

    // Fails with "Failed to get data for '<name>'" when absent or not an integer.
    int readInteger(const QString &key, const QString &name) const;
    // Absent text reads as empty.
    QString readText(const QString &key, const QString &name) const;
    // Both fail with "Failed to set data for '<name>'" when the key does not exist.
    void writeInteger(const QString &key, const QString &name, int value);
    void writeText(const QString &key, const QString &name, const QString &value);

    // Shorthands for the two keys the program uses.
    int readSetting(const QString &name) const { return readInteger(SettingsKey, name); }
    QString readSettingText(const QString &name) const { return readText(SettingsKey, name); }
    void writeSetting(const QString &name, int value) { writeInteger(SettingsKey, name, value); }
    void writeSettingText(const QString &name, const QString &value) { writeText(SettingsKey, name, value); }
    bool dataSourceExists() const { return keyExists(DataSourceKey); }
    QString databasePath() const { return readText(DataSourceKey, "DBQ"); }
    void setDatabasePath(const QString &path) { writeText(DataSourceKey, "DBQ", path); }

private:
    QString keyLocation(const QString &key) const;
    QString m_root;
};
