#include "core/Session.h"
#include "data/TBDataMod.h"

bool Session::ArchiveInUse() const { return data.isArchive(); }

QString Session::ArchiveYearInUse() const
{
    return ArchiveInUse() ? QString::number(data.openedFile().archiveYear) : QString();
}

QString Session::SavedDatabasePath() const { return data.openedFile().currentPath; }
