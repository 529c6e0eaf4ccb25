#include "yearend/logic/ArchiveView.h"
#include "yearend/logic/ArchivePath.h"

#include "core/Session.h"
#include "data/DbError.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QCoreApplication>

namespace ArchiveView {

namespace {

QString staysText() { return QCoreApplication::translate("ArchiveView", "\r\n\r\nThe program stays on the data it was showing."); }

// The server's archive is a schema beside the live tables: the same connection reads it instead,
// read-only. It is told as checked once it is known to be the server's archive of the year.
void useServerArchive(Session &session, int year, const TTBDataMod::CheckProgress &progress)
{
    const int steps = 2;
    if (progress)
        progress(0, steps);
    const QString where = session.data.openedFile().path;
    const QList<int> years = session.data.archives(session.CurrentParishID);
    if (progress)
        progress(1, steps);
    try {
        if (!years.contains(year))
            throw DbError(QCoreApplication::translate("ArchiveView", "it holds no archive of %1 for this parish").arg(year));
        if (progress)
            progress(steps, steps);
        session.data.openServerArchive(year);
    } catch (const DbError &e) {
        throw DbError(QCoreApplication::translate("ArchiveView", "The archive of %1 cannot be opened in %2: %3.")
                          .arg(year)
                          .arg(where, QString::fromUtf8(e.what())) + staysText());
    }
}

} // namespace

void useArchive(Session &session, int year, const TTBDataMod::CheckProgress &progress)
{
    if (session.data.onServer()) {
        useServerArchive(session, year, progress);
        return;
    }
    // Another archive's path is built from the current file's, never from the archive's.
    const QString current = session.ArchiveInUse() ? session.SavedDatabasePath() : session.settings.databasePath();
    const QString path = ArchivePath::of(current, year);
    const QString stays = staysText();
    if (path.isEmpty())
        throw DbError(QCoreApplication::translate("ArchiveView", "The database file \"%1\" does not end in \".mdb\", so it has no archives.")
                          .arg(QDir::toNativeSeparators(current)) + stays);
    if (const QString problem = TTBDataMod::checkDatabaseFile(path, progress); !problem.isEmpty())
        throw DbError(QCoreApplication::translate("ArchiveView", "The archive of %1 cannot be opened: \"%2\": %3.")
                          .arg(year)
                          .arg(QDir::toNativeSeparators(path), problem) + stays);
    session.data.whileClosed({}, [&] { session.data.openArchive(path, year); });
}

void ArchiveResetToCurrentData(Session &session)
{
    if (!session.ArchiveInUse())
        return;
    if (const std::optional<ServerAddress> server = session.data.openedFile().server)
        session.data.openServer(*server);
    else
        session.data.openFile(session.SavedDatabasePath());
}

} // namespace ArchiveView
