#include "data/Installation.h"
#include "data/DemoData.h"
#include "data/InitialRows.h"
#include "data/InstallationError.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace {


QString shortId() { return QUuid::createUuid().toString(QUuid::Id128).left(8); }

void removeDatabaseFile(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + "-journal");
}

QString checkedPath(const QString &given)
{
    const QString path = QFileInfo(given.isEmpty() ? Installation::defaultDatabasePath() : given).absoluteFilePath();
    if (!path.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
        throw InstallationError(
            QStringLiteral("The database file name must end in \".mdb\" (archive names are made from it): \"%1\".")
                .arg(QDir::toNativeSeparators(path)));
    return path;
}

void checkDemoSize(const InstallationOptions &o)
{
    if (!o.demo && (o.parishioners || o.years))
        throw InstallationError(
            QStringLiteral("The number of parishioners and of years size a demo installation only; add --demo."));
    if (o.parishioners.value_or(1) < 1)
        throw InstallationError(QStringLiteral("A demo needs at least one parishioner."));
    if (o.years.value_or(1) < 1)
        throw InstallationError(QStringLiteral("A demo needs at least one accounting year."));
}

struct Written {
    int parishes = 0;
    int categories = 0;
    std::optional<DemoData::Counts> demo;
};

// Builds the complete database file at path (a new name) and closes it again.
Written build(SettingsStore &settings, const QString &path, const QList<ParishRow> &parishes,
              const std::optional<DemoData::Options> &demo)
{
    TTBDataMod::createDatabaseFile(path);
    TTBDataMod data(settings, "installation-" + shortId());
    data.openFile(path);
    InitialRows::write(data.db(), parishes);
    Written w{int(parishes.size()), int(InitialRows::expenditureCategories().size()), std::nullopt};
    if (demo)
        w.demo = DemoData::fill(data.db(), *demo);
    data.close();
    return w;
}

void writeSettings(SettingsStore &settings, const QString &path, int parishId)
{
    settings.createKey(SettingsStore::DataSourceKey);
    settings.setDatabasePath(QDir::toNativeSeparators(path));
    settings.writeInstallationDefaults(parishId);
}

// Puts the new file in place of the old one and writes the settings; any failure brings the
// old file back.
void putInPlace(SettingsStore &settings, const QString &built, const QString &path, int parishId)
{
    const bool replacing = QFileInfo::exists(path);
    const QString old = path + ".old-" + shortId();
    if (replacing && !QFile::rename(path, old)) {
        removeDatabaseFile(built);
        throw InstallationError(
            QStringLiteral("The database file \"%1\" cannot be replaced; is Tithebook still using it?")
                .arg(QDir::toNativeSeparators(path)));
    }
    const auto restore = [&] {
        removeDatabaseFile(path);
        if (replacing)
            QFile::rename(old, path);
    };
    if (!QFile::rename(built, path)) {
        removeDatabaseFile(built);
        restore();
        throw InstallationError(
            QStringLiteral("The new database file could not be named \"%1\".").arg(QDir::toNativeSeparators(path)));
    }
    try {
        writeSettings(settings, path, parishId);
    } catch (...) {
        restore();
        throw;
    }
    if (replacing)
        QFile::remove(old);
}

QString years(int first, int last)
{
    return first == last ? QStringLiteral("accounting year %1").arg(last)
                         : QStringLiteral("accounting years %1 to %2").arg(first).arg(last);
}

QString quantity(int n, const QString &one, const QString &many)
{
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QString demoLine(const ParishRow &parish, const DemoData::Options &o, const DemoData::Counts &c)
{
    return QStringLiteral("Demo data for %1 (parish %2), %3: %4, %5 (%6 retired, %7 PAYE), %8, %9, %10, %11 and %12.")
        .arg(parish.parishName, QString::number(parish.parishId), years(o.today.year() - o.years + 1, o.today.year()),
             quantity(c.regions, "region", "regions"), quantity(c.parishioners, "parishioner", "parishioners"),
             QString::number(c.retired), QString::number(c.paye), quantity(c.accounts, "account", "accounts"),
             quantity(c.funds, "fund", "funds"), quantity(c.envelopeDonations, "envelope donation", "envelope donations"),
             quantity(c.otherDonations, "other donation", "other donations"),
             quantity(c.transactions, "account transaction", "account transactions"));
}

QStringList report(const QString &shown, bool replaced, const Written &w, const ParishRow &demoParish,
                   const std::optional<DemoData::Options> &demo)
{
    QStringList lines;
    lines << QStringLiteral("%1 the database file \"%2\" with %3 parishes and %4 expenditure categories.")
                 .arg(replaced ? QStringLiteral("Replaced") : QStringLiteral("Created"), shown,
                      QString::number(w.parishes), QString::number(w.categories));
    if (demo)
        lines << demoLine(demoParish, *demo, *w.demo);
    lines << QStringLiteral("The data source now names that file (\"DBQ\").");
    lines << QStringLiteral("Settings written: \"ParishID\" %1, \"HelpLevel\" %2, \"NrArchs\" 0.")
                 .arg(demo ? demo->parishId : SettingsStore::NoParish)
                 .arg(SettingsStore::DefaultHelpLevel);
    lines << (demo ? QStringLiteral("Start Tithebook to work in the demo parish.")
                   : QStringLiteral("Start Tithebook and choose your parish under File / Configure."));
    return lines;
}

} // namespace

QString Installation::defaultDatabasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Parish.mdb";
}

QStringList Installation::run(const InstallationOptions &o)
{
    if (o.ifMissing && m_settings.dataSourceExists())
        return {QStringLiteral("The data source already exists (its database file is \"%1\"); nothing was changed.")
                    .arg(m_settings.databasePath())};
    checkDemoSize(o);
    const QString path = checkedPath(o.databasePath);
    const QString shown = QDir::toNativeSeparators(path);
    const bool replacing = QFileInfo::exists(path);
    if (replacing && !o.force)
        throw InstallationError(
            QStringLiteral("The database file \"%1\" already exists; nothing was changed. Give --force to replace "
                           "it, or --database to name another file.").arg(shown));
    const QList<ParishRow> parishes =
        o.parishesFile.isEmpty() ? InitialRows::sampleDiocese() : InitialRows::parishesFromCsv(o.parishesFile);
    std::optional<DemoData::Options> demo;
    if (o.demo)
        demo = DemoData::Options{parishes.first().parishId, o.parishioners.value_or(DemoParishioners),
                                 o.years.value_or(DemoYears), o.today};
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw InstallationError(QStringLiteral("The folder of \"%1\" cannot be made.").arg(shown));

    const QString built = path + ".new-" + shortId();
    Written w;
    try {
        w = build(m_settings, built, parishes, demo);
    } catch (...) {
        removeDatabaseFile(built);
        throw;
    }
    putInPlace(m_settings, built, path, demo ? demo->parishId : SettingsStore::NoParish);
    return report(shown, replacing, w, parishes.first(), demo);
}
