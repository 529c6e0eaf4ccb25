#include "reports/output/OutputOptionsDlg.h"
#include "ui_OutputOptionsDlg.h"

#include "core/FileDialogs.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

OutputOptionsDlg::OutputOptionsDlg(QPrinter &printer, FileDialogs &files, const QString &reportName, bool csvOffered,
                                   QWidget *parent)
    : QDialog(parent),
      ui(new Ui::OutputOptionsDlg),
      m_printer(printer),
      m_files(files),
      m_reportName(reportName),
      m_printerInstalled(!QPrinterInfo::availablePrinterNames().isEmpty())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->PrinterRBtn->setEnabled(m_printerInstalled);
    ui->CsvRBtn->setVisible(csvOffered);
    showPrinter();

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &OutputOptionsDlg::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->SetupBtn, &QPushButton::clicked, this, &OutputOptionsDlg::SetupBtnClick);
    connect(ui->FromSpin, &QSpinBox::valueChanged, this, &OutputOptionsDlg::FromSpinChange);
    connect(ui->ToSpin, &QSpinBox::valueChanged, this, &OutputOptionsDlg::ToSpinChange);
    for (QRadioButton *b : {ui->PrinterRBtn, ui->PreviewRBtn, ui->FileRBtn, ui->CsvRBtn, ui->AllPagesRBtn,
                            ui->SomePagesRBtn})
        connect(b, &QRadioButton::toggled, this, &OutputOptionsDlg::updateEnabled);
    updateEnabled();
    ui->PreviewRBtn->setFocus();
}

OutputOptionsDlg::~OutputOptionsDlg() = default;

OutputChoice OutputOptionsDlg::choice() const
{
    OutputChoice c;
    if (ui->PrinterRBtn->isChecked())
        c.destination = OutputChoice::Destination::Printer;
    else if (ui->FileRBtn->isChecked())
        c.destination = OutputChoice::Destination::File;
    else if (ui->CsvRBtn->isChecked())
        c.destination = OutputChoice::Destination::Csv;
    c.fileName = m_fileName;
    c.copies = ui->CopiesSpin->value();
    c.collate = ui->CollateChk->isChecked();
    if (ui->SomePagesRBtn->isChecked())
        c.pages = {ui->FromSpin->value(), ui->ToSpin->value()};
    return c;
}

void OutputOptionsDlg::accept()
{
    const bool csv = ui->CsvRBtn->isChecked();
    if (ui->FileRBtn->isChecked() || csv) {
        m_fileName = m_files.saveFile(fileRequest(m_reportName, csv));
        if (m_fileName.isEmpty())
            return;  // back to the options
    }
    QDialog::accept();
}

FileDialogs::Request OutputOptionsDlg::fileRequest(const QString &reportName, bool csv)
{
    FileDialogs::Request request;
    request.title = tr("Save Report As");
    request.initialName = reportName + (csv ? ".csv" : ".pdf");
    request.filter = csv ? tr("CSV files (*.csv)") : tr("PDF files (*.pdf)");
    request.defaultSuffix = csv ? "csv" : "pdf";
    return request;
}

void OutputOptionsDlg::SetupBtnClick()
{
    QPrintDialog dialog(&m_printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setWindowTitle(tr("Printer Setup"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    ui->CopiesSpin->setValue(m_printer.copyCount());
    ui->CollateChk->setChecked(m_printer.collateCopies());
    showPrinter();
}

void OutputOptionsDlg::FromSpinChange(int from)
{
    if (ui->ToSpin->value() < from)
        ui->ToSpin->setValue(from);
}

void OutputOptionsDlg::ToSpinChange(int to)
{
    if (ui->FromSpin->value() > to)
        ui->FromSpin->setValue(to);
}

void OutputOptionsDlg::updateEnabled()
{
    const bool printer = ui->PrinterRBtn->isChecked();
    const bool csv = ui->CsvRBtn->isChecked();
    ui->SetupBtn->setEnabled(m_printerInstalled);
    ui->CopiesGrp->setEnabled(printer);
    // A spreadsheet file holds every line; it has no pages to choose from.
    ui->PagesGrp->setEnabled(!csv);
    ui->FromSpin->setEnabled(ui->SomePagesRBtn->isChecked());
    ui->ToSpin->setEnabled(ui->SomePagesRBtn->isChecked());
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(ui->FileRBtn->isChecked() || csv ? tr("&Save...")
                                                                                          : tr("OK"));
}

void OutputOptionsDlg::showPrinter()
{
    ui->PrinterNameLbl->setText(m_printerInstalled ? m_printer.printerName() : tr("No printer is installed."));
}
