#include "exchange/ListFile.h"

#include "core/FileDialogs.h"
#include "core/Session.h"
#include "data/TBDataMod.h"

#include <QCoreApplication>

namespace ListFile {

bool save(Session &session, const QString &suggestedName, const CsvFile::Table &table)
{
    const QString path = session.files.saveFile({QCoreApplication::translate("ListFile", "Save as CSV"), suggestedName + ".csv",
                                                 QCoreApplication::translate("ListFile", "CSV files (*.csv)"), QStringLiteral("csv")});
    if (path.isEmpty())
        return false;
    CsvFile::save(path, table, session.data.permissionsFrom());
    return true;
}

} // namespace ListFile
