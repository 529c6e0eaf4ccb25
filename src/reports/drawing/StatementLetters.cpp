#include "reports/drawing/StatementLetters.h"
#include "reports/drawing/ReportPage.h"
#include "reports/drawing/StatementReport.h"
#include "reports/engine/ReportCanvas.h"

#include "data/Money.h"

#include <algorithm>

namespace {

constexpr double Left = ReportPage::Left;
constexpr double CommentRight = 6.5;

void printTotal(ReportPage &page, double total)
{
    ReportCanvas &c = page.canvas();
    page.newLines(2);
    c.setBold(true);
    c.printTab(QString());
    c.printTab("Total donations for period");
    c.printTab(Money::euro(total));
    c.setBold(false);
}

// A comment that does not fit below the total starts on the next page; one longer than a page
// goes on over the pages it needs, each with its footer.
void printComment(ReportPage &page, const QString &comment)
{
    ReportCanvas &c = page.canvas();
    MemoBuf memo;
    memo.printStart = Left;
    memo.printEnd = CommentRight;
    memo.text = comment;
    if (c.memoLines(memo) >= c.linesLeft())
        page.endPage();
    else
        page.newLines(3);
    c.clearTabs();
    while (c.memoLines(memo) > 0) {
        if (c.linesLeft() <= 0)
            page.endPage();
        c.printMemo(memo, std::max(1, c.linesLeft()));
        if (c.memoLines(memo) > 0)
            page.endPage();
    }
}

void printLetter(ReportCanvas &canvas, const StatementLetter &letter, const QString &parishName,
                 const QString &comment, const QDate &printedOn)
{
    ReportPage page(canvas, StatementReport::FooterText);
    const ParishionerRow &p = letter.donor.parishioner;
    StatementReport::printHeading(canvas, parishName, Left);
    StatementReport::printAddress(canvas, p.firstName + " " + p.lastName, p, Left);
    StatementReport::printParticulars(canvas, letter.year, printedOn, Left);
    StatementReport::printColumnHeadings(canvas, Left);
    StatementReport::printLines(canvas, letter.year);
    printTotal(page, letter.donor.total);
    if (!comment.isEmpty())
        printComment(page, comment);
    page.endPage();
}

} // namespace

void drawStatementLetters(ReportCanvas &canvas, const QList<StatementLetter> &letters, const QString &parishName,
                          const QString &comment, const QDate &printedOn)
{
    for (const StatementLetter &letter : letters)
        printLetter(canvas, letter, parishName, comment, printedOn);
}
