#include "yearend/logic/ArchiveView.h"
#include "yearend/logic/ArchivePath.h"

#include "core/Session.h"
#include "data/DbError.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QCoreApplication>

namespace ArchiveView {

void useArchive(Session &session, int year, const TTBDataMod::CheckProgress &progress)
{
    // Another archive's path is built from the current file's, never from the archive's.
    const QString current = session.ArchiveInUse() ? session.SavedDatabasePath() : session.settings.databasePath();
    const QString path = ArchivePath::of(current, year);
    const QString stays = QCoreApplication::translate("ArchiveView", "\r\n\r\nThe program stays on the data it was showing.");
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
    session.data.openFile(session.SavedDatabasePath());
}

} // namespace ArchiveView
