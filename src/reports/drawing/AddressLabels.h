#pragma once
#include "data/ParishionerStore.h"

#include <QList>

class ReportCanvas;

// A sheet of address labels, in whole millimetres: where the first label's text starts, the
// pitch of the labels down and across, and how many there are each way.
struct LabelSheet {
    int LblTopMargin = 25;
    int LblLeftMargin = 15;
    int LblHeight = 38;
    int LblWidth = 107;
    int LblRows = 7;
    int LblCols = 2;
};

// One label per row, filling each sheet left to right and then top to bottom: the names, the
// address lines that are not empty, and the envelope number with, when asked, the region's name.
void printAddressLabels(ReportCanvas &canvas, const QList<LabelRow> &rows, const LabelSheet &sheet, bool showRegion);
