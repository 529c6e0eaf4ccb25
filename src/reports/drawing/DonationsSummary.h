#pragma once
#include "data/DonorStore.h"

#include <QDate>
#include <QList>
#include <QString>

class ReportCanvas;

// The "Parishioners Donations Summary Report": one line per donor of the year with name,
// envelope number, address and the year's total; the footer on every page.
void drawDonationsSummary(ReportCanvas &canvas, const QList<DonorRow> &donors, const QString &parishName, int year,
                          const QDate &printedOn);
