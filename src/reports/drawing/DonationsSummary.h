#pragma once
#include "data/DonorStore.h"

#include <QDate>
#include <QList>
#include <QString>

class ReportCanvas;
struct ParishDetails;

// The "Parishioners Donations Summary Report": one line per donor of the year with name,
// envelope number, address (over two lines when it is long) and the year's total, then the total
// of every donor; the footer, naming the diocese, on every page.
void drawDonationsSummary(ReportCanvas &canvas, const QList<DonorRow> &donors, const QString &parishName, int year,
                          const ParishDetails &details, const QDate &printedOn);
