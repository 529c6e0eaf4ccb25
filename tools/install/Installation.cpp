#include "install/Installation.h"
#include "install/DemoData.h"
#include "install/InitialRows.h"
#include "install/InstallationError.h"

#include "data/FileError.h"
#include "data/Dialect.h"
#include "data/SafeCopy.h"
#include "data/ServerSecurity.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <filesystem>

namespace {


QString shortId() { return QUuid::createUuid().toString(QUuid::Id128).left(8); }

void removeDatabaseFile(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + "-journal");
}

QString checkedPath(const QString &given)
{
    if (QFileInfo(given).isDir())
        throw InstallationError(
            Installation::tr("\"%1\" is a folder; name the database file itself, such as \"%2\".")
                .arg(QDir::toNativeSeparators(given), QDir::toNativeSeparators(QDir(given).filePath("Parish.mdb"))));
    const QString path = QFileInfo(given.isEmpty() ? Installation::defaultDatabasePath() : given).absoluteFilePath();
    if (!path.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
        throw InstallationError(
            Installation::tr("The database file name must end in \".mdb\" (archive names are made from it): \"%1\".")
                .arg(QDir::toNativeSeparators(path)));
    return path;
}

void checkDemoSize(const InstallationOptions &o)
{
    if (!o.demo && (o.parishioners || o.years))
        throw InstallationError(
            Installation::tr("The number of parishioners and of years size a demo installation only; add --demo."));
    if (o.parishioners.value_or(1) < 1)
        throw InstallationError(Installation::tr("A demo needs at least one parishioner."));
    if (o.parishioners.value_or(1) > Installation::MaxDemoParishioners)
        throw InstallationError(Installation::tr("A demo has at most %1 parishioners.").arg(Installation::MaxDemoParishioners));
    if (o.years.value_or(1) < 1)
        throw InstallationError(Installation::tr("A demo needs at least one accounting year."));
    if (o.years.value_or(1) > Installation::MaxDemoYears)
        throw InstallationError(Installation::tr("A demo has at most %1 accounting years.").arg(Installation::MaxDemoYears));
}

// A run that was stopped (Ctrl+C, a kill, a power cut) can leave its half-built file beside the
// database file; no one needs it.
void removeUnfinished(const QString &path)
{
    const QFileInfo target(path);
    const QString pattern = target.fileName() + ".new-";
    QDir folder = target.absoluteDir();
    for (const QString &name : folder.entryList({pattern + "*"}, QDir::Files | QDir::Hidden))
        folder.remove(name);
}

const QString OldInfix = QStringLiteral(".old-");

bool oneFile(const QString &a, const QString &b)
{
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(a.toStdWString()), std::filesystem::path(b.toStdWString()),
                                       error);
}

// A run stopped while it replaced the database file can leave the old file under its second
// name: beside the database file, a second name of it is not needed; without the database file
// (a run of an older version stopped between two renames), the newest one kept is the database.
// A kept file that differs from the database file in place is left for the user.
void tidyKept(const QString &path)
{
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    for (const QFileInfo &kept :
         folder.entryInfoList({target.fileName() + OldInfix + "*"}, QDir::Files | QDir::Hidden, QDir::Time)) {
        if (!QFileInfo::exists(path)) {
            try {
                SafeCopy::putInPlace(kept.absoluteFilePath(), path);
            } catch (const FileError &e) {
                throw InstallationError(Installation::tr("The database file is missing; its copy \"%1\" is kept. %2")
                                            .arg(QDir::toNativeSeparators(kept.absoluteFilePath()),
                                                 QString::fromUtf8(e.what())));
            }
        } else if (oneFile(kept.absoluteFilePath(), path)) {
            QFile::remove(kept.absoluteFilePath());
        }
    }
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

// Renames the kept old file over the new one. Should even this fail, the old file stays beside
// under its second name, and the failure that called for it is the one told.
void bringBack(const QString &old, const QString &path)
{
    try {
        SafeCopy::putInPlace(old, path);
    } catch (const FileError &) {
    }
}

// Puts the new file in place of the old one and writes the settings; any failure brings the
// old file back. The file's name leads to a database at every moment: the old file is kept under
// a second name while the new one is renamed over it in one step.
void putInPlace(SettingsStore &settings, const QString &built, const QString &path, int parishId,
                const StepReport &step)
{
    const bool replacing = QFileInfo::exists(path);
    const QString old = path + OldInfix + shortId();
    if (replacing) {
        step(Installation::tr("Keeping the old database file"));
        try {
            SafeCopy::secondName(path, old);
        } catch (const FileError &) {
            QFile::remove(old);
            throw InstallationError(
                Installation::tr("The database file \"%1\" cannot be replaced: no copy of it could be kept while the "
                               "new one is put in place.").arg(QDir::toNativeSeparators(path)));
        }
    }
    step(Installation::tr("Putting the new database file in place"));
    try {
        SafeCopy::putInPlace(built, path);
    } catch (const FileError &) {
        QFile::remove(old);
        throw InstallationError(
            (replacing ? Installation::tr("The database file \"%1\" cannot be replaced; is Tithebook still using it?")
                       : Installation::tr("The new database file could not be named \"%1\"."))
                .arg(QDir::toNativeSeparators(path)));
    }
    step(Installation::tr("Writing the settings"));
    try {
        writeSettings(settings, path, parishId);
    } catch (...) {
        if (replacing)
            bringBack(old, path);
        else
            removeDatabaseFile(path);
        throw;
    }
    QFile::remove(old);
}

QString years(int first, int last)
{
    return first == last ? Installation::tr("accounting year %1").arg(last)
                         : Installation::tr("accounting years %1 to %2").arg(first).arg(last);
}

QString quantity(int n, const QString &one, const QString &many)
{
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QString demoLine(const ParishRow &parish, const DemoData::Options &o, const DemoData::Counts &c)
{
    return Installation::tr("Demo data for %1 (parish %2), %3: %4, %5 (%6 retired, %7 PAYE), %8, %9, %10, %11 and %12.")
        .arg(parish.parishName, QString::number(parish.parishId), years(o.today.year() - o.years + 1, o.today.year()),
             quantity(c.regions, Installation::tr("region"), Installation::tr("regions")),
             quantity(c.parishioners, Installation::tr("parishioner"), Installation::tr("parishioners")),
             QString::number(c.retired), QString::number(c.paye),
             quantity(c.accounts, Installation::tr("account"), Installation::tr("accounts")),
             quantity(c.funds, Installation::tr("fund"), Installation::tr("funds")),
             quantity(c.envelopeDonations, Installation::tr("envelope donation"), Installation::tr("envelope donations")),
             quantity(c.otherDonations, Installation::tr("other donation"), Installation::tr("other donations")),
             quantity(c.transactions, Installation::tr("account transaction"), Installation::tr("account transactions")));
}

QStringList report(const QString &shown, bool replaced, const Written &w, const ParishRow &demoParish,
                   const std::optional<DemoData::Options> &demo)
{
    QStringList lines;
    lines << Installation::tr("%1 the database file \"%2\" with %3 and %4.")
                 .arg(replaced ? Installation::tr("Replaced") : Installation::tr("Created"), shown,
                      quantity(w.parishes, Installation::tr("parish"), Installation::tr("parishes")),
                      quantity(w.categories, Installation::tr("expenditure category"),
                               Installation::tr("expenditure categories")));
    if (demo)
        lines << demoLine(demoParish, *demo, *w.demo);
    lines << Installation::tr("The data source now names that file (\"DBQ\").");
    lines << Installation::tr("Settings written: \"ParishID\" %1, \"HelpLevel\" %2, \"NrArchs\" 0.")
                 .arg(demo ? demo->parishId : SettingsStore::NoParish)
                 .arg(SettingsStore::DefaultHelpLevel);
    lines << (demo ? Installation::tr("Start Tithebook to work in the demo parish.")
                   : Installation::tr("Start Tithebook and choose your parish under File / Configure."));
    return lines;
}

// The diocese's parishes the options name: a CSV file, or the sample diocese.
QList<ParishRow> parishesOf(const InstallationOptions &o)
{
    return o.parishesFile.isEmpty() ? InitialRows::sampleDiocese() : InitialRows::parishesFromCsv(o.parishesFile);
}

// The demo data asked for, in the first parish; none without --demo.
std::optional<DemoData::Options> demoOf(const InstallationOptions &o, const QList<ParishRow> &parishes)
{
    if (!o.demo)
        return std::nullopt;
    return DemoData::Options{parishes.first().parishId, o.parishioners.value_or(Installation::DemoParishioners),
                             o.years.value_or(Installation::DemoYears), o.today};
}

} // namespace

QString Installation::defaultDatabasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Parish.mdb";
}

QString Installation::databasePath(const InstallationOptions &options) { return checkedPath(options.databasePath); }

QStringList Installation::useExisting(const InstallationOptions &o, const StepReport &step)
{
    if (o.force || o.demo || !o.parishesFile.isEmpty() || o.parishioners || o.years)
        throw InstallationError(
            tr("A database file made earlier is used as it is: --force, --demo and --parishes do not go with it."));
    const QString path = checkedPath(o.databasePath);
    const QString shown = QDir::toNativeSeparators(path);
    step(tr("Checking the database file"));
    QString problem = TTBDataMod::checkDatabaseFile(path);
    if (problem.isEmpty())
        problem = TTBDataMod(m_settings, "installation-" + shortId()).inUseBy(path);
    if (!problem.isEmpty())
        throw InstallationError(
            tr("The file \"%1\" cannot be used as the database file: %2. Nothing was installed.")
                .arg(shown, problem));
    step(tr("Writing the settings"));
    writeSettings(m_settings, path, SettingsStore::NoParish);
    return {tr("The data source now names the database file \"%1\" (\"DBQ\"); the file was not changed.")
                .arg(shown),
            tr("Settings written: \"ParishID\" %1, \"HelpLevel\" %2, \"NrArchs\" 0.")
                .arg(SettingsStore::NoParish)
                .arg(SettingsStore::DefaultHelpLevel),
            tr("Start Tithebook and choose your parish under File / Configure.")};
}

QStringList Installation::onServer(const InstallationOptions &o, const StepReport &step)
{
    if (o.force || !o.databasePath.isEmpty())
        throw InstallationError(tr("The books go to the server named by --server: --database and --force do not go with it."));
    const ServerAddress &server = *o.server;
    const QString shown = server.describe();
    const auto record = [&](int parishId) {
        step(tr("Writing the settings"));
        m_settings.createKey(SettingsStore::DataSourceKey);
        m_settings.setServerAddress(server);
        m_settings.writeInstallationDefaults(parishId);
    };
    const QString settingsLine = tr("Settings written: \"ParishID\" %1, \"HelpLevel\" %2, \"NrArchs\" 0.");
    if (o.useExisting) {
        if (o.demo || !o.parishesFile.isEmpty() || o.parishioners || o.years)
            throw InstallationError(tr("Books made earlier are used as they are: --demo and --parishes do not go with them."));
        step(tr("Checking the books on the server"));
        TTBDataMod check(m_settings, "installation-" + shortId());
        check.openServer(server);
        // Books made by an earlier version lack the functions that later work (the year's archive,
        // a restore's numbers) needs; their administrator puts them in place.
        const bool administrator = ServerSecurity::administers(check.db());
        if (administrator) {
            step(tr("Bringing the books' row security up to date"));
            SqlTransaction tx(check.db());
            ServerSecurity::secure(check.db());
            tx.commit();
        }
        check.close();
        record(SettingsStore::NoParish);
        return {administrator ? tr("The data source now names %1; its row security and the administrator's functions "
                                   "are up to date, and nothing else there was changed.").arg(shown)
                              : tr("The data source now names %1; nothing there was changed.").arg(shown),
                settingsLine.arg(SettingsStore::NoParish).arg(SettingsStore::DefaultHelpLevel),
                tr("Start Tithebook and choose your parish under File / Configure.")};
    }
    checkDemoSize(o);
    const QList<ParishRow> parishes = parishesOf(o);
    const std::optional<DemoData::Options> demo = demoOf(o, parishes);
    step(tr("Making the books on the server"));
    TTBDataMod::createServerSchema(server);
    Written w{int(parishes.size()), int(InitialRows::expenditureCategories().size()), std::nullopt};
    try {
        TTBDataMod data(m_settings, "installation-" + shortId());
        data.openServer(server);
        step(tr("Writing the parishes"));
        InitialRows::write(data.db(), parishes);
        if (demo) {
            step(tr("Writing the demo data"));
            w.demo = DemoData::fill(data.db(), *demo);
        }
        data.close();
        record(demo ? demo->parishId : SettingsStore::NoParish);
    } catch (...) {
        // The database was empty: it is left so.
        try {
            TTBDataMod::removeServerSchema(server);
        } catch (const DbError &) {
        }
        throw;
    }
    QStringList lines{tr("Made the books in %1 with %2 and %3, each parish's rows kept from the others.")
                          .arg(shown, quantity(w.parishes, tr("parish"), tr("parishes")),
                               quantity(w.categories, tr("expenditure category"), tr("expenditure categories")))};
    if (demo)
        lines << demoLine(parishes.first(), *demo, *w.demo);
    lines << tr("The data source now names that database.");
    lines << settingsLine.arg(demo ? demo->parishId : SettingsStore::NoParish).arg(SettingsStore::DefaultHelpLevel);
    lines << tr("Give each parish's office its login with --add-parish-user.");
    return lines;
}

QStringList Installation::addLogin(const ServerLogin &l)
{
    TTBDataMod::withServer(l.server, {}, [&](const QSqlDatabase &db) {
        SqlTransaction tx(db);
        if (l.parishId)
            ServerSecurity::addParishLogin(db, l.login, *l.parishId);
        else
            ServerSecurity::addFinanceLogin(db, l.login);
        tx.commit();
    });
    return {l.parishId ? tr("The login \"%1\" now sees the books of parish %2 alone.").arg(l.login).arg(*l.parishId)
                       : tr("The login \"%1\" now sees the books of every parish.").arg(l.login),
            tr("Set its password with psql's \\password %1 (psql sends it hashed); Tithebook never stores it.")
                .arg(l.login)};
}

QStringList Installation::run(const InstallationOptions &o, const BuildWatcher &watcher, const StepReport &steps)
{
    if (o.ifMissing && m_settings.dataSourceExists())
        return {tr("The data source already exists (its database file is \"%1\"); nothing was changed.")
                    .arg(m_settings.databasePath())};
    const StepReport step = [&](const QString &name) {
        if (steps)
            steps(name);
    };
    if (o.server)
        return onServer(o, step);
    if (o.useExisting)
        return useExisting(o, step);
    checkDemoSize(o);
    const QString path = checkedPath(o.databasePath);
    const QString shown = QDir::toNativeSeparators(path);
    tidyKept(path);
    const bool replacing = QFileInfo::exists(path);
    if (replacing && !o.force)
        throw InstallationError(
            tr("The database file \"%1\" already exists; nothing was changed. Give --force to replace "
                           "it, or --database to name another file.").arg(shown));
    const QList<ParishRow> parishes = parishesOf(o);
    const std::optional<DemoData::Options> demo = demoOf(o, parishes);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw InstallationError(tr("The folder of \"%1\" cannot be made.").arg(shown));

    removeUnfinished(path);
    const QString built = path + ".new-" + shortId();
    const auto watch = [&](const QString &building) {
        if (watcher)
            watcher(building);
    };
    Written w;
    watch(built);
    try {
        step(tr("Building the database file"));
        w = build(m_settings, built, parishes, demo);
        putInPlace(m_settings, built, path, demo ? demo->parishId : SettingsStore::NoParish, step);
    } catch (...) {
        removeDatabaseFile(built);
        watch({});
        throw;
    }
    watch({});
    return report(shown, replacing, w, parishes.first(), demo);
}
