#include "reference/TBEditFundForm.h"
#include "data/DateCodec.h"
#include "data/DbError.h"
#include "ui/HelpPanel.h"
#include "ui/IdListModel.h"
#include "ui/ViewOnly.h"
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
      ui(std::make_unique<Ui::TTBEditFundForm>()), m_styles(new QButtonGroup(this)), m_funds(session.data),
      m_accounts(session.data)
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    // The help lines run together, so the panel wraps them at its own width.
    helpPanel()->setHelpParagraphs("TTBEditFundForm", {
        {QT_TRANSLATE_NOOP("TTBEditFundForm", "To add a new fund, click on the 'Add " "Fund' button, then insert details. If "
         "fund contributions are to be shown " "on parishioners' printed statements, " "select the format from the "
         "choices.Then click the 'Add this' " "button.")},
        {QT_TRANSLATE_NOOP("TTBEditFundForm", "To edit details of a fund, select it " "from the dropdown box, then make " "changes.")},
        {QT_TRANSLATE_NOOP("TTBEditFundForm", "To delete fund details, select it from " "the dropdown box, then click delete "
         "this. Use with caution - this will delete " "all details associated with the fund.")},
        {QT_TRANSLATE_NOOP("TTBEditFundForm", "When complete, click Finished.")},
    });
    m_styles->addButton(ui->IndividualRBtn, Individual);
    m_styles->addButton(ui->AggregateRBtn, Aggregated);
    m_styles->addButton(ui->NotShownRBtn, NotShown);

    m_editor.emplace(
        m_funds, Editor::Fields{&FundRow::fundId, &FundRow::name, NameWidth},
        Editor::Controls{ui->FundsCombo, ui->NewFundNameEdit, ui->FdNameEditBtn, ui->EditLabel, ui->InsertLabel,
                         ui->DoneBtn, ui->DeleteBtn, ui->FinBtn,
                         {ui->DBEdit1, ui->AccountCombo, ui->DBEdit2, ui->ShowStyleRGrp},
                         /*renameHiddenWhileAdding=*/true},
        Editor::Screen{[this] {
                           return m_funds.activeInYear(this->session.CurrentParishID,
                                                       this->session.CurrentAccountPeriod);
                       },
                       [this](const FundRow &row) { showDetails(row); },
                       [this](FundRow row) { return rowFromScreen(std::move(row)); },
                       [this](FundRow &row) { EtFdFundTblBeforePost(row); }});

    connect(ui->AddFundBtn, &QPushButton::clicked, this, &TTBEditFundForm::AddFundBtnClick);
    connect(ui->FundsCombo, &QComboBox::activated, this, &TTBEditFundForm::FundsComboChange);
    connect(ui->FdNameEditBtn, &QPushButton::clicked, this, &TTBEditFundForm::FdNameEditBtnClick);
    connect(ui->DeleteBtn, &QPushButton::clicked, this, &TTBEditFundForm::DeleteBtnClick);
    connect(ui->DoneBtn, &QPushButton::clicked, this, &TTBEditFundForm::DoneBtnClick);

    guard([this] {
        m_editor->fillList();
        fillAccountCombo();
    });
    if (changesRefused()) {
        m_editor->viewOnly();
        ui::viewOnly({ui->AddFundBtn});
    }
}

TTBEditFundForm::~TTBEditFundForm() = default;

// Every account of the parish, retired ones too, so a fund paid into a retired account still shows it.
void TTBEditFundForm::fillAccountCombo()
{
    ui::setIdList(ui->AccountCombo, ui::idEntries(m_accounts.allOfParish(session.CurrentParishID),
                                                  &AccountRow::accName, &AccountRow::accountId));
}

void TTBEditFundForm::showDetails(const FundRow &row)
{
    ui->DBEdit1->setText(row.subName);
    ui->AccountCombo->setCurrentIndex(row.accountId ? ui->AccountCombo->findData(row.accountId) : -1);
    ui->DBEdit2->setText(row.collectionDate.isValid() ? DateCodec::display(row.collectionDate.date()) : QString());
    m_styles->button(styleOf(row))->setChecked(true);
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

void TTBEditFundForm::FundsComboChange(int index)
{
    guard([&] { m_editor->choose(index); });
}

void TTBEditFundForm::AddFundBtnClick()
{
    guard([this] { m_editor->startAdding(); });
}

void TTBEditFundForm::DoneBtnClick()
{
    guard([this] { m_editor->addThis(); });
}

void TTBEditFundForm::FdNameEditBtnClick()
{
    guard([this] { m_editor->rename(this); });
}

// No question: the fund only retires, with its donations.
void TTBEditFundForm::DeleteBtnClick()
{
    guard([this] { m_editor->retire(); });
}

void TTBEditFundForm::settlePending() { m_editor->settle(); }
