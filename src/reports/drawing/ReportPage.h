#pragma once
#include <QString>

class ReportCanvas;

// The page of the print dialog's parish reports: text from the left margin at 0.85 inch, and the
// report's footer line at the foot of every page.
class ReportPage {
public:
    static constexpr double Left = 0.85;

    // Sets the margins (0.85 left, 0.5 right and top, 1 inch at the bottom) and keeps the footer.
    ReportPage(ReportCanvas &canvas, QString footerText);

    ReportCanvas &canvas() { return m_canvas; }
    void printFooter();
    // The footer, then a new page.
    void endPage();
    // The next line when more than the given lines are left; otherwise endPage().
    void check(int lines);
    void newLines(int count);

private:
    ReportCanvas &m_canvas;
    QString m_footerText;
};
