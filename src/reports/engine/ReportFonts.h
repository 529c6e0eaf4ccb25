#pragma once
#include <QString>

// The reports are drawn in Liberation Sans, which has Arial's metrics, so line heights and page
// breaks are the same on every system and never depend on a font the system happens to have.
// A Linux desktop has it from its packages; a Windows installation ships it in a "fonts" folder
// beside the program.
namespace ReportFonts {

// The family a report's font name is drawn in: Liberation Sans for "Arial".
QString family(const QString &reportFont);

// Makes the fonts in programFolder's "fonts" folder known to the program, when there is one.
void loadShipped(const QString &programFolder);

} // namespace ReportFonts
