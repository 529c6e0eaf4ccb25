#include "app/TBServerDlg.h"
#include "ui_TBServerDlg.h"

#include <QPushButton>

TTBServerDlg::TTBServerDlg(const std::optional<ServerAddress> &current, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TTBServerDlg>())
{
    ui->setupUi(this);
    if (current) {
        ui->ServerRBtn->setChecked(true);
        ui->HostEdit->setText(current->host);
        ui->PortSpin->setValue(current->port);
        ui->DatabaseEdit->setText(current->database);
        ui->UserEdit->setText(current->user);
    }
    connect(ui->FileRBtn, &QRadioButton::toggled, this, &TTBServerDlg::EngineChange);
    for (QLineEdit *box : {ui->HostEdit, ui->DatabaseEdit})
        connect(box, &QLineEdit::textChanged, this, &TTBServerDlg::EngineChange);
    connect(ui->ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    EngineChange();
}

TTBServerDlg::~TTBServerDlg() = default;

void TTBServerDlg::EngineChange()
{
    const bool server = ui->ServerRBtn->isChecked();
    ui->ServerGroup->setEnabled(server);
    // A server is reached by its host and database; without them there is nothing to try.
    ui->ButtonBox->button(QDialogButtonBox::Ok)->setEnabled(!server || choice()->isComplete());
}

std::optional<ServerAddress> TTBServerDlg::choice() const
{
    if (!ui->ServerRBtn->isChecked())
        return std::nullopt;
    return ServerAddress{ui->HostEdit->text().trimmed(), ui->PortSpin->value(), ui->DatabaseEdit->text().trimmed(),
                         ui->UserEdit->text().trimmed()};
}

QString TTBServerDlg::password() const { return ui->ServerRBtn->isChecked() ? ui->PasswordEdit->text() : QString(); }

void TTBServerDlg::askPassword()
{
    for (QWidget *w : {static_cast<QWidget *>(ui->FileRBtn), static_cast<QWidget *>(ui->ServerRBtn),
                       static_cast<QWidget *>(ui->HostEdit), static_cast<QWidget *>(ui->PortSpin),
                       static_cast<QWidget *>(ui->DatabaseEdit), static_cast<QWidget *>(ui->UserEdit)})
        w->setEnabled(false);
    ui->PasswordEdit->setFocus();
}
