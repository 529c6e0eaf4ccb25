#include "yearend/logic/Backup.h"
#include "yearend/logic/ArchivePath.h"
#include "yearend/logic/ServerBackup.h"
#include "yearend/logic/YearList.h"

#include "core/Session.h"
#include "data/DateCodec.h"
#include "data/DbError.h"
#include "data/FileError.h"
#include "data/SafeCopy.h"
#include "data/SideConnection.h"
#include "data/TBDataMod.h"
#include "data/YearEndStore.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>

namespace {

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

bool sameAsAny(const QStringList &files, const QString &path)
{
    for (const QString &f : files)
        if (!f.isEmpty() && SafeCopy::sameFile(f, path))
            return true;
    return false;
}

// The files that hold the parish's history: the current file, the open one and the archives.
QStringList historyFiles(const Session &session)
{
    const QString current = session.settings.databasePath();
    QStringList files = {current, session.data.lastFileName()};
    for (int year : session.settings.archives())
        files << ArchivePath::of(current, year);
    return files;
}

// What the program and the engine keep beside a file and remove again: its lock, the engine's
// journals, and the copy written beside it with that copy's journal.
QStringList sideFilesOf(const QStringList &files)
{
    QStringList sides;
    for (const QString &file : files) {
        if (file.isEmpty())
            continue;
        QStringList names = {file};
        if (const QString real = QFileInfo(file).canonicalFilePath(); !real.isEmpty() && real != file)
            names << real;
        for (const QString &name : names)
            for (const QString &suffix : {QStringLiteral(".lock"), QStringLiteral("-journal"), QStringLiteral("-wal"),
                                          QStringLiteral("-shm")})
                sides << name + suffix << SafeCopy::besideName(name) + suffix;
        sides << SafeCopy::besideName(file);
    }
    return sides;
}

// Writes from under finalName whole: beside it, with the database file's permissions, read
// back, renamed into place.
void copyWhole(const QString &from, const QString &finalName, const QString &database, const QString &what,
               const StepReport &report)
{
    const QString part = SafeCopy::besideName(finalName);
    SafeCopy::discard(part);
    SafeCopy::copy(from, part, database, QCoreApplication::translate("Backup", "Writing %1").arg(what), report);
    if (report)
        report(QCoreApplication::translate("Backup", "Checking %1").arg(what));
    if (!SafeCopy::sameBytes(from, part))
        throw FileError(QCoreApplication::translate("Backup", "The file \"%1\" could not be written: reading it back did not give the "
                                       "bytes written.").arg(native(finalName)));
    if (report)
        report(QCoreApplication::translate("Backup", "Putting %1 in place").arg(what));
    SafeCopy::putInPlace(part, finalName);
}

// The recorded archive the file is, or 0.
int archiveYearOf(const Session &session, const QString &path)
{
    const QString current = session.settings.databasePath();
    for (int year : session.settings.archives())
        if (SafeCopy::sameFile(ArchivePath::of(current, year), path))
            return year;
    return 0;
}

QString archiveRefusal(int year)
{
    return QCoreApplication::translate("Backup", "it is the archive of %1: an archive is opened under View / Archived Year..., never "
                          "restored").arg(year);
}

// "the accounting year 2024", "the accounting years 2023-2024"
QString accountingYears(const QList<int> &years)
{
    return (years.size() == 1 ? QCoreApplication::translate("Backup", "the accounting year %1")
                              : QCoreApplication::translate("Backup", "the accounting years %1"))
        .arg(YearList::text(years));
}

// The open file copied whole to destination, or nothing under that name changed.
void copyBooks(Session &session, const QString &destination, const QString &outcome, const StepReport &report)
{
    const QStringList history = historyFiles(session);
    if (sameAsAny(history, destination))
        throw FileError(QCoreApplication::translate("Backup", "The backup cannot be written over \"%1\": it is the database file or one "
                                       "of its archives. Choose another name.").arg(native(destination)));
    if (sameAsAny(sideFilesOf(history), destination))
        throw FileError(QCoreApplication::translate("Backup", "The backup cannot be written to \"%1\": Tithebook and the database keep "
                                       "their working files of the database under that name, and remove them. "
                                       "Choose another name.").arg(native(destination)));
    const QString source = session.data.lastFileName();
    failingWith(outcome, [&] {
        session.data.whileClosed({SafeCopy::besideName(destination)}, [&] {
            copyWhole(source, destination, source, QCoreApplication::translate("Backup", "the backup"), report);
        });
    });
}

} // namespace

namespace Backup {

QString refusal(const Session &session)
{
    return session.data.onServer() ? ServerBackup::backupRefusal(session) : QString();
}

QString run(Session &session, const QString &destination, const StepReport &report)
{
    const QString outcome = QCoreApplication::translate("Backup", "No backup has been made; nothing under that name has been changed.");
    if (session.data.onServer())
        failingWith(outcome, [&] { ServerBackup::write(session, destination, report); });
    else
        copyBooks(session, destination, outcome, report);
    const QString date = DateCodec::displayMoment(QDateTime::currentDateTime());
    session.settings.setBackup(date, QFileInfo(destination).absoluteFilePath());
    return date;
}

} // namespace Backup

namespace Restore {

QString refusal(const Session &session)
{
    return session.data.onServer() ? ServerBackup::restoreRefusal(session) : QString();
}

QString problem(const Session &session, const QString &backup)
{
    if (session.data.onServer())
        return ServerBackup::problem(session, backup);
    if (const int year = archiveYearOf(session, backup))
        return archiveRefusal(year);
    if (const QString reason = TTBDataMod::checkDatabaseFile(backup); !reason.isEmpty())
        return reason;
    return SideConnection(backup, true).integrityProblem();
}

QString question(const Session &session, const QString &backup)
{
    const bool server = session.data.onServer();
    ServerBackup::Summary held;
    QList<int> current;
    if (server) {
        held = ServerBackup::summary(session, backup);
        current = YearEndStore::accountingYears(session.data.db(), session.CurrentParishID);
    } else {
        SideConnection c(backup, true);
        held.years = YearEndStore::accountingYears(c.db());
        held.parishioners = YearEndStore::parishionerCount(c.db());
        held.donations = YearEndStore::donationCount(c.db());
    }
    // A current file that could not be opened (damaged at start) tells nothing of its years.
    if (!server && session.data.isOpen())
        current = YearEndStore::accountingYears(session.data.db());
    QList<int> lost;
    for (int year : current)
        if (!held.years.contains(year))
            lost << year;
    QString text = QCoreApplication::translate("Backup", "Restore the backup \"%1\" of %2?\r\n\r\nIt holds %3 parishioners and %4 donations, "
                                  "and %5.\r\n\r\n")
                       .arg(native(backup), DateCodec::displayMoment(QFileInfo(backup).lastModified()),
                            QString::number(held.parishioners), QString::number(held.donations),
                            held.years.isEmpty() ? QCoreApplication::translate("Backup", "no accounting year") : accountingYears(held.years));
    if (held.otherParishes > 0)
        text += (held.otherParishes == 1
                     ? QCoreApplication::translate("Backup", "It also holds the books of another parish, as a backup made by "
                                                             "the diocese's login does: they are left out, and only this "
                                                             "parish's books are restored.\r\n\r\n")
                     : QCoreApplication::translate("Backup", "It also holds the books of %1 other parishes, as a backup made by "
                                                             "the diocese's login does: they are left out, and only this "
                                                             "parish's books are restored.\r\n\r\n")
                           .arg(held.otherParishes));
    if (!lost.isEmpty())
        text += QCoreApplication::translate("Backup", "The restore takes away %1 of the current data, which the backup does not hold.\r\n\r\n")
                    .arg(accountingYears(lost));
    // On the server the current books are kept as a backup beside the one restored.
    if (server)
        text += QCoreApplication::translate("Backup", "Only this parish's books on the server (%1) are replaced, in one step; "
                                                      "the other parishes' books stay as they are.\r\n\r\n")
                    .arg(session.data.openedFile().path);
    const QString safety = server ? safetyCopyName(QFileInfo(backup).absoluteFilePath()) : safetyCopyName(session.settings.databasePath());
    return text + QCoreApplication::translate("Backup", "The current data will be replaced by the backup; it is kept as \"%1\".")
                      .arg(native(safety));
}

QString safetyCopyName(const QString &current)
{
    const QFileInfo info(current);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(" before restore") + suffix);
}

void run(Session &session, const QString &backup, const StepReport &report)
{
    const QString outcome = QCoreApplication::translate("Backup", "Nothing has been restored; the current data has not been changed.");
    if (session.data.onServer()) {
        failingWith(outcome, [&] {
            try {
                ServerBackup::restore(session, backup, safetyCopyName(QFileInfo(backup).absoluteFilePath()), report);
            } catch (const DbError &e) {
                throw DbError(QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") + outcome, e.kind());
            }
        });
        return;
    }
    const QString current = session.settings.databasePath();
    if (SafeCopy::sameFile(current, backup))
        throw FileError(QCoreApplication::translate("Backup", "\"%1\" is the database file itself, not a backup of it.").arg(native(backup)));
    if (const int year = archiveYearOf(session, backup))
        throw FileError(QCoreApplication::translate("Backup", "The file \"%1\" cannot be restored: %2.").arg(native(backup), archiveRefusal(year)));
    const QString safety = safetyCopyName(current);
    failingWith(outcome, [&] {
        session.data.whileClosed({SafeCopy::besideName(safety), SafeCopy::besideName(current)}, [&] {
            copyWhole(current, safety, current, QCoreApplication::translate("Backup", "the safety copy"), report);
            copyWhole(backup, current, current, QCoreApplication::translate("Backup", "the restored data"), report);
        });
    });
}

} // namespace Restore
