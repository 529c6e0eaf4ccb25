#pragma once
#include "data/DonorStore.h"
#include "reports/output/ReportOutput.h"

#include <QString>
#include <QStringList>
#include <optional>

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

// What the "Accounts" page selects for the expenditure report: one account or every one, the
// whole accounting year or one month of it.
struct ExpenditureSelection {
    std::optional<int> accountId;  // none: every account
    QString accountName;
    int month = 0;                 // 1 to 12; 0: the whole year
};

// A report whose rows have been read: its name (job, file and window titles), its drawing and,
// for a report made of rows, the same rows as a spreadsheet file.
// A selection that matches nobody says so in nothingToPrint instead of giving a blank page.
struct PreparedReport {
    QString name;
    ReportOutput::Drawing draw;
    QString nothingToPrint = {};
    ReportOutput::Table table = {};
};

// The parish's reports of the print dialog. Each reads everything it draws when called, for the
// current parish and accounting year, and throws the program's usual errors (a refused amount,
// a database refusal) before anything is drawn.
namespace ParishReports {

PreparedReport donationsSummary(Session &session);
PreparedReport statementLetters(Session &session, const LetterSelection &selection);
// The same, telling going how far the donors' read has come; nothing when going stops it.
std::optional<PreparedReport> statementLetters(Session &session, const LetterSelection &selection,
                                               const ReadProgress &going);
PreparedReport fundSummary(Session &session);
PreparedReport fundDetail(Session &session);
PreparedReport accountSummary(Session &session);
PreparedReport accountExpenditure(Session &session, const ExpenditureSelection &selection);
// Every parish the login sees, side by side, for the accounting year: the diocese's view.
PreparedReport dioceseSummary(Session &session);

// The months as the "Accounts" page lists them and the expenditure report names them.
QStringList months();

} // namespace ParishReports
