#include "reports/drawing/ReportPage.h"
#include "reports/engine/ReportCanvas.h"

#include <QCoreApplication>

ReportPage::ReportPage(ReportCanvas &canvas, QString footerText, double left)
    : m_canvas(canvas), m_footerText(std::move(footerText)), m_left(left)
{
    m_canvas.startPageNumbers();
    m_canvas.setMarginLeft(left);
    m_canvas.setMarginRight(0.5);
    m_canvas.setMarginTop(0.5);
    m_canvas.setMarginBottom(1.0);
}

void ReportPage::printFooter() { m_canvas.printFooter(m_footerText, ReportCanvas::Justify::Center); }

void ReportPage::endPage()
{
    printFooter();
    m_canvas.newPage();
    if (!m_continuation.isEmpty())
        m_canvas.printLeft(m_continuation, m_left);
}

void ReportPage::close()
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

void ReportPage::startRow()
{
    if (m_canvas.linesLeft() <= 3)
        endPage();
    m_canvas.newLine();
}

void ReportPage::nextRow()
{
    if (m_canvas.linesLeft() > 3) {
        m_canvas.newLine();
        return;
    }
    endPage();
    newLines(3);
}

void ReportPage::printReportHeading(const QString &title, const QString &parishLine, const QStringList &below)
{
    printHeading({title, QCoreApplication::translate("ReportPage", "for the Parish of"), parishLine}, below);
}

void ReportPage::printHeading(const QStringList &lines, const QStringList &below)
{
    m_canvas.setFont("Arial", 15);
    m_canvas.newLine();
    for (const QString &line : lines) {
        m_canvas.printLeft(line, m_left);
        m_canvas.newLine();
    }
    m_canvas.newLine();
    m_canvas.setFont("Arial", 13);
    for (const QString &line : below) {
        m_canvas.printLeft(line, m_left);
        m_canvas.newLine();
    }
    m_canvas.newLine();
}

void ReportPage::printColumnHeadings(const QStringList &headings)
{
    m_canvas.setFont("Arial", 10);
    m_canvas.newLine();
    m_canvas.setBold(true);
    for (const QString &heading : headings)
        m_canvas.printTab(heading);
    m_canvas.setBold(false);
}
