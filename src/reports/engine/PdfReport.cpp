#include "reports/engine/PdfReport.h"
#include "data/FileAccess.h"
#include "data/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

namespace PdfReport {

namespace {
ReportError failure(const QString &path, const QString &reason)
{
    return ReportError(QCoreApplication::translate("PdfReport", "The report could not be written to the file\n%1\n\n%2")
                           .arg(QDir::toNativeSeparators(path), reason));
}
} // namespace

int write(const QString &path, const Options &options, const std::function<void(ReportCanvas &)> &draw)
{
    QSaveFile file(path);
    if (!(options.database.isEmpty() ? file.open(QIODevice::WriteOnly) : FileAccess::openPrivately(file)))
        throw failure(path, file.errorString());
    if (!options.database.isEmpty()) {
        try {
            FileAccess::likeDatabase(file, options.database);
        } catch (const FileError &e) {
            throw failure(path, QString::fromUtf8(e.what()));
        }
    }
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setTitle(options.title);
        writer.setCreator(QStringLiteral("Tithebook"));
        writer.setPageLayout(QPageLayout(options.pageSize, options.orientation, QMarginsF(0, 0, 0, 0)));
        ReportCanvas canvas(writer, options.range);
        canvas.setRecording(options.recordTexts);
        canvas.setPageStarted(options.pageStarted);
        draw(canvas);
        canvas.finish();
        pages = canvas.pagesDrawn();
    }
    if (!file.commit())
        throw failure(path, file.errorString());
    return pages;
}

} // namespace PdfReport
