#pragma once
#include "reports/engine/ReportCanvas.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>

// Writes a report into a PDF file with its fonts embedded, each page as soon as it is laid out
// (a numbered page once its numbering's count is known). The pages go to a temporary file
// beside the chosen one, which takes the chosen name only once it is complete: a folder that is
// missing or read-only, or a full disk, leaves nothing under that name (nor any stray file).
namespace PdfReport {

struct Options {
    QString title;                        // the document's title
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    PageRange range;
    std::function<void(int page)> pageStarted;
    QString database;                     // the database file drawn from: the PDF takes its permissions
    bool recordTexts = false;                   // keep what was drawn, for the canvas's drawn()
};

// Returns the pages drawn; a ReportError names the file and the reason it could not be written.
// Without a database file named, the file gets the permissions of any new file.
int write(const QString &path, const Options &options, const std::function<void(ReportCanvas &)> &draw);

} // namespace PdfReport
