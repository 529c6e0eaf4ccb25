#pragma once
#include "data/DioceseStore.h"

#include <QDate>
#include <QList>

class ReportCanvas;

// The "Diocese Summary": every parish's donations of an accounting year side by side, with the
// diocese's total, then each parish's funds with their totals.
void drawDioceseSummary(ReportCanvas &canvas, const QList<ParishYearRow> &parishes, const QList<ParishFundRow> &funds,
                        const QString &diocese, int year, const QDate &printedOn);
