#pragma once
#include <QColor>
#include <QFont>

class QWidget;
struct Session;

// The colour table of the working screens and the help level the main window applies to a
// screen after creating it and before showing it.
namespace ui {

// The platform's 0x00BBGGRR colour numbers.
inline QColor fromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
inline const QColor ScreenColour = fromBgr(0xF7EFE8);
inline const QColor AltScreenColour = fromBgr(0xF2E6DB);
inline const QColor PanelColour = fromBgr(0xFED5AB);
inline const QColor HelpColour = fromBgr(0x6699FF);

void paint(QWidget *widget, const QColor &colour);
// Colours the screen's panels by its class's row of the table and, for the screens so marked,
// turns hints and the verbose line on exactly at the Verbose help level.
void prepareScreen(QWidget *screen, const Session &session);
// The font the screens are drawn in: the desktop's own where it is proportional, else a
// proportional sans the program depends on (Liberation Sans, then DejaVu Sans) at the desktop's
// size. A desktop with only the report fonts answers "sans-serif" with a typewriter face.
QFont screenFont(const QFont &desktop);
// Sets screenFont() as the application's font, once, before the first window is built.
void useScreenFont();
// Moves a top-level window to the middle of the desktop it opens on.
void centreOnDesktop(QWidget *window);

} // namespace ui
