#pragma once
#include "exchange/logic/CsvFile.h"
#include "reports/engine/ReportCanvas.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class OutputChooser;
class QPrinter;
class QWidget;
struct Session;

// Runs one report: the "Output Options" dialog, then the drawing with its "Report Status" window,
// then the printer, the "Report Preview" window (from which the pages can be printed), a PDF
// file, or, for a report made of rows, a CSV file of those rows. A printing screen calls it from its button's handler:
//
//     void TTBSomeScreen::PrintBtnClick()
//     {
//         guard([&] {
//             const auto rows = SomeStore(session.data).rowsFor(...);   // read everything first
//             ReportOutput output(session, this);
//             if (m_chooser)                 // tests put a scripted chooser in
//                 output.setChooser(m_chooser);
//             output.run("Check sheet", [&](ReportCanvas &canvas) { drawCheckSheet(canvas, rows); });
//         });
//     }
//
// The drawing function draws the whole report each time it is called: once for the printer or
// the file, once for the preview (and again when the user prints or saves from there, or lays it
// out on other paper). It asks the database nothing itself: a report too large to read first is
// given a store's reader that reads its rows a few at a time, on this thread, as the drawing asks. Nothing is remembered between runs; Cancel in the dialog
// draws nothing and writes no file. A file that cannot be written is reported through Messages and
// leaves nothing under its name.
class ReportOutput {
    Q_DECLARE_TR_FUNCTIONS(ReportOutput)

public:
    using Drawing = std::function<void(ReportCanvas &)>;
    // The report's lines as a spreadsheet file, made from the rows the drawing is given.
    using Table = std::function<CsvFile::Table()>;

    explicit ReportOutput(Session &session, QWidget *parent = nullptr);

    // In place of the dialog (tests); nullptr brings the dialog back.
    void setChooser(OutputChooser *chooser) { m_chooser = chooser; }

    // reportName titles the print job, the PDF file and the file suggested for saving.
    // True when the report went out; false when the user cancelled or the output failed (the
    // failure has been shown). With a table the dialog offers "CSV file" too.
    bool run(const QString &reportName, const Drawing &draw, const Table &table = {});

private:
    // Runs one output; a file or report error is shown, a cancel is not. False when it did not go out.
    bool reported(const std::function<void()> &output);
    void writePdf(const QString &fileName, const QString &reportName, const QPrinter &printer, PageRange pages,
                  const Drawing &draw);
    void drawOn(QPrinter &printer, PageRange pages, const Drawing &draw);
    void preview(QPrinter &printer, PageRange pages, const QString &reportName, const Drawing &draw);

    Session &m_session;
    QWidget *m_parent;
    OutputChooser *m_chooser = nullptr;
};
