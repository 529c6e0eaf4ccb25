#pragma once
#include "data/AccountReportStore.h"

#include <QDate>
#include <QList>
#include <QString>

class ReportCanvas;
struct ParishDetails;

// What the expenditure report covers: one account (its name) or every account (empty), and the
// period as the heading names it ("2026", "March 2026").
struct ExpenditureScope {
    QString accountName;
    QString period;
};

// The year's money by account, with the fund reports' page, heading and footer: the "Account
// Summary Report" (each account's credits, debits and balance, the donations to its funds on a
// line of their own, and the totals of each) and the "Account Expenditure Report" (the debits by
// category, each category's total, and the total).
void drawAccountSummary(ReportCanvas &canvas, const QList<AccountTotalRow> &rows, const QString &parishName, int year,
                        const ParishDetails &details, const QDate &printedOn);
void drawAccountExpenditure(ReportCanvas &canvas, const QList<ExpenditureRow> &rows, const ExpenditureScope &scope,
                            const QString &parishName, const ParishDetails &details, const QDate &printedOn);
