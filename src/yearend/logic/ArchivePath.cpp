#include "yearend/logic/ArchivePath.h"

namespace ArchivePath {

QString of(const QString &currentFile, int year)
{
    const QString mdb = QStringLiteral(".mdb");
    if (!currentFile.contains(mdb, Qt::CaseInsensitive))
        return {};
    return QString(currentFile).replace(mdb, QString::number(year) + mdb, Qt::CaseInsensitive);
}

} // namespace ArchivePath
