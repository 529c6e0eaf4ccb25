#pragma once
#include "data/StatementStore.h"

#include <QDate>
#include <QString>

class ReportCanvas;
class ReportPage;
struct ParishDetails;

// The "Statement of Donations Made": one statement per year of the rows, each from the top of a
// new page and numbered on its own, for the parishioner's tax records.
namespace StatementReport {

// "First Last", and " & Second Secondlast" when either secondary name is there.
QString addresseeName(const ParishionerRow &parishioner);

// printedOn is the date the statements carry; details give their footer.
void printStatements(ReportCanvas &canvas, const StatementRows &rows, const QString &parishName,
                     const ParishDetails &details, const QDate &printedOn);

// The blocks of a statement, shared with the statement letters, which print them further right;
// x is the left edge of their text, in inches.
void printHeading(ReportCanvas &canvas, const QString &parishName, double x);
// The name line, then the three address lines (empty ones too).
void printAddress(ReportCanvas &canvas, const QString &name, const ParishionerRow &parishioner, double x);
void printParticulars(ReportCanvas &canvas, const StatementYear &year, const QDate &printedOn, double x);
// Sets the date, fund and amount columns from x and prints their headings.
void printColumnHeadings(ReportCanvas &canvas, double x);
// How a line's date shows: the statement gives a donation's time of day too, when it has one;
// the letters give the date alone.
enum class DateForm { WithTime, DateAlone };
// The itemised lines, then the aggregated ones, each after the page check: a page with three
// lines or fewer left gets the footer, and the lines go on below three empty lines of the next.
void printLines(ReportPage &page, const StatementYear &year, DateForm form);
// "Total donations for period" and the total, in bold, below an empty line.
void printTotal(ReportCanvas &canvas, Money total);
// The line that begins every page after a statement's first: whose statement goes on there.
QString continuation(const QString &name, const StatementYear &year);

} // namespace StatementReport
