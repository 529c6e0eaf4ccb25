#include "reference/TBEditTextDlg.h"
#include "ui_TBEditTextDlg.h"

TTBEditTextDlg::TTBEditTextDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TTBEditTextDlg>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

TTBEditTextDlg::~TTBEditTextDlg() = default;

void TTBEditTextDlg::setText(const QString &text, int maxLength)
{
    ui->EditText->setMaxLength(maxLength);
    ui->EditText->setText(text);
    ui->EditText->selectAll();
}

QString TTBEditTextDlg::text() const { return ui->EditText->text(); }
