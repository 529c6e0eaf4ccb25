#pragma once
#include "data/StatementStore.h"

#include <QDate>
#include <QString>

class ReportCanvas;

// The "Statement of Donations Made": one statement per year of the rows, each from the top of a
// new page, for the parishioner's tax records.
namespace StatementReport {

inline const QString FooterText = QStringLiteral("Registered Charity: CHY0418 --- Tax Ref: 083215B");

// "First Last", and " & Second Secondlast" when either secondary name is there.
QString addresseeName(const ParishionerRow &parishioner);

// printedOn is the date the statements carry.
void printStatements(ReportCanvas &canvas, const StatementRows &rows, const QString &parishName,
                     const QDate &printedOn);

} // namespace StatementReport
