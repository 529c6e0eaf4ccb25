#pragma once
#include <QString>
#include <QStringList>

class ReportCanvas;

// The page of the parish's reports and statements: text from the left margin (0.85 inch on the
// print dialog's reports), the report's footer line at the foot of every page, and its pages
// numbered "Page n of m" from the first, so each statement or letter is numbered on its own.
class ReportPage {
public:
    static constexpr double Left = 0.85;

    // Sets the margins (left, 0.5 right and top, 1 inch at the bottom), keeps the footer and
    // starts the numbering of the pages.
    ReportPage(ReportCanvas &canvas, QString footerText, double left = Left);

    ReportCanvas &canvas() { return m_canvas; }
    // The line every page after the first begins with, at the left margin on the top line; the
    // cursor stays on that line.
    void setContinuation(QString text) { m_continuation = std::move(text); }
    void printFooter();
    // The footer, then a new page, which begins with the continuation line.
    void endPage();
    // The footer of the last page, then a new page for whatever follows.
    void close();
    // The next line when more than the given lines are left; otherwise endPage().
    void check(int lines);
    // A row of the fund and account reports begins with a new page when three lines or fewer are
    // left, then a new line.
    void startRow();
    // Between the rows of the summary and the statements: the next line when more than three lines
    // are left; otherwise endPage() and three lines down the new page, so no page is left with a
    // footer alone.
    void nextRow();
    // The heading of the fund and account reports, at the left margin: the title, "for the Parish
    // of" and the parish line in Arial 15, then each line below (the date printed first) in Arial 13.
    void printReportHeading(const QString &title, const QString &parishLine, const QStringList &below);
    // The same heading with lines of its own in Arial 15 (a report of more than one parish).
    void printHeading(const QStringList &lines, const QStringList &below);
    // The columns' headings in bold Arial 10, on the line after the cursor's, in the tabs set.
    void printColumnHeadings(const QStringList &headings);
    void newLines(int count);

private:
    ReportCanvas &m_canvas;
    QString m_footerText;
    double m_left;
    QString m_continuation;
};
