#pragma once
#include <QDialog>
#include <memory>

namespace Ui {
class TTBEditTextDlg;
}

// A small modal dialog in which the user types a new name for a fund or an account.
// "&Finished" (Enter) accepts, "&Cancel" (Escape, the close box) rejects; it checks nothing.
class TTBEditTextDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTBEditTextDlg(QWidget *parent = nullptr);
    ~TTBEditTextDlg() override;

    // The name being edited; maxLength is the width of the column the name is stored in.
    void setText(const QString &text, int maxLength);
    QString text() const;

private:
    std::unique_ptr<Ui::TTBEditTextDlg> ui;
};
