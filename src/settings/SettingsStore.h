#pragma once
#include "settings/ParishDetails.h"
#include "settings/ServerAddress.h"

#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <limits>
#include <optional>
#include <utility>

// The per-user settings: two keys, each opened at the moment a value is needed.
// On Windows the keys live in the registry under HKEY_CURRENT_USER; elsewhere each key is
// an INI file under a root folder, and a value keeps its type (integer or text).
class SettingsStore {
public:
    static constexpr const char *SettingsKey = "\\Software\\Quillmont\\Tithebook";
    static constexpr const char *DataSourceKey = "Software\\ODBC\\ODBC.INI\\DIVozeda";

    // An empty root means the user's own settings (or $TITHEBOOK_CONFIG_DIR when set): the
    // registry on Windows, the config folder elsewhere. On Windows a root folder names a
    // private registry key standing in for HKEY_CURRENT_USER.
    explicit SettingsStore(QString rootFolder = {});

    static QString defaultRoot();
    QString root() const { return m_root; }

    // Where a key is kept, in Format: a registry path on Windows, an INI file elsewhere.
#ifdef Q_OS_WIN
    static constexpr QSettings::Format Format = QSettings::NativeFormat;
#else
    static constexpr QSettings::Format Format = QSettings::IniFormat;
#endif
    QString location(const QString &key) const;

    bool keyExists(const QString &key) const;
    void createKey(const QString &key);

    // Fails with "Failed to get data for '<name>'" when absent or not an integer.
    int readInteger(const QString &key, const QString &name) const;
    // The same, except that an absent value reads as whenAbsent.
    int readInteger(const QString &key, const QString &name, int whenAbsent) const;
    // Absent text reads as empty.
    QString readText(const QString &key, const QString &name) const;
    // Both fail with "Failed to set data for '<name>'" when the key does not exist.
    void writeInteger(const QString &key, const QString &name, int value);
    void writeText(const QString &key, const QString &name, const QString &value);
    // Several texts of one key in one write, so a stop never leaves some of them new and some old.
    void writeTexts(const QString &key, const QList<std::pair<QString, QString>> &values);

    // The installation's values, one accessor each. A missing integer reads as the installation's
    // default, so a machine that was never set up starts without a settings error.
    static constexpr int NoParish = 255;        // "ParishID" before the parish is chosen
    static constexpr int DefaultHelpLevel = 1;  // Basic

    // A new installation's values: the parish (or NoParish), the default help level, no archives.
    void writeInstallationDefaults(int parishId, int helpLevel = DefaultHelpLevel);

    int parishId() const;
    // Creates the settings key when missing: the first parish choice makes it.
    void setParishId(int parishId);
    int helpLevel() const;
    // Creates the settings key when missing, so the help level of a program that was never set
    // up is kept instead of failing at its end.
    void setHelpLevel(int level);
    // Both empty when there has been no backup.
    QString backupDate() const;
    QString backupFile() const;
    void setBackup(const QString &date, const QString &file);
    // The accounting years of the archives in order of creation ("Arch1" to "Arch" + "NrArchs");
    // none when "NrArchs" is missing.
    QList<int> archives() const;
    // Records one more archive: its entry and the count in one write, so a stop never leaves a
    // count that names a missing entry.
    void addArchive(int year);
    // A count that names entries that are not there (settings damaged, or written by a version
    // that stopped between its two writes) is put back to the entries before the first missing
    // one; nothing when the list is whole.
    struct ArchiveRepair {
        int counted;       // what "NrArchs" said
        QList<int> kept;   // the years still listed
    };
    std::optional<ArchiveRepair> repairArchiveCount();
    // "Show" unless set; any other text hides the envelope's owner.
    QString envelopeOwner() const;
    bool showsEnvelopeOwner() const;
    void setEnvelopeOwner(const QString &value);

    // The parish's details on reports; an absent or empty value reads as its default.
    ParishDetails parishDetails() const;
    // Each creates the settings key when missing. The values are kept as given: check them with
    // ParishDetails::typed...() first.
    void setDiocese(const QString &diocese);
    void setCharityNumber(const QString &charityNumber);
    void setTaxReference(const QString &taxReference);
    // The approved body that claims the tax refund on the donors' gifts.
    void setBodyName(const QString &name);
    void setBodyCharityNumber(const QString &charityNumber);
    void setBodyRcn(const QString &rcn);

    // The banks whose statements were brought in, in the order first named, and for each the
    // columns chosen for its statements (a text the import reads); empty for a bank not known.
    QStringList banks() const;
    QString bankColumns(const QString &bank) const;
    // Creates the settings key when missing; a new bank goes to the end of the list.
    void setBankColumns(const QString &bank, const QString &columns);

    bool dataSourceExists() const { return keyExists(DataSourceKey); }
    QString databasePath() const { return readText(DataSourceKey, "DBQ"); }
    void setDatabasePath(const QString &path) { writeText(DataSourceKey, "DBQ", path); }
    // Beside "DBQ": the shared server the books are on instead of the file, when one is chosen.
    std::optional<ServerAddress> serverAddress() const;
    // A server replaces the file as where the data is; none puts the file back ("DBQ" is kept).
    void setServerAddress(const std::optional<ServerAddress> &address);

private:
    void writeDetail(const QString &name, const QString &value);
#ifdef Q_OS_WIN
    QString registryRoot() const;
#endif
    static constexpr int MissingEntry = std::numeric_limits<int>::min();
    // Integers and texts of one key in one write.
    void writeValues(const QString &key, const QList<std::pair<QString, QVariant>> &values);
    QString m_root;
};
