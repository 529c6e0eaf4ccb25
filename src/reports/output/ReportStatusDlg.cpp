#include "reports/output/ReportStatusDlg.h"
#include "ui_ReportStatusDlg.h"

#include <QCoreApplication>

ReportStatusDlg::ReportStatusDlg(QWidget *parent) : QDialog(parent), ui(new Ui::ReportStatusDlg)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

ReportStatusDlg::~ReportStatusDlg() = default;

void ReportStatusDlg::showStatus(const QString &text)
{
    ui->StatusLabel->setText(text);
    if (!isVisible())
        show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString ReportStatusDlg::status() const { return ui->StatusLabel->text(); }
