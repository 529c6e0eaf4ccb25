#pragma once
#include "reports/engine/ReportCanvas.h"

#include <QList>

// Every text of a drawing put on the same pages again, one by one at its place: the engine's
// work for the same output without the report around it.
void replay(ReportCanvas &canvas, const QList<DrawnText> &texts);
