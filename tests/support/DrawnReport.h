#pragma once
#include "reports/engine/ReportCanvas.h"

#include <QList>
#include <QStringList>
#include <functional>

// Lookups over recorded texts, a whole report's or one page's.
QList<DrawnText> onPage(const QList<DrawnText> &texts, int page);
QStringList strings(const QList<DrawnText> &texts);
// The first text equal to the given one, on that page or, for page 0, on any; null when there is none.
const DrawnText *find(const QList<DrawnText> &texts, const QString &text, int page = 0);

// A report drawn on A4 pages of a PDF in memory, and what the canvas recorded of it.
struct DrawnReport {
    explicit DrawnReport(const std::function<void(ReportCanvas &)> &report);

    QList<DrawnText> texts;
    double lineHeight = 0;  // in the units the report last set
    int pages = 0;          // pages that carry drawing
    int lastPage = 0;       // the canvas's page when the report was done

    QList<DrawnText> page(int number) const { return onPage(texts, number); }
    // The strings of one page or, for 0, of all.
    QStringList strings(int pageNumber = 0) const;
    const DrawnText *find(const QString &text, int pageNumber = 0) const { return ::find(texts, text, pageNumber); }
};
