#include "reports/engine/ReportFonts.h"

#include <QDir>
#include <QFontDatabase>

namespace ReportFonts {

QString family(const QString &reportFont)
{
    return reportFont.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Liberation Sans")
                                                                                 : reportFont;
}

void loadShipped(const QString &programFolder)
{
    const QDir fonts(QDir(programFolder).filePath(QStringLiteral("fonts")));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

} // namespace ReportFonts
