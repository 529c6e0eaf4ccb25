#include "transactions/TBFundTransaxFrm.h"
#include "ui_TBFundTransaxFrm.h"

#include "data/DonationStore.h"
#include "data/FieldText.h"
#include "data/FundStore.h"
#include "ui/HelpPanel.h"
#include "ui/IdListModel.h"
#include "ui/LeaveCheck.h"

TTBFundTransaxFrm::TTBFundTransaxFrm(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 691, "TBFundTransaxFrm"}, parent),
      ui(std::make_unique<Ui::TTBFundTransaxFrm>())
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    // One flowing line per paragraph: the memo wraps it to the width of the panel.
    helpPanel()->setHelpParagraphs("TTBFundTransaxFrm", {
        {QT_TRANSLATE_NOOP("TTBFundTransaxFrm", "This screen enables you to credit a fund " "with money received other than through "
         "envelope donations.")},
        {QT_TRANSLATE_NOOP("TTBFundTransaxFrm", "1 - Select the fund that you want to " "adjust.")},
        {QT_TRANSLATE_NOOP("TTBFundTransaxFrm", "2 - Enter the amount of the adjustment. " "This number can be negative.")},
        {QT_TRANSLATE_NOOP("TTBFundTransaxFrm", "3 - Select the type of adjustment; " "donations collected anonymously, or from "
         "a group, or at a shrine for example, would " "be aggregated donations. If correcting a "
         "previous mistake, select fund adjustment.")},
        {QT_TRANSLATE_NOOP("TTBFundTransaxFrm", "4 - Click Finished button when complete.")},
    });
    helpPanel()->moreHelpButton()->setToolTip(tr("Click to enter the help sytem"));

    connect(ui->FundNameCombo, &QComboBox::currentIndexChanged, this, &TTBFundTransaxFrm::FundNameComboChange);
    connect(ui->AddThisBtn, &QPushButton::clicked, this, &TTBFundTransaxFrm::AddThisBtnClick);
    LeaveCheck::install(ui->DBEdit1, [this] { return guard([this] { FieldText::amount(ui->DBEdit1->text()); }); });
    guard([this] { FormCreate(); });
}

TTBFundTransaxFrm::~TTBFundTransaxFrm() = default;

void TTBFundTransaxFrm::FormCreate()
{
    const QSignalBlocker quiet(ui->FundNameCombo);
    ui::setIdList(ui->FundNameCombo,
                  ui::idEntries(FundStore(session.data).activeInYear(session.CurrentParishID, session.CurrentAccountPeriod),
                                &FundRow::name, &FundRow::fundId));
}

void TTBFundTransaxFrm::FundNameComboChange(int index)
{
    guard([&] {
        if (index < 0)
            return;
        // A new pending row: whatever was typed for the previous fund is dropped.
        m_fundId = ui->FundNameCombo->itemData(index).toInt();
        ui->DBEdit1->clear();
        ui->DBEdit1->setEnabled(!changesRefused());
        ui->AddThisBtn->setEnabled(!changesRefused());
        ui->TransactionTypeRGrp->setEnabled(!changesRefused());
    });
}

void TTBFundTransaxFrm::AddThisBtnClick()
{
    guard([&] {
        if (!m_fundId)
            return;
        const std::optional<Money> amount = FieldText::amount(ui->DBEdit1->text());
        if (!amount) {
            session.messages.show(tr("Information required"), tr("Enter amount."));
            ui->DBEdit1->setFocus();
            return;
        }
        DonationRow row;
        row.dateStamp = QDateTime::currentDateTime();
        row.envNo = envelopeMarker();
        row.parishId = session.CurrentParishID;
        row.fundId = m_fundId;
        row.amount = *amount;
        DonationStore(session.data).insert(row);
        ui->DBEdit1->clear();
        ui->DBEdit1->setFocus();
    });
}

int TTBFundTransaxFrm::envelopeMarker() const
{
    return ui->AggrRBtn->isChecked() ? DonationStore::AggregatedDonations : DonationStore::FundAdjustment;
}
