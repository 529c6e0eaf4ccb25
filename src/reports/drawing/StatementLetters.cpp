#include "reports/drawing/StatementLetters.h"
#include "reports/drawing/ReportPage.h"
#include "reports/drawing/StatementReport.h"
#include "reports/engine/ReportCanvas.h"

#include "settings/ParishDetails.h"

#include <algorithm>

namespace {

constexpr double Left = ReportPage::Left;
constexpr double CommentRight = 6.5;

// A page of the comment after the letter's first begins below its continuation line.
void nextCommentPage(ReportPage &page)
{
    page.endPage();
    page.newLines(2);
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
        nextCommentPage(page);
    else
        page.newLines(3);
    c.clearTabs();
    while (c.memoLines(memo) > 0) {
        if (c.linesLeft() <= 0)
            nextCommentPage(page);
        c.printMemo(memo, std::max(1, c.linesLeft()));
        if (c.memoLines(memo) > 0)
            nextCommentPage(page);
    }
}

} // namespace

void printStatementLetter(ReportCanvas &canvas, const StatementLetter &letter, const QString &parishName,
                          const ParishDetails &details, const QString &comment, const QDate &printedOn)
{
    ReportPage page(canvas, details.statementFooter());
    const ParishionerRow &p = letter.donor.parishioner;
    const QString name = p.firstName + " " + p.lastName;
    page.setContinuation(StatementReport::continuation(name, letter.year));
    StatementReport::printHeading(canvas, parishName, Left);
    StatementReport::printAddress(canvas, name, p, Left);
    StatementReport::printParticulars(canvas, letter.year, printedOn, Left);
    StatementReport::printColumnHeadings(canvas, Left);
    StatementReport::printLines(page, letter.year, StatementReport::DateForm::DateAlone);
    StatementReport::printTotal(canvas, letter.donor.total);
    if (!comment.isEmpty())
        printComment(page, comment);
    page.close();
}

void drawStatementLetters(ReportCanvas &canvas, const QList<DonorRow> &donors, const LinesOf &linesOf,
                          const QString &parishName, const ParishDetails &details, const QString &comment,
                          const QDate &printedOn)
{
    for (qsizetype i = 0; i < donors.size(); ++i) {
        printStatementLetter(canvas, {donors.at(i), linesOf(donors.at(i))}, parishName, details, comment, printedOn);
        canvas.reportProgress(i + 1, donors.size());
    }
}
