#pragma once
#include "reports/ParishReports.h"
#include "taxrelief/logic/TaxYear.h"

class OutputChooser;
class QWidget;
struct Session;

// The tax refund's papers for the current parish. Each reads everything it draws when called
// and throws the program's usual errors before anything is drawn.
namespace ReliefReports {

// What the screens show and the papers print of a tax year, read in one go.
struct YearData {
    TaxYear::YearList list;
    TaxYear::Worksheet worksheet;
};
YearData read(Session &session, int year);
// The tax years whose claims can go in only until the end of this year and whose worksheet still
// lists donors.
QList<int> lastChanceYears(Session &session);

PreparedReport yearList(Session &session, const TaxYear::YearList &list);
PreparedReport worksheet(Session &session, const TaxYear::Worksheet &sheet);
// A letter with the form for every donor of the list who has no certificate.
PreparedReport certificateLetters(Session &session, const TaxYear::YearList &list);
// A letter with the next form for every CHY3 in force whose last year is the year.
PreparedReport renewalLetters(Session &session, int year);

// Says so when the report has nothing to print; otherwise runs it through "Output Options"
// (or the chooser a test puts in).
void print(Session &session, QWidget *parent, OutputChooser *chooser, const PreparedReport &report);

} // namespace ReliefReports
