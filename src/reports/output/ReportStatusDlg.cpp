#include "reports/output/ReportStatusDlg.h"
#include "ui_ReportStatusDlg.h"

#include <QCoreApplication>
#include <QPushButton>

ReportStatusDlg::ReportStatusDlg(QWidget *parent) : QDialog(parent), ui(new Ui::ReportStatusDlg)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowModality(Qt::ApplicationModal);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &ReportStatusDlg::reject);
}

ReportStatusDlg::~ReportStatusDlg() = default;

void ReportStatusDlg::showStatus(const QString &text)
{
    ui->StatusLabel->setText(text);
    if (!isVisible())
        show();
    QCoreApplication::processEvents();
    // Once only: the canvas still closes its page as the report unwinds.
    if (m_cancelled && !m_told) {
        m_told = true;
        throw ReportCancelled();
    }
}

void ReportStatusDlg::reject()
{
    m_cancelled = true;
    ui->CancelBtn->setEnabled(false);
}

QString ReportStatusDlg::status() const { return ui->StatusLabel->text(); }

QString ReportStatusDlg::generatingPage(int page) { return tr("Generating page %p").replace("%p", QString::number(page)); }

QString ReportStatusDlg::printingPage(int page) { return tr("Printing page %p").replace("%p", QString::number(page)); }
