#pragma once
#include <QDialog>
#include <memory>

namespace Ui { class ReportStatusDlg; }

// The "Report Status" window shown while a report's pages are made.
class ReportStatusDlg : public QDialog {
    Q_OBJECT
public:
    explicit ReportStatusDlg(QWidget *parent = nullptr);
    ~ReportStatusDlg() override;

    // Shows the text at once: the drawing runs on this thread and gives the event loop no turn.
    void showStatus(const QString &text);
    QString status() const;

private:
    std::unique_ptr<Ui::ReportStatusDlg> ui;
};
