#include "reference/TBEditFundForm.h"
#include "data/DateCodec.h"
#include "data/DbError.h"
#include "reference/TBEditTextDlg.h"
#include "ui/HelpPanel.h"
#include "ui_TBEditFundForm.h"

#include <QButtonGroup>

namespace {

constexpr int NameWidth = 100;

// ShowOnRpt false means "not shown" whatever AggrOnRpt holds.
TTBEditFundForm::StatementStyle styleOf(const FundRow &fund)
{
    if (!fund.showOnRpt)
        return TTBEditFundForm::NotShown;
    return fund.aggrOnRpt ? TTBEditFundForm::Aggregated : TTBEditFundForm::Individual;
}

void applyStyle(FundRow &fund, int style)
{
    fund.showOnRpt = style != TTBEditFundForm::NotShown;
    fund.aggrOnRpt = style == TTBEditFundForm::Aggregated;
}

} // namespace

TTBEditFundForm::TTBEditFundForm(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 494, QStringLiteral("TBEditFundForm")}, parent),
      ui(std::make_unique<Ui::TBEditFundForm>()), m_styles(new QButtonGroup(this)), m_funds(session.data),
      m_accounts(session.data)
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    // The help lines run together, so the panel wraps them at its own width.
    helpPanel()->setHelpParagraphs({
        {"To add a new fund, click on the 'Add " "Fund' button, then insert details. If "
         "fund contributions are to be shown " "on parishioners' printed statements, " "select the format from the "
         "choices.Then click the 'Add this' " "button."},
        {"To edit details of a fund, select it " "from the dropdown box, then make " "changes."},
        {"To delete fund details, select it from " "the dropdown box, then click delete "
         "this. Use with caution - this will delete " "all details associated with the fund."},
        {"When complete, click Finished."},
    });
    m_styles->addButton(ui->IndividualRBtn, Individual);
    m_styles->addButton(ui->AggregateRBtn, Aggregated);
    m_styles->addButton(ui->NotShownRBtn, NotShown);

    connect(ui->AddFundBtn, &QPushButton::clicked, this, &TTBEditFundForm::AddFundBtnClick);
    connect(ui->FundsCombo, &QComboBox::activated, this, &TTBEditFundForm::FundsComboChange);
    connect(ui->FdNameEditBtn, &QPushButton::clicked, this, &TTBEditFundForm::FdNameEditBtnClick);
    connect(ui->DeleteBtn, &QPushButton::clicked, this, &TTBEditFundForm::DeleteBtnClick);
    connect(ui->DoneBtn, &QPushButton::clicked, this, &TTBEditFundForm::DoneBtnClick);

    showMode(false);
    showDetails({});
    guard([this] {
        FillFundsCombo();
        fillAccountCombo();
    });
}

TTBEditFundForm::~TTBEditFundForm() = default;

void TTBEditFundForm::FillFundsCombo()
{
    ui->FundsCombo->clear();
    for (const FundRow &f : m_funds.activeInYear(session.CurrentParishID, session.CurrentAccountPeriod))
        ui->FundsCombo->addItem(f.name, f.fundId);
    ui->FundsCombo->setCurrentIndex(-1);
}

// Every account of the parish, retired ones too, so a fund paid into a retired account still shows it.
void TTBEditFundForm::fillAccountCombo()
{
    ui->AccountCombo->clear();
    for (const AccountRow &a : m_accounts.allOfParish(session.CurrentParishID))
        ui->AccountCombo->addItem(a.accName, a.accountId);
    ui->AccountCombo->setCurrentIndex(-1);
}

void TTBEditFundForm::showMode(bool adding)
{
    const bool wasAdding = m_adding;
    m_adding = adding;
    ui->NewFundNameEdit->setVisible(adding);
    ui->FundsCombo->setVisible(!adding);
    ui->FdNameEditBtn->setVisible(!adding);
    ui->FdNameEditBtn->setEnabled(m_chosen.has_value());
    ui->EditLabel->setVisible(!adding);
    ui->InsertLabel->setVisible(adding);
    ui->DoneBtn->setVisible(adding);
    ui->DeleteBtn->setVisible(!adding);
    const bool editable = adding || m_chosen;
    const QList<QWidget *> details{ui->DBEdit1, ui->AccountCombo, ui->DBEdit2, ui->ShowStyleRGrp};
    for (QWidget *w : details)
        w->setEnabled(editable);
    // Enter adds the new fund in add mode and finishes otherwise; never a row button by chance.
    ui->DoneBtn->setDefault(adding);
    ui->FinBtn->setDefault(!adding);
    if (adding)
        ui->NewFundNameEdit->setFocus();
    else if (wasAdding)
        ui->FundsCombo->setFocus();
}

void TTBEditFundForm::showDetails(const FundRow &row)
{
    ui->DBEdit1->setText(row.subName);
    ui->AccountCombo->setCurrentIndex(row.accountId ? ui->AccountCombo->findData(row.accountId) : -1);
    ui->DBEdit2->setText(row.collectionDate.isValid() ? DateCodec::display(row.collectionDate.date()) : QString());
    m_styles->button(styleOf(row))->setChecked(true);
}

void TTBEditFundForm::standOnChosen()
{
    ui->FundsCombo->setCurrentIndex(m_chosen ? ui->FundsCombo->findData(m_chosen->fundId) : -1);
}

FundRow TTBEditFundForm::rowFromScreen(FundRow row)
{
    row.subName = ui->DBEdit1->text();
    // An account the list does not offer stays as it was.
    if (ui->AccountCombo->currentIndex() >= 0)
        row.accountId = ui->AccountCombo->currentData().toInt();
    row.collectionDate = collectionDateFromScreen(row.collectionDate);
    applyStyle(row, m_styles->checkedId());
    return row;
}

QDateTime TTBEditFundForm::collectionDateFromScreen(const QDateTime &shown)
{
    const QString text = ui->DBEdit2->text().trimmed();
    if (text.isEmpty())
        return {};
    // Untouched, the stored value stays exactly as it was (time of day included).
    if (shown.isValid() && text == DateCodec::display(shown.date()))
        return shown;
    if (const auto date = DateCodec::parseDisplay(text))
        return QDateTime(*date, QTime(0, 0));
    ui->DBEdit2->setFocus();
    ui->DBEdit2->selectAll();
    throw ConversionError(QStringLiteral("'%1' is not a valid date. Type the collection date day first "
                                         "(dd/mm/yyyy), or leave the box empty.")
                              .arg(text));
}

void TTBEditFundForm::EtFdFundTblBeforePost(FundRow &row) const
{
    if (row.fundId == 0) {
        row.name = ui->NewFundNameEdit->text();
        row.active = true;
    }
    row.parishId = session.CurrentParishID;
    row.accountPeriod = session.CurrentAccountPeriod;
}

void TTBEditFundForm::post(FundRow row)
{
    EtFdFundTblBeforePost(row);
    if (row.fundId == 0)
        m_funds.insert(row);
    else
        m_funds.update(row);
}

void TTBEditFundForm::storeChosen()
{
    if (m_chosen)
        post(rowFromScreen(*m_chosen));
}

void TTBEditFundForm::forgetChosen()
{
    m_chosen.reset();
    showDetails({});
}

void TTBEditFundForm::FundsComboChange(int index)
{
    guard([&] {
        const int fundId = ui->FundsCombo->itemData(index).toInt();
        // Until the fund chosen before is stored, the list stays on it.
        standOnChosen();
        storeChosen();
        m_chosen = m_funds.byId(fundId);
        showDetails(m_chosen.value_or(FundRow{}));
        standOnChosen();
        showMode(false);
    });
}

void TTBEditFundForm::AddFundBtnClick()
{
    guard([&] {
        storeChosen();
        forgetChosen();
        showMode(true);
    });
}

void TTBEditFundForm::DoneBtnClick()
{
    guard([&] {
        post(rowFromScreen({}));
        showDetails({});
        showMode(false);
        FillFundsCombo();
    });
}

void TTBEditFundForm::FdNameEditBtnClick()
{
    guard([&] {
        if (!m_chosen)
            return;
        TTBEditTextDlg dialog(this);
        dialog.setText(m_chosen->name, NameWidth);
        if (dialog.exec() != QDialog::Accepted)
            return;
        m_chosen->name = dialog.text();
        ui->FundsCombo->setItemText(ui->FundsCombo->currentIndex(), dialog.text());
    });
}

void TTBEditFundForm::DeleteBtnClick()
{
    guard([&] {
        if (!m_chosen)
            return;
        FundRow row = rowFromScreen(*m_chosen);
        row.active = false;
        row.inactivatedDate = QDateTime::currentDateTime();
        post(row);
        FillFundsCombo();
        forgetChosen();
        showMode(false);
    });
}

void TTBEditFundForm::settlePending()
{
    // A new fund is stored only by "Add this"; a chosen one only with a name.
    if (m_chosen && !m_chosen->name.isEmpty())
        storeChosen();
}
