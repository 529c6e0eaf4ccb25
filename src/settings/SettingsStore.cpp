#include "settings/SettingsStore.h"
#include "settings/SettingsError.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Outside the registry an INI file has no types, so integers carry the registry's own tag.
const QString DwordTag = QStringLiteral("dword:");

QString withoutLeadingSlash(QString key)
{
    while (key.startsWith('\\'))
        key.remove(0, 1);
    return key;
}

QString getFailed(const QString &name) { return QStringLiteral("Failed to get data for '%1'").arg(name); }
QString setFailed(const QString &name) { return QStringLiteral("Failed to set data for '%1'").arg(name); }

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
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/tithebook";
}

QString SettingsStore::keyLocation(const QString &key) const
{
#ifdef Q_OS_WIN
    return "HKEY_CURRENT_USER\\" + withoutLeadingSlash(key);
#else
    return m_root + '/' + withoutLeadingSlash(key).replace('\\', '/') + ".ini";
#endif
}

bool SettingsStore::keyExists(const QString &key) const
{
#ifdef Q_OS_WIN
    const QString path = withoutLeadingSlash(key);
    const int cut = path.lastIndexOf('\\');
    QSettings parent("HKEY_CURRENT_USER\\" + path.left(cut), QSettings::NativeFormat);
    return parent.childGroups().contains(path.mid(cut + 1), Qt::CaseInsensitive);
#else
    return QFileInfo::exists(keyLocation(key));
#endif
}

void SettingsStore::createKey(const QString &key)
{
    if (keyExists(key))
        return;
#ifdef Q_OS_WIN
    QSettings s(keyLocation(key), QSettings::NativeFormat);
    s.setValue(".created", 1);
    s.remove(".created");
#else
    const QString file = keyLocation(key);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        throw SettingsError(QStringLiteral("Failed to create key '%1'").arg(key));
#endif
}

int SettingsStore::readInteger(const QString &key, const QString &name) const
{
    if (!keyExists(key))
        throw SettingsError(getFailed(name));
#ifdef Q_OS_WIN
    QSettings s(keyLocation(key), QSettings::NativeFormat);
    const QVariant v = s.value(name);
    if (v.typeId() != QMetaType::Int && v.typeId() != QMetaType::UInt)
        throw SettingsError(getFailed(name));
    return v.toInt();
#else
    QSettings s(keyLocation(key), QSettings::IniFormat);
    const QString text = s.value(name).toString();
    bool ok = false;
    const int value = text.startsWith(DwordTag) ? text.mid(DwordTag.size()).toInt(&ok) : 0;
    if (!ok)
        throw SettingsError(getFailed(name));
    return value;
#endif
}

QString SettingsStore::readText(const QString &key, const QString &name) const
{
    if (!keyExists(key))
        return {};
#ifdef Q_OS_WIN
    QSettings s(keyLocation(key), QSettings::NativeFormat);
    const QVariant v = s.value(name);
    return v.typeId() == QMetaType::QString ? v.toString() : QString();
#else
    QSettings s(keyLocation(key), QSettings::IniFormat);
    const QString text = s.value(name).toString();
    return text.startsWith(DwordTag) ? QString() : text;
#endif
}

void SettingsStore::writeInteger(const QString &key, const QString &name, int value)
{
    if (!keyExists(key))
        throw SettingsError(setFailed(name));
#ifdef Q_OS_WIN
    QSettings s(keyLocation(key), QSettings::NativeFormat);
    s.setValue(name, value);
#else
    QSettings s(keyLocation(key), QSettings::IniFormat);
    s.setValue(name, DwordTag + QString::number(value));
#endif
    s.sync();
    if (s.status() != QSettings::NoError)
        throw SettingsError(setFailed(name));
}

void SettingsStore::writeText(const QString &key, const QString &name, const QString &value)
{
    if (!keyExists(key))
        throw SettingsError(setFailed(name));
#ifdef Q_OS_WIN
    QSettings s(keyLocation(key), QSettings::NativeFormat);
#else
    QSettings s(keyLocation(key), QSettings::IniFormat);
#endif
    s.setValue(name, value);
    s.sync();
    if (s.status() != QSettings::NoError)
        throw SettingsError(setFailed(name));
}
