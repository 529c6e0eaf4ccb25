#pragma once
#include "reports/output/OutputChooser.h"

#include "core/FileDialogs.h"

#include <QDialog>
#include <memory>

namespace Ui { class OutputOptionsDlg; }
class QPrinter;

// The "Output Options" dialog: printer, preview, PDF file or, for a report made of rows, CSV file;
// printer set-up; copies; page range. It starts from the same defaults every time (the preview,
// one copy, all pages).
class OutputOptionsDlg : public QDialog {
    Q_OBJECT
public:
    OutputOptionsDlg(QPrinter &printer, FileDialogs &files, const QString &reportName, bool csvOffered,
                     QWidget *parent = nullptr);
    ~OutputOptionsDlg() override;

    // What the user chose; meaningful once the dialog was accepted.
    OutputChoice choice() const;
    // How the file of a report is asked for: a PDF file, or a CSV file.
    static FileDialogs::Request fileRequest(const QString &reportName, bool csv);

public slots:
    void accept() override;

private:
    void SetupBtnClick();
    void FromSpinChange(int from);
    void ToSpinChange(int to);
    void updateEnabled();
    void showPrinter();

    std::unique_ptr<Ui::OutputOptionsDlg> ui;
    QPrinter &m_printer;
    FileDialogs &m_files;
    QString m_reportName;
    QString m_fileName;
    bool m_printerInstalled;
};
