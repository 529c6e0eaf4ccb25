#include "transactions/TBTrx2Dc.h"
#include "ui_TBTrx2Dc.h"

#include "data/AccountStore.h"
#include "data/DonationStore.h"
#include "data/FieldText.h"
#include "data/FundStore.h"
#include "data/Money.h"
#include "data/TransactionStore.h"
#include "ui/HelpPanel.h"
#include "ui/IdListModel.h"
#include "ui/ViewOnly.h"

TTBTrx2Dc::TTBTrx2Dc(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 431, "TBTrx2Dc"}, parent), ui(std::make_unique<Ui::TTBTrx2Dc>())
{
    ui->setupUi(this);
    initConventions(ui->BitBtn2, ui->BitBtn3);
    // One flowing line per paragraph: the memo wraps it to the width of the panel.
    helpPanel()->setHelpParagraphs("TTBTrx2Dc", {
        {QT_TRANSLATE_NOOP("TTBTrx2Dc", "Select fund name from the " "top dropdown box. Only " "centrally administered " "funds are available.")},
        {QT_TRANSLATE_NOOP("TTBTrx2Dc", "Total fund value to be " "transfered will be " "displayed. Select transfer " "method. If cheque, enter "
         "the cheque number.")},
        {QT_TRANSLATE_NOOP("TTBTrx2Dc", "Select the account to be " "debited, i.e. the one the " "funds are currently lodged " "in.")},
        {QT_TRANSLATE_NOOP("TTBTrx2Dc", "Click on 'Create transfer " "entry' button. This will " "make an expenditure " "record on the debited "
         "account.")},
        {QT_TRANSLATE_NOOP("TTBTrx2Dc", "Click Finished when " "complete.")},
    });
    helpPanel()->moreHelpButton()->setToolTip(tr("Click when complete"));

    connect(ui->FundNameCombo, &QComboBox::currentIndexChanged, this, &TTBTrx2Dc::FundNameComboChange);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TTBTrx2Dc::BitBtn1Click);
    guard([this] { FormCreate(); });
    // An archive's central funds still show what they came to; no transfer is made from it.
    if (changesRefused())
        ui::viewOnly({ui->ChqRBtn, ui->ChqNoEdit, ui->TrxRBtn, ui->AccountsNameCombo, ui->BitBtn1});
}

TTBTrx2Dc::~TTBTrx2Dc() = default;

void TTBTrx2Dc::FormCreate()
{
    const QSignalBlocker quiet(ui->FundNameCombo);
    // Funds of every year stand in the list: one of another year than the one in use says which.
    m_funds = FundStore(session.data).activeCentral(session.CurrentParishID);
    QList<ui::IdListModel::Entry> funds;
    for (const FundRow &fund : m_funds) {
        const bool otherYear = fund.accountPeriod != session.CurrentAccountPeriod;
        funds.append({otherYear ? QStringLiteral("%1 (%2)").arg(fund.name, QString::number(fund.accountPeriod)) : fund.name,
                      fund.fundId});
    }
    ui::setIdList(ui->FundNameCombo, funds);
    ui::setIdList(ui->AccountsNameCombo, ui::idEntries(AccountStore(session.data).activeLocal(session.CurrentParishID),
                                                       &AccountRow::accName, &AccountRow::accountId));
}

void TTBTrx2Dc::FundNameComboChange(int index)
{
    guard([&] {
        if (index < 0)
            return;
        m_total = DonationStore(session.data).fundTotal(ui->FundNameCombo->itemData(index).toInt());
        ui->TrxAmount->setText(m_total ? m_total->euro() : QString());
    });
}

void TTBTrx2Dc::BitBtn1Click()
{
    guard([&] {
        if (!readyToTransfer())
            return;
        TransactionRow row;
        row.parishId = session.CurrentParishID;
        row.accountId = ui->AccountsNameCombo->currentData().toInt();
        row.credit = false;
        row.chequeNo = chequeNoOfTransfer();
        // The fund's own name, without the year the list may add to it.
        row.payee = m_funds.at(ui->FundNameCombo->currentIndex()).name;
        row.amount = *m_total;
        row.notes = "Funds transfer to Diocese";
        row.transactionDate = QDateTime::currentDateTime();
        TransactionStore(session.data).insert(row);
        ui->FundNameCombo->setCurrentIndex(-1);
        ui->AccountsNameCombo->setCurrentIndex(-1);
    });
}

bool TTBTrx2Dc::readyToTransfer()
{
    QString title = tr("Information required");
    QString message;
    if (ui->FundNameCombo->currentIndex() < 0) {
        message = tr("Select the fund to transfer.");
    } else if (!m_total || *m_total == Money()) {
        title = tr("Action not permitted");
        message = tr("There is no sum to transfer for this fund.");
    } else if (ui->AccountsNameCombo->currentIndex() < 0) {
        message = tr("Select the account to debit.");
    }
    if (message.isEmpty())
        return true;
    session.messages.show(title, message);
    return false;
}

int TTBTrx2Dc::chequeNoOfTransfer() const
{
    return ui->TrxRBtn->isChecked() ? TransactionStore::Transfer : FieldText::chequeNumber(ui->ChqNoEdit->text());
}
