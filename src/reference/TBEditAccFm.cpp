#include "reference/TBEditAccFm.h"
#include "ui/HelpPanel.h"
#include "ui/ViewOnly.h"
#include "core/Messages.h"
#include "ui_TBEditAccFm.h"

namespace {
constexpr int NameWidth = 100;
}

TTBEditAccFm::TTBEditAccFm(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 530, QStringLiteral("TBEditAccFm")}, parent),
      ui(std::make_unique<Ui::TTBEditAccFm>()), m_accounts(session.data)
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    // The help lines run together, so the panel wraps them at its own width.
    helpPanel()->setHelpParagraphs("TTBEditAccFm", {
        {QT_TRANSLATE_NOOP("TTBEditAccFm", "To add a new account, click on " "the Add Account button, then " "insert details. If Account is "
         "locally administered, check the " "Parish Maintained box. Then " "click the Add This button.")},
        {QT_TRANSLATE_NOOP("TTBEditAccFm", "To edit details of an account, " "select it from the dropdown " "box, then make changes.")},
        {QT_TRANSLATE_NOOP("TTBEditAccFm", "To delete account details, " "select it from the dropdown " "box, then click delete this. Use "
         "with caution - this will delete all " "details associated with the " "account.")},
    });

    m_editor.emplace(
        m_accounts, Editor::Fields{&AccountRow::accountId, &AccountRow::accName, NameWidth},
        Editor::Controls{ui->AccountsCombo, ui->NewAccNameEdit, ui->EditAccNameBtn, ui->EditLabel, ui->InsertLabel,
                         ui->DoneBtn, ui->DeleteBtn, ui->FinBtn, {ui->DBMemo1, ui->DBCheckBox1},
                         /*renameHiddenWhileAdding=*/false},
        Editor::Screen{[this] { return m_accounts.activeOfParish(this->session.CurrentParishID); },
                       [this](const AccountRow &row) { showDetails(row); },
                       [this](AccountRow row) { return rowFromScreen(std::move(row)); },
                       [this](AccountRow &row) { EtAtAccTblBeforePost(row); }});

    connect(ui->AddBtn, &QPushButton::clicked, this, &TTBEditAccFm::AddBtnClick);
    connect(ui->AccountsCombo, &QComboBox::activated, this, &TTBEditAccFm::AccountsComboChange);
    connect(ui->EditAccNameBtn, &QPushButton::clicked, this, &TTBEditAccFm::EditAccNameBtnClick);
    connect(ui->DeleteBtn, &QPushButton::clicked, this, &TTBEditAccFm::DeleteBtnClick);
    connect(ui->DoneBtn, &QPushButton::clicked, this, &TTBEditAccFm::DoneBtnClick);

    guard([this] { m_editor->fillList(); });
    if (changesRefused()) {
        m_editor->viewOnly();
        ui::viewOnly({ui->AddBtn});
    }
}

TTBEditAccFm::~TTBEditAccFm() = default;

void TTBEditAccFm::showDetails(const AccountRow &row)
{
    ui->DBMemo1->setPlainText(row.notes);
    ui->DBCheckBox1->setChecked(row.parishMaintained);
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

void TTBEditAccFm::AccountsComboChange(int index)
{
    guard([&] { m_editor->choose(index); });
}

void TTBEditAccFm::AddBtnClick()
{
    guard([this] { m_editor->startAdding(); });
}

void TTBEditAccFm::DoneBtnClick()
{
    guard([this] { m_editor->addThis(); });
}

void TTBEditAccFm::EditAccNameBtnClick()
{
    guard([this] { m_editor->rename(this); });
}

// A notice, not a question: the account retires whatever the answer.
void TTBEditAccFm::DeleteBtnClick()
{
    guard([this] {
        if (!m_editor->chosen())
            return;
        session.messages.show(m_editor->chosen()->accName,
                              tr("Deleting account: Funds linked to this account\nwill need to be linked to another."),
                              Messages::Buttons::Ok);
        m_editor->retire();
    });
}

void TTBEditAccFm::settlePending() { m_editor->settle(); }
