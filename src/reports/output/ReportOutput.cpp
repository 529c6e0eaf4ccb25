#include "reports/output/ReportOutput.h"
#include "reports/output/OutputChooser.h"
#include "reports/output/OutputOptionsDlg.h"
#include "reports/output/ReportPreviewDlg.h"
#include "reports/output/ReportStatusDlg.h"

#include "reports/engine/PdfReport.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "data/FileError.h"
#include "data/TBDataMod.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>

namespace {


class DialogChooser : public OutputChooser {
public:
    DialogChooser(FileDialogs &files, QWidget *parent, bool csvOffered)
        : m_files(files), m_parent(parent), m_csvOffered(csvOffered)
    {
    }
    std::optional<OutputChoice> choose(const QString &reportName, QPrinter &printer) override
    {
        OutputOptionsDlg dialog(printer, m_files, reportName, m_csvOffered, m_parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.choice();
    }

private:
    FileDialogs &m_files;
    QWidget *m_parent;
    bool m_csvOffered;
};

void preparePrinter(QPrinter &printer, const QString &reportName)
{
    printer.setDocName(reportName);
    printer.setCreator(QStringLiteral("Tithebook"));
    // Positions are measured from the paper's corner.
    printer.setFullPage(true);
    // The printer's own paper when there is one, A4 otherwise (never the locale's guess).
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
    const QPageSize paper = info.isNull() ? QPageSize() : info.defaultPageSize();
    printer.setPageSize(paper.isValid() ? paper : QPageSize(QPageSize::A4));
}

PageRange rangeOf(const QPrinter &printer)
{
    if (printer.printRange() != QPrinter::PageRange)
        return {};
    return {printer.fromPage(), printer.toPage()};
}

std::function<void(int)> statusOf(ReportStatusDlg &status, QString (*text)(int page))
{
    return [&status, text](int page) { status.showStatus(text(page)); };
}

} // namespace

ReportOutput::ReportOutput(Session &session, QWidget *parent) : m_session(session), m_parent(parent) {}

bool ReportOutput::run(const QString &reportName, const Drawing &draw, const Table &table)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, reportName);
    DialogChooser dialog(m_session.files, m_parent, bool(table));
    OutputChooser &chooser = m_chooser ? *m_chooser : dialog;
    const std::optional<OutputChoice> choice = chooser.choose(reportName, printer);
    if (!choice)
        return false;
    printer.setFullPage(true);
    return reported([&] {
        switch (choice->destination) {
        case OutputChoice::Destination::File:
            writePdf(choice->fileName, reportName, printer, choice->pages, draw);
            break;
        case OutputChoice::Destination::Csv:
            if (!table)
                throw ReportError(ReportOutput::tr("This report cannot be saved as a CSV file."));
            CsvFile::save(choice->fileName, table(), m_session.data.permissionsFrom());
            break;
        case OutputChoice::Destination::Preview:
            preview(printer, choice->pages, reportName, draw);
            break;
        case OutputChoice::Destination::Printer:
            printer.setCopyCount(choice->copies);
            printer.setCollateCopies(choice->collate);
            drawOn(printer, choice->pages, draw);
            break;
        }
    });
}

bool ReportOutput::reported(const std::function<void()> &output)
{
    try {
        output();
        return true;
    } catch (const ReportError &e) {
        m_session.messages.show(ReportOutput::tr("Report"), QString::fromUtf8(e.what()));
    } catch (const FileError &e) {
        m_session.messages.show(ReportOutput::tr("Report"), QString::fromUtf8(e.what()));
    } catch (const ReportCancelled &) {
        // Stopped by the user: nothing went out, and there is nothing to tell.
    }
    return false;
}

void ReportOutput::writePdf(const QString &fileName, const QString &reportName, const QPrinter &printer,
                            PageRange pages, const Drawing &draw)
{
    ReportStatusDlg status(m_parent);
    PdfReport::write(fileName,
                     {reportName, printer.pageLayout().pageSize(), printer.pageLayout().orientation(), pages,
                      statusOf(status, &ReportStatusDlg::generatingPage), m_session.data.permissionsFrom()},
                     draw);
}

void ReportOutput::drawOn(QPrinter &printer, PageRange pages, const Drawing &draw)
{
    ReportStatusDlg status(m_parent);
    ReportCanvas canvas(printer, pages);
    canvas.setRecording(false);
    canvas.setPageStarted(statusOf(status, &ReportStatusDlg::printingPage));
    try {
        draw(canvas);
    } catch (const ReportCancelled &) {
        // The pages made so far go nowhere: the job is aborted where the printer allows it, and
        // a printer that writes a file leaves none.
        printer.abort();
        canvas.finish();
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        throw;
    }
    canvas.setPageStarted({});
    canvas.finish();
}

void ReportOutput::preview(QPrinter &printer, PageRange pages, const QString &reportName, const Drawing &draw)
{
    ReportPreviewDlg::Outputs outputs;
    // Printing and saving from the preview draw the report again; a failure is told and the
    // preview stays open.
    outputs.print = [&](QPrinter &target) {
        reported([&] { drawOn(target, rangeOf(target), draw); });
    };
    outputs.saveAsPdf = [&] {
        const QString fileName = m_session.files.saveFile(OutputOptionsDlg::fileRequest(reportName, false));
        if (!fileName.isEmpty())
            reported([&] { writePdf(fileName, reportName, printer, {}, draw); });
    };
    ReportPreviewDlg dialog(printer, pages, draw, m_session.messages, outputs, m_parent);
    dialog.exec();
}
