#include "reports/output/ReportPreviewDlg.h"
#include "reports/output/ReportStatusDlg.h"
#include "ui_ReportPreviewDlg.h"

#include "ui/Guarded.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

namespace {
// The longest the layout keeps the events waiting.
constexpr qint64 TurnMs = 25;
const QList<int> ZoomSteps = {25, 50, 75, 100, 125, 150, 200, 400};
} // namespace

ReportPreviewDlg::ReportPreviewDlg(QPrinter &printer, PageRange pages, Drawing draw, Messages &messages,
                                   Outputs outputs, QWidget *parent)
    : QDialog(parent),
      ui(new Ui::ReportPreviewDlg),
      m_printer(printer),
      m_range(pages),
      m_draw(std::move(draw)),
      m_messages(messages),
      m_outputs(std::move(outputs))
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        resize(std::min(1000, room.width()), room.height() * 9 / 10);
    }
    for (int percent : ZoomSteps)
        ui->ZoomCombo->addItem(tr("%1%").arg(percent));
    ui->PagesView->setFit(PageView::Fit::Width);

    connect(ui->FirstPageBtn, &QToolButton::clicked, this, [this] { ui->PagesView->setCurrentPage(0); });
    connect(ui->PrevPageBtn, &QToolButton::clicked, this,
            [this] { ui->PagesView->setCurrentPage(ui->PagesView->currentPage() - std::max(1, ui->PagesView->columns())); });
    connect(ui->NextPageBtn, &QToolButton::clicked, this,
            [this] { ui->PagesView->setCurrentPage(ui->PagesView->currentPage() + std::max(1, ui->PagesView->columns())); });
    connect(ui->LastPageBtn, &QToolButton::clicked, this, [this] { ui->PagesView->setCurrentPage(m_pages.count() - 1); });
    connect(ui->PageSpin, &QSpinBox::valueChanged, this, &ReportPreviewDlg::PageSpinChange);
    connect(ui->PagesView, &PageView::currentPageChanged, this, &ReportPreviewDlg::showCurrentPage);
    connect(ui->PagesView, &PageView::zoomChanged, this, &ReportPreviewDlg::showZoom);
    connect(ui->FitWidthBtn, &QToolButton::clicked, this, [this] { ui->PagesView->setFit(PageView::Fit::Width); });
    connect(ui->FitPageBtn, &QToolButton::clicked, this, [this] { ui->PagesView->setFit(PageView::Fit::Page); });
    connect(ui->ZoomInBtn, &QToolButton::clicked, ui->PagesView, &PageView::zoomIn);
    connect(ui->ZoomOutBtn, &QToolButton::clicked, ui->PagesView, &PageView::zoomOut);
    connect(ui->ZoomCombo, &QComboBox::activated, this, &ReportPreviewDlg::ZoomComboChange);
    connect(ui->ZoomCombo->lineEdit(), &QLineEdit::returnPressed, this, &ReportPreviewDlg::ZoomComboChange);
    connect(ui->SinglePageBtn, &QToolButton::clicked, this, [this] { setColumns(1); });
    connect(ui->FacingPagesBtn, &QToolButton::clicked, this, [this] { setColumns(2); });
    connect(ui->AllPagesBtn, &QToolButton::clicked, this, [this] { setColumns(0); });
    connect(ui->PortraitBtn, &QToolButton::clicked, this, [this] { setOrientation(false); });
    connect(ui->LandscapeBtn, &QToolButton::clicked, this, [this] { setOrientation(true); });
    connect(ui->PageSetupBtn, &QToolButton::clicked, this, &ReportPreviewDlg::PageSetupBtnClick);
    connect(ui->PrintBtn, &QToolButton::clicked, this, &ReportPreviewDlg::PrintBtnClick);
    connect(ui->SavePdfBtn, &QToolButton::clicked, this, [this] { ui::guarded(m_messages, m_outputs.saveAsPdf); });
    connect(ui->CloseBtn, &QPushButton::clicked, this, &ReportPreviewDlg::reject);
    connect(ui->ProgressCancelBtn, &QPushButton::clicked, this, &ReportPreviewDlg::reject);
    ui->PagesView->setFocus();
    updateControls();
}

ReportPreviewDlg::~ReportPreviewDlg() = default;

int ReportPreviewDlg::pagesShown() const { return ui->PagesView->pagesDrawn(); }

void ReportPreviewDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // From the window's own event loop, so that it is up before the first page is laid out.
    QTimer::singleShot(0, this, [this] {
        if (!ui::guarded(m_messages, [this] { layOut(); }))
            QDialog::reject();
    });
}

void ReportPreviewDlg::reject()
{
    m_stop = true;
    QDialog::reject();
}

void ReportPreviewDlg::layOut()
{
    m_pages.clear();
    const QRectF paper = m_printer.pageLayout().fullRect(QPageLayout::Inch);
    ui->PagesView->setPages(&m_pages, paper.size());
    m_layingOut = true;
    m_laidOut = false;
    m_layoutPage = 1;
    m_rowsDone = m_rowsTotal = 0;
    updateControls();
    showProgress();
    QElapsedTimer turn;
    turn.start();
    const auto turnWhenDue = [&] {
        if (m_stop)
            throw ReportCancelled();
        if (turn.elapsed() >= TurnMs) {
            takeTurn();
            turn.restart();
        }
    };
    try {
        ReportCanvas canvas(
            m_printer,
            [&](int page, QList<DrawnText> texts) {
                m_pages.append(page, texts);
                // The first page is shown the moment it is there.
                if (m_pages.count() == 1) {
                    takeTurn();
                    turn.restart();
                }
            },
            m_range);
        canvas.setRecording(false);
        canvas.setLive(true);
        // Between pages, and between the rows of a report that says how far it is.
        canvas.setProgressListener([&](qint64 done, qint64 total) {
            m_rowsDone = done;
            m_rowsTotal = total;
            turnWhenDue();
        });
        canvas.setPageStarted([&](int page) {
            m_layoutPage = page;
            turnWhenDue();
        });
        m_draw(canvas);
        canvas.finish();
    } catch (const ReportCancelled &) {
        m_layingOut = false;
        return;
    } catch (...) {
        m_layingOut = false;
        throw;
    }
    m_layingOut = false;
    m_laidOut = true;
    ui->PagesView->pagesChanged();
    updateControls();
    showProgress();
}

void ReportPreviewDlg::takeTurn()
{
    showProgress();
    ui->PagesView->pagesChanged();
    updateControls();
    QCoreApplication::processEvents();
    if (m_stop)
        throw ReportCancelled();
}

void ReportPreviewDlg::showProgress()
{
    const int count = m_pages.count();
    ui->ProgressBar->setVisible(m_layingOut);
    ui->ProgressCancelBtn->setVisible(m_layingOut);
    if (!m_layingOut) {
        ui->ProgressLabel->setText(count == 1 ? tr("1 page") : tr("%1 pages").arg(count));
        return;
    }
    if (m_rowsDone > 0 && m_rowsTotal > 0) {
        const qint64 about = std::max<qint64>(m_layoutPage, std::llround(double(m_layoutPage) * m_rowsTotal / m_rowsDone));
        ui->ProgressLabel->setText(ReportStatusDlg::generatingPage(m_layoutPage));
        ui->ProgressBar->setFormat(tr("about %1 pages").arg(about));
        ui->ProgressBar->setTextVisible(true);
        ui->ProgressBar->setRange(0, 1000);
        ui->ProgressBar->setValue(int(1000 * m_rowsDone / m_rowsTotal));
    } else {
        // A report that does not say how far it is: the bar moves to show the work goes on.
        ui->ProgressLabel->setText(ReportStatusDlg::generatingPage(m_layoutPage));
        ui->ProgressBar->setTextVisible(false);
        ui->ProgressBar->setRange(0, 0);
    }
}

void ReportPreviewDlg::updateControls()
{
    const int count = m_pages.count();
    const int current = ui->PagesView->currentPage();
    {
        const QSignalBlocker blocker(ui->PageSpin);
        ui->PageSpin->setMaximum(std::max(1, count));
        ui->PageSpin->setValue(current + 1);
    }
    ui->PageCountLabel->setText(m_layingOut ? tr("of %1 so far").arg(count) : tr("of %1").arg(count));
    ui->FirstPageBtn->setEnabled(current > 0);
    ui->PrevPageBtn->setEnabled(current > 0);
    ui->NextPageBtn->setEnabled(current + 1 < count);
    ui->LastPageBtn->setEnabled(current + 1 < count);
    ui->PageSpin->setEnabled(count > 0);
    // What lays the report out again, or draws it again elsewhere, waits for the layout.
    for (QWidget *w : {static_cast<QWidget *>(ui->PortraitBtn), static_cast<QWidget *>(ui->LandscapeBtn),
                       static_cast<QWidget *>(ui->PageSetupBtn), static_cast<QWidget *>(ui->PrintBtn),
                       static_cast<QWidget *>(ui->SavePdfBtn)})
        w->setEnabled(!m_layingOut);
    const bool landscape = m_printer.pageLayout().orientation() == QPageLayout::Landscape;
    ui->PortraitBtn->setChecked(!landscape);
    ui->LandscapeBtn->setChecked(landscape);
    const int columns = ui->PagesView->columns();
    ui->SinglePageBtn->setChecked(columns == 1);
    ui->FacingPagesBtn->setChecked(columns == 2);
    ui->AllPagesBtn->setChecked(columns == 0);
}

void ReportPreviewDlg::showCurrentPage(int) { updateControls(); }

void ReportPreviewDlg::showZoom(double zoom)
{
    ui->ZoomCombo->setEditText(tr("%1%").arg(std::lround(zoom * 100)));
    ui->FitWidthBtn->setChecked(ui->PagesView->fit() == PageView::Fit::Width);
    ui->FitPageBtn->setChecked(ui->PagesView->fit() == PageView::Fit::Page);
}

void ReportPreviewDlg::ZoomComboChange()
{
    QString text = ui->ZoomCombo->currentText();
    text.remove('%');
    bool ok = false;
    const double percent = text.trimmed().toDouble(&ok);
    if (ok && percent > 0) {
        ui->PagesView->setFit(PageView::Fit::None);
        ui->PagesView->setZoom(percent / 100);
    } else {
        showZoom(ui->PagesView->zoom());
    }
    ui->PagesView->setFocus();
}

void ReportPreviewDlg::PageSpinChange(int page) { ui->PagesView->setCurrentPage(page - 1); }

void ReportPreviewDlg::setColumns(int columns)
{
    ui->PagesView->setColumns(columns);
    updateControls();
}

void ReportPreviewDlg::setOrientation(bool landscape)
{
    const QPageLayout::Orientation wanted = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (m_printer.pageLayout().orientation() != wanted) {
        m_printer.setPageOrientation(wanted);
        ui::guarded(m_messages, [this] { layOut(); });
    }
    updateControls();
}

void ReportPreviewDlg::PageSetupBtnClick()
{
    QPageSetupDialog dialog(&m_printer, this);
    if (dialog.exec() == QDialog::Accepted)
        ui::guarded(m_messages, [this] { layOut(); });
    updateControls();
}

void ReportPreviewDlg::PrintBtnClick()
{
    QPrintDialog dialog(&m_printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() == QDialog::Accepted)
        print();
}

void ReportPreviewDlg::print() { ui::guarded(m_messages, [this] { m_outputs.print(m_printer); }); }
