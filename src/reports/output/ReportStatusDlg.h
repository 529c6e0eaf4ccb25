#pragma once
#include <QDialog>
#include <exception>
#include <memory>

namespace Ui { class ReportStatusDlg; }

// The user stopped the report from its "Report Status" window.
class ReportCancelled : public std::exception {
public:
    const char *what() const noexcept override { return "The report was cancelled."; }
};

// The "Report Status" window shown while a report's pages are made, with a Cancel button (and
// Escape) that stops the drawing at the next page.
class ReportStatusDlg : public QDialog {
    Q_OBJECT
public:
    explicit ReportStatusDlg(QWidget *parent = nullptr);
    ~ReportStatusDlg() override;

    // Shows the text at once: the drawing runs on this thread, and the window takes its turn of
    // the event loop here, the rest of the program kept out meanwhile. Throws ReportCancelled
    // once after Cancel was pressed.
    void showStatus(const QString &text);
    QString status() const;

    // The engine's texts for the page being made: for a file or a preview, and for a printer.
    static QString generatingPage(int page);
    static QString printingPage(int page);

    // Escape and Cancel stop the report; the window goes when the drawing has stopped.
    void reject() override;

private:
    std::unique_ptr<Ui::ReportStatusDlg> ui;
    bool m_cancelled = false;
    bool m_told = false;
};
