#pragma once
#include "data/FundReportStore.h"

#include <QDate>
#include <QList>
#include <QString>

class ReportCanvas;
struct ParishDetails;

// The year's income by fund: the "Fund Summary Report" (each fund's total under its account,
// and the total of every fund) and the "Fund Detail Report" (each fund's days with their totals, then the fund's total); the
// footer names the parish's diocese.
void drawFundSummary(ReportCanvas &canvas, const QList<FundTotalRow> &rows, const QString &parishName, int year,
                     const ParishDetails &details, const QDate &printedOn);
void drawFundDetail(ReportCanvas &canvas, const QList<FundDayRow> &rows, const QString &parishName, int year,
                    const ParishDetails &details, const QDate &printedOn);
