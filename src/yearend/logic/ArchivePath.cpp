#include "yearend/logic/ArchivePath.h"

namespace ArchivePath {

QString of(const QString &currentFile, int year)
{
    const QString mdb = QStringLiteral(".mdb");
    // A folder name never ends the path, so only the file name's own ending counts.
    if (!currentFile.endsWith(mdb, Qt::CaseInsensitive))
        return {};
    return currentFile.chopped(mdb.size()) + QString::number(year) + mdb;
}

} // namespace ArchivePath
