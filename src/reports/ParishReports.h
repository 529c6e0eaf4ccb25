#pragma once
#include "reports/output/ReportOutput.h"

#include <QString>

struct Session;

// What the "Parishioners" page of the print dialog selects for the statement letters: the
// controls' states as they stand when "Print" is pressed.
struct LetterSelection {
    bool byRegion = false;        // "Parish Region" ticked
    QString regionName;           // the region list's text
    bool byValue = false;         // "Contribution Value" ticked
    bool greaterOrEqual = true;   // "Greater or equal" (else "Less than")
    bool isZero = false;          // "Is zero" selected, whether or not "Contribution Value" is ticked
    QString valueText;            // the amount box's text, read only when needed
    QString comment;              // "Add a comment:"
};

// A report whose rows have been read: its name (job, file and window titles) and its drawing.
struct PreparedReport {
    QString name;
    ReportOutput::Drawing draw;
};

// The parish's reports of the print dialog. Each reads everything it draws when called, for the
// current parish and accounting year, and throws the program's usual errors (a refused amount,
// a database refusal) before anything is drawn.
namespace ParishReports {

PreparedReport donationsSummary(Session &session);
PreparedReport statementLetters(Session &session, const LetterSelection &selection);
PreparedReport fundSummary(Session &session);
PreparedReport fundDetail(Session &session);

} // namespace ParishReports
