#include "reference/TBEditAccFm.h"
#include "reference/TBEditTextDlg.h"
#include "ui/HelpPanel.h"
#include "core/Messages.h"
#include "ui_TBEditAccFm.h"

#include <QDateTime>

namespace {
constexpr int NameWidth = 100;
}

TTBEditAccFm::TTBEditAccFm(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 530, QStringLiteral("TBEditAccFm")}, parent),
      ui(std::make_unique<Ui::TBEditAccFm>()), m_accounts(session.data)
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    // The help lines run together, so the panel wraps them at its own width.
    helpPanel()->setHelpParagraphs({
        {"To add a new account, click on " "the Add Account button, then " "insert details. If Account is "
         "locally administered, check the " "Parish Maintained box. Then " "click the Add This button."},
        {"To edit details of an account, " "select it from the dropdown " "box, then make changes."},
        {"To delete account details, " "select it from the dropdown " "box, then click delete this. Use "
         "with caution - this will delete all " "details associated with the " "account."},
    });

    connect(ui->AddBtn, &QPushButton::clicked, this, &TTBEditAccFm::AddBtnClick);
    connect(ui->AccountsCombo, &QComboBox::activated, this, &TTBEditAccFm::AccountsComboChange);
    connect(ui->EditAccNameBtn, &QPushButton::clicked, this, &TTBEditAccFm::EditAccNameBtnClick);
    connect(ui->DeleteBtn, &QPushButton::clicked, this, &TTBEditAccFm::DeleteBtnClick);
    connect(ui->DoneBtn, &QPushButton::clicked, this, &TTBEditAccFm::DoneBtnClick);

    showMode(false);
    showDetails({});
    guard([this] { FillAccountsCombo(); });
}

TTBEditAccFm::~TTBEditAccFm() = default;

void TTBEditAccFm::FillAccountsCombo()
{
    ui->AccountsCombo->clear();
    for (const AccountRow &a : m_accounts.activeOfParish(session.CurrentParishID))
        ui->AccountsCombo->addItem(a.accName, a.accountId);
    ui->AccountsCombo->setCurrentIndex(-1);
}

void TTBEditAccFm::showMode(bool adding)
{
    const bool wasAdding = m_adding;
    m_adding = adding;
    ui->NewAccNameEdit->setVisible(adding);
    ui->AccountsCombo->setVisible(!adding);
    ui->EditLabel->setVisible(!adding);
    ui->InsertLabel->setVisible(adding);
    ui->DoneBtn->setVisible(adding);
    ui->DeleteBtn->setVisible(!adding);
    // Adding leaves nothing chosen, so no rename then: the new account's name is in its own box.
    ui->EditAccNameBtn->setEnabled(m_chosen.has_value());
    const bool editable = adding || m_chosen;
    ui->DBMemo1->setEnabled(editable);
    ui->DBCheckBox1->setEnabled(editable);
    // Enter adds the new account in add mode and finishes otherwise; never a row button by chance.
    ui->DoneBtn->setDefault(adding);
    ui->FinBtn->setDefault(!adding);
    if (adding)
        ui->NewAccNameEdit->setFocus();
    else if (wasAdding)
        ui->AccountsCombo->setFocus();
}

void TTBEditAccFm::showDetails(const AccountRow &row)
{
    ui->DBMemo1->setPlainText(row.notes);
    ui->DBCheckBox1->setChecked(row.parishMaintained);
}

void TTBEditAccFm::standOnChosen()
{
    ui->AccountsCombo->setCurrentIndex(m_chosen ? ui->AccountsCombo->findData(m_chosen->accountId) : -1);
}

AccountRow TTBEditAccFm::rowFromScreen(AccountRow row) const
{
    row.notes = ui->DBMemo1->toPlainText();
    row.parishMaintained = ui->DBCheckBox1->isChecked();
    return row;
}

void TTBEditAccFm::EtAtAccTblBeforePost(AccountRow &row) const
{
    if (row.accountId == 0) {
        row.accName = ui->NewAccNameEdit->text();
        row.active = true;
    }
    row.parishId = session.CurrentParishID;
}

void TTBEditAccFm::post(AccountRow row)
{
    EtAtAccTblBeforePost(row);
    if (row.accountId == 0)
        m_accounts.insert(row);
    else
        m_accounts.update(row);
}

void TTBEditAccFm::storeChosen()
{
    if (m_chosen)
        post(rowFromScreen(*m_chosen));
}

void TTBEditAccFm::forgetChosen()
{
    m_chosen.reset();
    showDetails({});
}

void TTBEditAccFm::AccountsComboChange(int index)
{
    guard([&] {
        const int accountId = ui->AccountsCombo->itemData(index).toInt();
        // Until the account chosen before is stored, the list stays on it.
        standOnChosen();
        storeChosen();
        m_chosen = m_accounts.byId(accountId);
        showDetails(m_chosen.value_or(AccountRow{}));
        standOnChosen();
        showMode(false);
    });
}

void TTBEditAccFm::AddBtnClick()
{
    guard([&] {
        storeChosen();
        forgetChosen();
        showMode(true);
    });
}

void TTBEditAccFm::DoneBtnClick()
{
    guard([&] {
        AccountRow row = rowFromScreen({});
        row.active = true;
        post(row);
        showDetails({});
        showMode(false);
        FillAccountsCombo();
    });
}

void TTBEditAccFm::EditAccNameBtnClick()
{
    guard([&] {
        if (!m_chosen)
            return;
        TTBEditTextDlg dialog(this);
        dialog.setText(m_chosen->accName, NameWidth);
        if (dialog.exec() != QDialog::Accepted)
            return;
        m_chosen->accName = dialog.text();
        ui->AccountsCombo->setItemText(ui->AccountsCombo->currentIndex(), dialog.text());
    });
}

void TTBEditAccFm::DeleteBtnClick()
{
    guard([&] {
        if (!m_chosen)
            return;
        session.messages.show(m_chosen->accName,
                              "Deleting account: Funds linked to this account\nwill need to be linked to another.",
                              Messages::Buttons::Ok);
        AccountRow row = rowFromScreen(*m_chosen);
        row.active = false;
        row.inactivatedDate = QDateTime::currentDateTime();
        post(row);
        forgetChosen();
        FillAccountsCombo();
        showMode(false);
    });
}

void TTBEditAccFm::settlePending()
{
    // A new account is stored only by "Add this"; a chosen one only with a name.
    if (m_chosen && !m_chosen->accName.isEmpty())
        storeChosen();
}
