#include "settings/SettingsStore.h"
#include "settings/SettingsError.h"

#include <QCoreApplication>
#include <algorithm>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <filesystem>

namespace {

// Outside the registry an INI file has no types, so integers carry the registry's own tag.
const QString DwordTag = QStringLiteral("dword:");

QString withoutLeadingSlash(QString key)
{
    while (key.startsWith('\\'))
        key.remove(0, 1);
    return key;
}

#ifndef Q_OS_WIN
std::filesystem::path fsPath(const QString &path) { return std::filesystem::path(path.toStdWString()); }

// A second name for the file: a hard link, or a copy where the file system has none.
void secondName(const QString &file, const QString &name)
{
    std::error_code error;
    std::filesystem::remove(fsPath(name), error);
    std::filesystem::create_hard_link(fsPath(file), fsPath(name), error);
    if (error)
        QFile::copy(file, name);
}

// What the file on the disk holds, read under a name of its own: the settings' cache of the
// file's own name holds what was meant to be written, not what was.
QMap<QString, QVariant> readBack(const QString &file)
{
    // A name never used before, so no cached reading of an earlier file stands in for this one.
    const QString probe = file + QStringLiteral(".check-") + QUuid::createUuid().toString(QUuid::Id128);
    secondName(file, probe);
    QMap<QString, QVariant> values;
    {
        const QSettings s(probe, QSettings::IniFormat);
        for (const QString &name : s.allKeys())
            values.insert(name, s.value(name));
    }
    std::error_code error;
    std::filesystem::remove(fsPath(probe), error);
    return values;
}
#endif

QString getFailed(const QString &name)
{
    return QCoreApplication::translate("SettingsStore", "Failed to get data for '%1'").arg(name);
}
QString setFailed(const QString &name)
{
    return QCoreApplication::translate("SettingsStore", "Failed to set data for '%1'").arg(name);
}

} // namespace

SettingsStore::SettingsStore(QString rootFolder)
    : m_root(rootFolder.isEmpty() ? defaultRoot() : std::move(rootFolder))
{
}

QString SettingsStore::defaultRoot()
{
    const QString env = qEnvironmentVariable("TITHEBOOK_CONFIG_DIR");
    if (!env.isEmpty())
        return env;
#ifdef Q_OS_WIN
    return {};
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tithebook";
#endif
}

#ifdef Q_OS_WIN
// HKEY_CURRENT_USER itself, or for a root folder (a test's, or $TITHEBOOK_CONFIG_DIR) a key of its
// own standing in for it, so such a run never touches the user's own keys.
QString SettingsStore::registryRoot() const
{
    const QString user = QStringLiteral("HKEY_CURRENT_USER");
    if (m_root.isEmpty())
        return user;
    const QByteArray id = QCryptographicHash::hash(QDir::cleanPath(m_root).toUtf8(), QCryptographicHash::Sha1);
    return user + QStringLiteral("\\Software\\Quillmont\\Sandboxes\\") + QString::fromLatin1(id.toHex().left(16));
}
#endif

QString SettingsStore::location(const QString &key) const
{
#ifdef Q_OS_WIN
    return registryRoot() + '\\' + withoutLeadingSlash(key);
#else
    return m_root + '/' + withoutLeadingSlash(key).replace('\\', '/') + ".ini";
#endif
}

bool SettingsStore::keyExists(const QString &key) const
{
#ifdef Q_OS_WIN
    const QString path = withoutLeadingSlash(key);
    const int cut = path.lastIndexOf('\\');
    QSettings parent(registryRoot() + '\\' + path.left(cut), QSettings::NativeFormat);
    return parent.childGroups().contains(path.mid(cut + 1), Qt::CaseInsensitive);
#else
    return QFileInfo::exists(location(key));
#endif
}

void SettingsStore::createKey(const QString &key)
{
    if (keyExists(key))
        return;
#ifdef Q_OS_WIN
    QSettings s(location(key), QSettings::NativeFormat);
    s.setValue(".created", 1);
    s.remove(".created");
#else
    const QString file = location(key);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        throw SettingsError(QCoreApplication::translate("SettingsStore", "Failed to create key '%1'").arg(key));
#endif
}

int SettingsStore::readInteger(const QString &key, const QString &name) const
{
    if (!keyExists(key))
        throw SettingsError(getFailed(name));
#ifdef Q_OS_WIN
    QSettings s(location(key), QSettings::NativeFormat);
    const QVariant v = s.value(name);
    if (v.typeId() != QMetaType::Int && v.typeId() != QMetaType::UInt)
        throw SettingsError(getFailed(name));
    return v.toInt();
#else
    QSettings s(location(key), QSettings::IniFormat);
    const QString text = s.value(name).toString();
    bool ok = false;
    const int value = text.startsWith(DwordTag) ? text.mid(DwordTag.size()).toInt(&ok) : 0;
    if (!ok)
        throw SettingsError(getFailed(name));
    return value;
#endif
}

int SettingsStore::readInteger(const QString &key, const QString &name, int whenAbsent) const
{
    if (!keyExists(key))
        return whenAbsent;
    const QSettings s(location(key), Format);
    return s.contains(name) ? readInteger(key, name) : whenAbsent;
}

QString SettingsStore::readText(const QString &key, const QString &name) const
{
    if (!keyExists(key))
        return {};
#ifdef Q_OS_WIN
    QSettings s(location(key), QSettings::NativeFormat);
    const QVariant v = s.value(name);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
#else
    QSettings s(location(key), QSettings::IniFormat);
    const QString text = s.value(name).toString();
    return text.startsWith(DwordTag) ? QString() : text;
#endif
}

void SettingsStore::writeInteger(const QString &key, const QString &name, int value)
{
    writeValues(key, {{name, value}});
}

void SettingsStore::writeText(const QString &key, const QString &name, const QString &value)
{
    writeTexts(key, {{name, value}});
}

void SettingsStore::writeTexts(const QString &key, const QList<std::pair<QString, QString>> &values)
{
    QList<std::pair<QString, QVariant>> typed;
    for (const auto &[name, value] : values)
        typed.append({name, value});
    writeValues(key, typed);
}

void SettingsStore::writeValues(const QString &key, const QList<std::pair<QString, QVariant>> &values)
{
    const QString &first = values.constFirst().first;
    if (!keyExists(key))
        throw SettingsError(setFailed(first));
#ifdef Q_OS_WIN
    QSettings s(location(key), Format);
    for (const auto &[name, value] : values)
        s.setValue(name, value);
    // One sync: a stop never leaves some of the values new and some old.
    s.sync();
    if (s.status() != QSettings::NoError)
        throw SettingsError(setFailed(first));
#else
    const QString file = location(key);
    // The key's file is replaced whole in one write, so a stop never leaves some of the values new
    // and some old. But a write cut short (a full disk) is put in place as if it were whole: the
    // file as it was is kept under a second name until the new one has been read back.
    const QString kept = file + QStringLiteral(".kept-%1").arg(QCoreApplication::applicationPid());
    secondName(file, kept);
    QMap<QString, QVariant> written;
    bool whole = false;
    {
        QSettings s(file, QSettings::IniFormat);
        for (const auto &[name, value] : values)
            s.setValue(name, value.typeId() == QMetaType::Int ? DwordTag + QString::number(value.toInt()) : value);
        s.sync();
        for (const QString &name : s.allKeys())
            written.insert(name, s.value(name));
        whole = s.status() == QSettings::NoError && readBack(file) == written;
    }
    std::error_code error;
    if (!whole)
        std::filesystem::rename(fsPath(kept), fsPath(file), error);
    std::filesystem::remove(fsPath(kept), error);
    if (!whole)
        throw SettingsError(setFailed(first));
#endif
}

namespace {
const QString ParishIdName = QStringLiteral("ParishID");
const QString HelpLevelName = QStringLiteral("HelpLevel");
const QString BackupDateName = QStringLiteral("BackupDate");
const QString BackupFileName = QStringLiteral("BackupFile");
const QString ArchiveCountName = QStringLiteral("NrArchs");
const QString EnvelopeOwnerName = QStringLiteral("EnvelopeOwner");
const QString ShowOwner = QStringLiteral("Show");
const QString DioceseName = QStringLiteral("DioceseName");
const QString CharityNumberName = QStringLiteral("CharityNumber");
const QString TaxReferenceName = QStringLiteral("TaxReference");
const QString BodyNameName = QStringLiteral("ApprovedBody");
const QString BodyCharityName = QStringLiteral("ApprovedBodyCHY");
const QString BodyRcnName = QStringLiteral("ApprovedBodyRCN");

QString archiveName(int n) { return QStringLiteral("Arch") + QString::number(n); }
// The banks are numbered entries, so that no name a user gives becomes part of a key's path.
const QString BankCountName = QStringLiteral("NrBanks");
QString bankName(int n) { return QStringLiteral("Bank") + QString::number(n); }
QString bankColumnsName(int n) { return bankName(n) + QStringLiteral("Columns"); }
} // namespace

void SettingsStore::writeInstallationDefaults(int parishId, int helpLevel)
{
    createKey(SettingsKey);
    writeInteger(SettingsKey, ParishIdName, parishId);
    writeInteger(SettingsKey, HelpLevelName, helpLevel);
    writeInteger(SettingsKey, ArchiveCountName, 0);
}

int SettingsStore::parishId() const { return readInteger(SettingsKey, ParishIdName, NoParish); }

void SettingsStore::setParishId(int parishId)
{
    createKey(SettingsKey);
    writeInteger(SettingsKey, ParishIdName, parishId);
}

int SettingsStore::helpLevel() const { return readInteger(SettingsKey, HelpLevelName, DefaultHelpLevel); }

void SettingsStore::setHelpLevel(int level)
{
    createKey(SettingsKey);
    writeInteger(SettingsKey, HelpLevelName, level);
}

QString SettingsStore::backupDate() const { return readText(SettingsKey, BackupDateName); }
QString SettingsStore::backupFile() const { return readText(SettingsKey, BackupFileName); }

void SettingsStore::setBackup(const QString &date, const QString &file)
{
    writeTexts(SettingsKey, {{BackupDateName, date}, {BackupFileName, file}});
}

QList<int> SettingsStore::archives() const
{
    const int count = readInteger(SettingsKey, ArchiveCountName, 0);
    QList<int> years;
    for (int n = 1; n <= count; ++n)
        years << readInteger(SettingsKey, archiveName(n));
    return years;
}

void SettingsStore::addArchive(int year)
{
    const int count = readInteger(SettingsKey, ArchiveCountName, 0) + 1;
    writeValues(SettingsKey, {{archiveName(count), year}, {ArchiveCountName, count}});
}

std::optional<SettingsStore::ArchiveRepair> SettingsStore::repairArchiveCount()
{
    const int count = readInteger(SettingsKey, ArchiveCountName, 0);
    QList<int> kept;
    for (int n = 1; n <= count; ++n) {
        const int year = readInteger(SettingsKey, archiveName(n), MissingEntry);
        if (year == MissingEntry)
            break;
        kept << year;
    }
    if (kept.size() == count)
        return std::nullopt;
    writeInteger(SettingsKey, ArchiveCountName, int(kept.size()));
    return ArchiveRepair{count, kept};
}

QString SettingsStore::envelopeOwner() const
{
    const QString value = readText(SettingsKey, EnvelopeOwnerName);
    return value.isEmpty() ? ShowOwner : value;
}

bool SettingsStore::showsEnvelopeOwner() const { return envelopeOwner() == ShowOwner; }

void SettingsStore::setEnvelopeOwner(const QString &value) { writeText(SettingsKey, EnvelopeOwnerName, value); }

ParishDetails SettingsStore::parishDetails() const
{
    ParishDetails details;
    for (auto [name, value] : {std::pair{&DioceseName, &details.diocese},
                               std::pair{&CharityNumberName, &details.charityNumber},
                               std::pair{&TaxReferenceName, &details.taxReference},
                               std::pair{&BodyNameName, &details.bodyName},
                               std::pair{&BodyCharityName, &details.bodyCharityNumber},
                               std::pair{&BodyRcnName, &details.bodyRcn}}) {
        const QString stored = readText(SettingsKey, *name);
        if (!stored.isEmpty())
            *value = stored;
    }
    return details;
}

// A parish or approved-body detail: a text under the settings key, made if it is missing.
void SettingsStore::writeDetail(const QString &name, const QString &value)
{
    createKey(SettingsKey);
    writeText(SettingsKey, name, value);
}

void SettingsStore::setDiocese(const QString &diocese) { writeDetail(DioceseName, diocese); }

void SettingsStore::setCharityNumber(const QString &charityNumber) { writeDetail(CharityNumberName, charityNumber); }

void SettingsStore::setTaxReference(const QString &taxReference) { writeDetail(TaxReferenceName, taxReference); }

void SettingsStore::setBodyName(const QString &name) { writeDetail(BodyNameName, name); }

void SettingsStore::setBodyCharityNumber(const QString &charityNumber) { writeDetail(BodyCharityName, charityNumber); }

void SettingsStore::setBodyRcn(const QString &rcn) { writeDetail(BodyRcnName, rcn); }

std::optional<ServerAddress> SettingsStore::serverAddress() const
{
    if (readText(DataSourceKey, QStringLiteral("Engine")) != QLatin1String("PostgreSQL"))
        return std::nullopt;
    ServerAddress a;
    a.host = readText(DataSourceKey, QStringLiteral("Host"));
    a.port = readInteger(DataSourceKey, QStringLiteral("Port"), ServerAddress::DefaultPort);
    a.database = readText(DataSourceKey, QStringLiteral("Database"));
    a.user = readText(DataSourceKey, QStringLiteral("User"));
    return a;
}

void SettingsStore::setServerAddress(const std::optional<ServerAddress> &address)
{
    if (!address) {
        writeTexts(DataSourceKey, {{QStringLiteral("Engine"), QStringLiteral("File")}});
        return;
    }
    writeValues(DataSourceKey, {{QStringLiteral("Engine"), QStringLiteral("PostgreSQL")},
                                {QStringLiteral("Host"), address->host},
                                {QStringLiteral("Port"), address->port},
                                {QStringLiteral("Database"), address->database},
                                {QStringLiteral("User"), address->user}});
}

QStringList SettingsStore::banks() const
{
    QStringList names;
    const int count = readInteger(SettingsKey, BankCountName, 0);
    for (int n = 1; n <= count; ++n)
        names << readText(SettingsKey, bankName(n));
    return names;
}

QString SettingsStore::bankColumns(const QString &bank) const
{
    const int n = int(banks().indexOf(bank)) + 1;
    return n > 0 ? readText(SettingsKey, bankColumnsName(n)) : QString();
}

void SettingsStore::setBankColumns(const QString &bank, const QString &columns)
{
    createKey(SettingsKey);
    const QStringList known = banks();
    const int n = known.contains(bank) ? int(known.indexOf(bank)) + 1 : int(known.size()) + 1;
    writeValues(SettingsKey, {{bankName(n), bank}, {bankColumnsName(n), columns}, {BankCountName, std::max(n, int(known.size()))}});
}
