#include "LargeParish.h"

#include "install/DemoData.h"
#include "install/InitialRows.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>

namespace LargeParish {

namespace {

QString sizeName(const Size &s)
{
    return QStringLiteral("LargeParish-%1x%2x%3-").arg(s.parishioners).arg(s.years).arg(s.envelopesPerYear);
}

// The hash of the generator's sources: a changed generator makes a new file.
QString cachedName(const Size &s) { return sizeName(s) + QStringLiteral(TITHEBOOK_GENERATOR_HASH).left(12) + ".mdb"; }

void generate(const Size &s, const QString &path)
{
    QTemporaryDir settingsDir;
    TTBDataMod::createDatabaseFile(path);
    SettingsStore settings(settingsDir.filePath("settings"));
    TTBDataMod data(settings, "large-parish");
    data.openFile(path);
    InitialRows::write(data.db(), InitialRows::sampleDiocese());
    DemoData::Options o;
    o.parishId = Parish;
    o.parishioners = s.parishioners;
    o.years = s.years;
    o.envelopesPerYear = s.envelopesPerYear;
    o.today = QDate(LastYear, 12, 31);
    QElapsedTimer t;
    t.start();
    const DemoData::Counts c = DemoData::fill(data.db(), o);
    data.close();
    std::printf("generated %d parishioners, %d envelopes, %d other donations in %.1f s\n", c.parishioners,
                c.envelopeDonations, c.otherDonations, t.elapsed() / 1000.0);
}

// The file of that size in the build folder, made when it is missing; written beside and
// renamed, so that an interrupted run or a parallel one never leaves half a file there.
QString cached(const Size &s)
{
    QDir cache(QStringLiteral(TITHEBOOK_BENCH_CACHE));
    cache.mkpath(".");
    const QString path = cache.filePath(cachedName(s));
    if (QFile::exists(path))
        return path;
    const QString beside = path + ".new-" + QString::number(QCoreApplication::applicationPid());
    QFile::remove(beside);
    generate(s, beside);
    if (!QFile::rename(beside, path) && !QFile::exists(path))
        throw std::runtime_error("the benchmark database could not be cached");
    QFile::remove(beside);
    for (const QString &old : cache.entryList({sizeName(s) + "*.mdb"}, QDir::Files))
        if (cache.filePath(old) != path)
            cache.remove(old);
    return path;
}

} // namespace

QString original(const Size &size) { return cached(size); }

Size chosen(const Size &otherwise)
{
    bool ok = false;
    const int parishioners = qEnvironmentVariableIntValue("TITHEBOOK_BENCH_PARISHIONERS", &ok);
    if (!ok)
        return otherwise;
    if (parishioners < 2)
        throw std::runtime_error("TITHEBOOK_BENCH_PARISHIONERS must be a number of parishioners, 2 or more");
    return {parishioners, 5, 0};
}

QString file(const Size &size)
{
    static QTemporaryDir dir;
    static QHash<QString, QString> copies;
    const QString name = cachedName(size);
    if (!copies.contains(name)) {
        const QString copy = dir.filePath(name);
        if (!QFile::copy(original(size), copy))
            throw std::runtime_error("the benchmark database could not be copied");
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        copies.insert(name, copy);
    }
    return copies.value(name);
}

} // namespace LargeParish
