#include "reports/drawing/ReportPage.h"
#include "reports/engine/ReportCanvas.h"

ReportPage::ReportPage(ReportCanvas &canvas, QString footerText) : m_canvas(canvas), m_footerText(std::move(footerText))
{
    m_canvas.setMarginLeft(Left);
    m_canvas.setMarginRight(0.5);
    m_canvas.setMarginTop(0.5);
    m_canvas.setMarginBottom(1.0);
}

void ReportPage::printFooter() { m_canvas.printFooter(m_footerText, ReportCanvas::Justify::Center); }

void ReportPage::endPage()
{
    printFooter();
    m_canvas.newPage();
}

void ReportPage::check(int lines)
{
    if (m_canvas.linesLeft() > lines)
        m_canvas.newLine();
    else
        endPage();
}

void ReportPage::newLines(int count)
{
    for (int i = 0; i < count; ++i)
        m_canvas.newLine();
}
