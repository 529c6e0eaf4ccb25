#pragma once
#include "data/FundReportStore.h"

#include <QDate>
#include <QList>
#include <QString>

class ReportCanvas;

// The year's income by fund: the "Fund Summary Report" (each fund's total under its account)
// and the "Fund Detail Report" (each fund's days with their totals, then the fund's total).
void drawFundSummary(ReportCanvas &canvas, const QList<FundTotalRow> &rows, const QString &parishName, int year,
                     const QDate &printedOn);
void drawFundDetail(ReportCanvas &canvas, const QList<FundDayRow> &rows, const QString &parishName, int year,
                    const QDate &printedOn);
