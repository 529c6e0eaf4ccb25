#pragma once
#include "reports/engine/PageStore.h"
#include "reports/engine/ReportCanvas.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui { class ReportPreviewDlg; }
class Messages;
class QPrinter;

// The "Report Preview" window. It opens at once and lays the report out while it is open, taking
// turns with the event loop every few hundredths of a second: the first page shows as soon as it
// is laid out, the progress line says how far the layout is ("Generating page N", about how many in all) and
// its Cancel stops it and closes the preview. The pages are kept packed and drawn only while they
// are in sight. Printing and saving as PDF draw the report again on their own output.
class ReportPreviewDlg : public QDialog {
    Q_OBJECT
    // What a benchmark watches: pages drawn on the screen, and whether every page is laid out.
    Q_PROPERTY(int pagesShown READ pagesShown)
    Q_PROPERTY(bool laidOut READ laidOut)

public:
    using Drawing = std::function<void(ReportCanvas &)>;
    // The outputs offered from the preview: printing on the printer as the print dialog left it,
    // and saving as a PDF file.
    struct Outputs {
        std::function<void(QPrinter &)> print;
        std::function<void()> saveAsPdf;
    };

    ReportPreviewDlg(QPrinter &printer, PageRange pages, Drawing draw, Messages &messages, Outputs outputs,
                     QWidget *parent = nullptr);
    ~ReportPreviewDlg() override;

    int pageCount() const { return m_pages.count(); }
    bool laidOut() const { return m_laidOut; }
    int pagesShown() const;
    // Prints every page, as the print dialog's OK does.
    void print();

public slots:
    // Closing stops a layout still going on.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Lays the whole report out anew on the printer's paper.
    void layOut();
    // Shows how far the layout is and lets the events through; throws ReportCancelled once the
    // window was closed or the layout cancelled.
    void takeTurn();
    void showProgress();
    void updateControls();
    void showCurrentPage(int index);
    void showZoom(double zoom);
    void ZoomComboChange();
    void PageSpinChange(int page);
    void setColumns(int columns);
    void setOrientation(bool landscape);
    void PageSetupBtnClick();
    void PrintBtnClick();

    std::unique_ptr<Ui::ReportPreviewDlg> ui;
    QPrinter &m_printer;
    PageRange m_range;
    Drawing m_draw;
    Messages &m_messages;
    Outputs m_outputs;
    PageStore m_pages;
    bool m_started = false;
    bool m_layingOut = false;
    bool m_laidOut = false;
    bool m_stop = false;
    int m_layoutPage = 0;
    qint64 m_rowsDone = 0;
    qint64 m_rowsTotal = 0;
};
