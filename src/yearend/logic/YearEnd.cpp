#include "yearend/logic/YearEnd.h"
#include "yearend/logic/ArchivePath.h"
#include "yearend/logic/YearList.h"

#include "core/Messages.h"
#include "core/Session.h"
#include "data/DbError.h"
#include "data/DbFailure.h"
#include "data/FileError.h"
#include "data/Money.h"
#include "data/SafeCopy.h"
#include "data/ServerArchive.h"
#include "data/SideConnection.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"
#include "data/YearEndStore.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char *const NotPermitted = QT_TRANSLATE_NOOP("YearEnd", "Action not permitted");

QString native(const QString &path) { return QDir::toNativeSeparators(path); }

// The copy holds every fund of the archived years with its donations, and every transaction of
// those years, exactly as the current file does.
void checkArchive(const QString &current, const QString &copy, int year)
{
    SideConnection archive(copy, true);
    if (const QString problem = archive.integrityProblem(); !problem.isEmpty())
        throw FileError(YearEnd::tr("The archive \"%1\" failed its check: %2.")
                            .arg(native(SafeCopy::shownName(copy)), problem));
    SideConnection source(current, true);
    if (YearEndStore::holdingUpTo(archive.db(), year) != YearEndStore::holdingUpTo(source.db(), year))
        throw FileError(YearEnd::tr("The archive \"%1\" does not hold the same funds, donations and transactions "
                                       "of %2 and before as the current file.")
                            .arg(native(SafeCopy::shownName(copy)), QString::number(year)));
}

// The recorded archive that holds the year (each holds the years after the one before it), or 0.
int archiveHolding(const QList<int> &archives, int year)
{
    int holder = 0;
    for (int a : archives)
        if (a >= year && (holder == 0 || a < holder))
            holder = a;
    return holder;
}

void setCacheSize(const QSqlDatabase &db, int size)
{
    Sql(db, QStringLiteral("PRAGMA cache_size=%1").arg(size)).exec();
}

// The large cache is for this one step: the connection stays with the program afterwards,
// also when the step fails.
void stripCurrent(TTBDataMod &data, int year)
{
    const QSqlDatabase db = data.db();
    const int cache = Sql(db, "PRAGMA cache_size").scalar().toInt();
    setCacheSize(db, SideConnection::LargeCache);
    try {
        SqlTransaction tx(db);
        YearEndStore::stripUpTo(db, year);
        tx.commit();
    } catch (...) {
        try {
            setCacheSize(db, cache);
        } catch (const DbError &) {
            // The strip's own failure is the one to tell.
        }
        throw;
    }
    setCacheSize(db, cache);
}

} // namespace

YearEnd::YearEnd(Session &session, StepReport report) : session(session), m_report(std::move(report)) {}

void YearEnd::step(const QString &name) const
{
    if (m_report)
        m_report(name);
}

bool YearEnd::refused(const QString &text)
{
    session.messages.show(tr(NotPermitted), text, Messages::Buttons::Ok);
    return false;
}

QString YearEnd::question(int archiveCount, int last, int archiveYear)
{
    if (archiveCount <= 0)
        return tr("Create archive for %1 and before?").arg(archiveYear);
    if (last == archiveYear - 1)
        return tr("Create Archive for %1?").arg(archiveYear);
    if (last == archiveYear)
        return tr("Archive is already up to date\r\n\r\nThe next year to be archived is %1: a year is "
                              "archived when the accounting year is two past it, so %1 can be archived once the "
                              "accounting year is %2.")
            .arg(archiveYear + 1)
            .arg(archiveYear + 3);
    return tr("Create Archive for years %1 to %2?").arg(last + 1).arg(archiveYear);
}

bool YearEnd::CreateArchiveFile()
{
    // On an archive the program would take the archive for the current data.
    if (session.ArchiveInUse())
        return refused(tr("An archive cannot be made while the archive of %1 is in use.\r\n\r\n"
                                      "Choose View / Archived Year... and \"Use current year\" first.")
                           .arg(session.ArchiveYearInUse()));
    // The archived years leave the current file last: a file that takes no change now would be
    // left with its archive recorded and the years still in it.
    if (!session.data.mayStore())
        return refused(session.data.changeRefusal());
    const bool server = session.data.onServer();
    // Two desks on one parish's books would archive its years twice.
    const ServerArchive::YearEndLock lock(session.data.db(), session.CurrentParishID);
    if (!lock.held())
        return refused(tr("The archive of this parish's years is being made at another desk on %1 at this moment."
                          "\r\n\r\nNo archive has been made here; try again once it has finished.")
                           .arg(session.data.openedFile().path));
    finishInterruptedArchive();
    const int year = session.CurrentAccountPeriod - 2;
    const QString current = session.settings.databasePath();
    const QList<int> archives = session.data.archives(session.CurrentParishID);
    const int last = archives.isEmpty() ? 0 : archives.constLast();
    const bool confirmed = session.messages.confirmed(tr("Confirm"), question(int(archives.size()), last, year),
                                                      Messages::Buttons::OkCancel);
    if (!confirmed || (!archives.isEmpty() && last == year))
        return false;
    const QString archive = server ? QString() : ArchivePath::of(current, year);
    if (!server && archive.isEmpty())
        return refused(tr("The database file \"%1\" does not end in \".mdb\", so no archive can be "
                                      "named after it.\r\n\r\nNo archive has been made.")
                           .arg(native(current)));
    if (server && archives.contains(year))
        return refused(tr("The archive of %1 already exists in %2.\r\n\r\nNo archive has been made.")
                           .arg(year)
                           .arg(session.data.openedFile().path));
    if (!server && archives.contains(year) && QFileInfo::exists(archive))
        return refused(tr("The archive of %1 already exists as \"%2\".\r\n\r\nNo archive has been made.")
                           .arg(year)
                           .arg(native(archive)));
    // With the accounting year set back, the archive would hold nothing: its years are gone
    // from the current file into an archive already.
    if (const int holder = archiveHolding(archives, year);
        holder && YearEndStore::holdingUpTo(session.data.db(), year, parishScope()).isEmpty())
        return refused(tr("The current data holds nothing of %1 or before: the archive of %2 holds those "
                                      "years already, so an archive of %1 would be empty.\r\n\r\nNo archive has "
                                      "been made.")
                           .arg(year)
                           .arg(holder));
    if (server) {
        archiveOnServer(year);
        offerEnvelopesForReuse();
        return true;
    }
    buildArchive(current, archive, year);
    step(tr("Recording the archive"));
    session.settings.addArchive(year);
    StripCurrentDBOfArchiveData(year);
    return true;
}

std::optional<int> YearEnd::parishScope() const
{
    // A file's archive takes every parish of the file; on a server each parish year-ends on its own.
    return session.data.onServer() ? std::optional<int>(session.CurrentParishID) : std::nullopt;
}

void YearEnd::archiveOnServer(int year)
{
    // Copy, check and strip are one transaction of the server's: a run stopped anywhere leaves
    // each year either in the archive or in the current data, never in both or neither.
    const QSqlDatabase db = session.data.db();
    const int parish = session.CurrentParishID;
    const QString where = session.data.openedFile().path;
    failingWith(tr("No archive has been made; the current data has not been changed."), [&] {
        try {
            SqlTransaction tx(db);
            step(tr("Copying the parish's years to the archive"));
            ServerArchive::copyParish(db, parish, year);
            step(tr("Checking the archive"));
            const QString live = ServerArchive::useSchema(db, year, true);
            const YearEndStore::Holding archived = YearEndStore::holdingUpTo(db, year, parish);
            ServerArchive::restoreSchema(db, live, true);
            if (archived != YearEndStore::holdingUpTo(db, year, parish))
                throw FileError(tr("The archive of %1 in %2 does not hold the same funds, donations and transactions "
                                   "of %1 and before as the current data.")
                                    .arg(year)
                                    .arg(where));
            step(tr("Removing the archived years from the current data"));
            YearEndStore::stripUpTo(db, year, parish);
            step(tr("Recording the archive"));
            tx.commit();
        } catch (const DbError &e) {
            throw FileError(tr("The archive of %1 could not be written in %2: %3.")
                                .arg(year)
                                .arg(where, DbFailure::reason(e.kind())));
        }
    });
}

void YearEnd::buildArchive(const QString &current, const QString &archive, int year)
{
    const QString copy = SafeCopy::besideName(archive);
    failingWith(tr("No archive has been made; the current data has not been changed."), [&] {
        session.data.whileClosed({copy}, [&] {
            // An interrupted run's copy, and its journal, must not be taken for this one.
            SafeCopy::discard(copy);
            SafeCopy::copy(current, copy, current, tr("Copying the database file to the archive"),
                           m_report);
            try {
                step(tr("Removing the later years from the archive"));
                StripArchiveOfCurrentData(copy, year);
                step(tr("Checking the archive"));
                checkArchive(current, copy, year);
            } catch (const DbError &e) {
                // The copy is not the archive yet: the user knows the file by the archive's name.
                throw FileError(tr("The archive \"%1\" could not be written: %2.")
                                    .arg(native(archive), DbFailure::reason(e.kind())));
            }
            step(tr("Putting the archive in place"));
            SafeCopy::putInPlace(copy, archive);
        });
    });
}

void YearEnd::StripArchiveOfCurrentData(const QString &archiveCopy, int archiveYear)
{
    SideConnection archive(archiveCopy, false);
    SqlTransaction tx(archive.db());
    YearEndStore::stripAfter(archive.db(), archiveYear);
    tx.commit();
}

void YearEnd::StripCurrentDBOfArchiveData(int archiveYear)
{
    step(tr("Removing the archived years from the current file"));
    stripCurrent(session.data, archiveYear);
    offerEnvelopesForReuse();
}

void YearEnd::offerEnvelopesForReuse()
{
    const QSqlDatabase db = session.data.db();
    for (const YearEndStore::Retired &r : YearEndStore::retiredOfParish(db, session.CurrentParishID)) {
        if (r.given.whole() != 0)
            continue;
        const QString title = tr("Re-use envelope number %1?").arg(r.envNo);
        const QString text = tr("Inactive parishioner %1 %2 has no current donation information.\r\n"
                                            "Deletion will allow re-use of this envelope number.\r\n\r\n"
                                            "Warning: This change cannot be undone.\r\n\r\n"
                                            "Do you wish to delete this parishioner?")
                                 .arg(r.firstName, r.lastName);
        if (session.messages.show(title, text, Messages::Buttons::YesNo, Messages::Default::Decline) ==
            Messages::Answer::Yes)
            YearEndStore::makePlaceholder(db, session.CurrentParishID, r.envNo);
    }
}

void YearEnd::repairArchiveList()
{
    const std::optional<SettingsStore::ArchiveRepair> repair = session.settings.repairArchiveCount();
    if (!repair)
        return;
    const QString listed = repair->kept.isEmpty()
                               ? tr("none of them are there.\r\n\r\nThe list of archives is now empty")
                               : tr("only %1 of them are there (%2).\r\n\r\nThe list of archives now "
                                                "holds those")
                                     .arg(repair->kept.size())
                                     .arg(YearList::text(repair->kept));
    session.messages.show(tr("Archive"),
                          tr("The settings counted %1 archives, but the entries of %2; no file has been "
                                         "changed. An archive file that is no longer listed stays where it is.")
                              .arg(repair->counted)
                              .arg(listed),
                          Messages::Buttons::Ok);
}

bool YearEnd::finishInterruptedArchive()
{
    // The server's year end is one transaction: none is ever left half done there.
    if (session.data.onServer())
        return false;
    repairArchiveList();
    if (!session.data.isOpen() || !session.data.mayStore())
        return false;
    const QList<int> archives = session.settings.archives();
    if (archives.isEmpty())
        return false;
    const int year = archives.constLast();
    const YearEndStore::Holding left = YearEndStore::holdingUpTo(session.data.db(), year);
    if (left.isEmpty())
        return false;
    const QString archive = ArchivePath::of(session.settings.databasePath(), year);
    if (archive.isEmpty() || !QFileInfo::exists(archive))
        return false;
    {
        // Only years the archive holds exactly as they are here go; anything else was entered
        // after the archive and stays.
        SideConnection a(archive, true);
        if (!a.integrityProblem().isEmpty() || YearEndStore::holdingUpTo(a.db(), year) != left)
            return false;
    }
    step(tr("Finishing the archive of %1").arg(year));
    stripCurrent(session.data, year);
    session.messages.show(tr("Archive"),
                          tr("The archive of %1 was interrupted before its years were removed from "
                                         "the current data.\r\n\r\nThey have now been removed; the archive \"%2\" "
                                         "holds them.")
                              .arg(year)
                              .arg(native(archive)),
                          Messages::Buttons::Ok);
    return true;
}
