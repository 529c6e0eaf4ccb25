#pragma once
#include "data/DonationStore.h"

#include <QDate>
#include <QList>

class ReportCanvas;

// The check sheet of one day's envelopes of one fund, three envelopes to a line in the order of
// entry, to be checked against the envelopes themselves; it ends with their count and total, and
// every page carries "Page n of m".
void drawCheckSheet(ReportCanvas &canvas, const QList<EnvelopeRow> &rows, const QDate &printedOn);
