#include "yearend/logic/Backup.h"
#include "yearend/logic/ArchivePath.h"

#include "core/Session.h"
#include "data/DateCodec.h"
#include "data/FileError.h"
#include "data/SafeCopy.h"
#include "data/SideConnection.h"
#include "data/TBDataMod.h"
#include "data/YearEndStore.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

// The files a backup must never overwrite: the current file, the open one and the archives.
bool isHistoryFile(const Session &session, const QString &path)
{
    const QString current = session.settings.databasePath();
    QStringList files = {current, session.data.lastFileName()};
    for (int year : session.settings.archives())
        files << ArchivePath::of(current, year);
    for (const QString &f : files)
        if (!f.isEmpty() && SafeCopy::sameFile(f, path))
            return true;
    return false;
}

// Writes from under finalName whole: beside it, read back, renamed into place.
void copyWhole(const QString &from, const QString &finalName, const QString &what, const StepReport &report)
{
    const QString part = SafeCopy::besideName(finalName);
    SafeCopy::discard(part);
    SafeCopy::copy(from, part, QStringLiteral("Writing ") + what, report);
    if (report)
        report(QStringLiteral("Checking ") + what);
    if (!SafeCopy::sameBytes(from, part))
        throw FileError(QStringLiteral("The file \"%1\" could not be written: reading it back did not give the "
                                       "bytes written.").arg(native(part)));
    if (report)
        report(QStringLiteral("Putting ") + what + QStringLiteral(" in place"));
    SafeCopy::putInPlace(part, finalName);
}

} // namespace

namespace Backup {

QString run(Session &session, const QString &destination, const StepReport &report)
{
    if (isHistoryFile(session, destination))
        throw FileError(QStringLiteral("The backup cannot be written over \"%1\": it is the database file or one "
                                       "of its archives. Choose another name.").arg(native(destination)));
    const QString source = session.data.lastFileName();
    session.data.whileClosed({SafeCopy::besideName(destination)},
                             [&] { copyWhole(source, destination, QStringLiteral("the backup"), report); });
    const QString date = DateCodec::displayMoment(QDateTime::currentDateTime());
    session.settings.setBackup(date, QFileInfo(destination).absoluteFilePath());
    return date;
}

} // namespace Backup

namespace Restore {

QString problem(const QString &backup)
{
    if (const QString reason = TTBDataMod::checkDatabaseFile(backup); !reason.isEmpty())
        return reason;
    return SideConnection(backup, true).integrityProblem();
}

Summary summary(const QString &backup)
{
    SideConnection c(backup, true);
    return {QFileInfo(backup).lastModified(), YearEndStore::parishionerCount(c.db()),
            YearEndStore::donationCount(c.db())};
}

QString safetyCopyName(const QString &current)
{
    const QFileInfo info(current);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(" before restore") + suffix);
}

void run(Session &session, const QString &backup, const StepReport &report)
{
    const QString current = session.settings.databasePath();
    if (SafeCopy::sameFile(current, backup))
        throw FileError(QStringLiteral("\"%1\" is the database file itself, not a backup of it.").arg(native(backup)));
    const QString safety = safetyCopyName(current);
    session.data.whileClosed({SafeCopy::besideName(safety), SafeCopy::besideName(current)}, [&] {
        copyWhole(current, safety, QStringLiteral("the safety copy"), report);
        copyWhole(backup, current, QStringLiteral("the restored data"), report);
    });
}

} // namespace Restore
