#include "reports/ParishReports.h"

// Placeholder bodies: each report is filled in on this branch.
namespace ParishReports {

PreparedReport donationsSummary(Session &) { return {"Parishioners Donations Summary Report", [](ReportCanvas &) {}}; }
PreparedReport statementLetters(Session &, const LetterSelection &) { return {"Statement of Donations Made", [](ReportCanvas &) {}}; }
PreparedReport fundSummary(Session &) { return {"Fund Summary", [](ReportCanvas &) {}}; }
PreparedReport fundDetail(Session &) { return {"Fund Detail", [](ReportCanvas &) {}}; }

} // namespace ParishReports
