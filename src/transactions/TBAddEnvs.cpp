#include "transactions/TBAddEnvs.h"
#include "ui_TBAddEnvs.h"

#include "data/DonationStore.h"
#include "data/FundStore.h"
#include "data/Money.h"
#include "data/ParishionerStore.h"
#include "reports/drawing/CheckSheet.h"
#include "reports/output/ReportOutput.h"
#include "settings/SettingsStore.h"
#include "transactions/TBCxEnv.h"
#include "ui/HelpPanel.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

namespace {
const QString ErrorTitle = QStringLiteral("Error!");

bool movesOn(Qt::FocusReason reason)
{
    // The window losing the focus to a message box or another program is not leaving the box.
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason
           || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}
} // namespace

TTBAddEnvs::TTBAddEnvs(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 480, QStringLiteral("TBAddEnvs")}, parent), ui(new Ui::TTBAddEnvs)
{
    ui->setupUi(this);
    initConventions();
    helpPanel()->setHelpParagraphs({{"Select the fund into which the ", "envelopes will be added."},
                                    {"Click on the text entry box ", "labelled Envelope No.."},
                                    {"Type envelope number and ", "press Tab key."},
                                    {"Type amount of donation and ", "press Enter key."},
                                    {"Repeat the above two lines for ", "each envelope. Click Finished ",
                                     "when complete."}});
    QFont small(QStringLiteral("Tahoma"));
    small.setPixelSize(9);
    for (QLabel *owner : {ui->DBText1, ui->DBText2, ui->DBText3})
        owner->setFont(small);

    connect(ui->FundsCombo, &QComboBox::currentIndexChanged, this, &TTBAddEnvs::FundsComboChange);
    connect(ui->AddBtn, &QPushButton::clicked, this, &TTBAddEnvs::AddBtnClick);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TTBAddEnvs::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TTBAddEnvs::BitBtn2Click);
    FormCreate();
}

TTBAddEnvs::~TTBAddEnvs() = default;

void TTBAddEnvs::FormCreate()
{
    const bool showOwner = session.settings.showsEnvelopeOwner();
    for (QLabel *label : {ui->DBText1, ui->DBText2, ui->DBText3})
        label->setVisible(showOwner);
    loadFunds();
    ui->EnvelopeDatePicker->setDate(QDate::currentDate());
    startPendingRow();
}

void TTBAddEnvs::loadFunds()
{
    // Deleted funds of the year are offered too: late envelopes may still come in for them.
    const QList<FundRow> funds =
        FundStore(session.data).fundsOfYearWithDeleted(session.CurrentParishID, session.CurrentAccountPeriod);
    for (const FundRow &fund : funds)
        ui->FundsCombo->addItem(fund.name, fund.fundId);
    ui->FundsCombo->setCurrentIndex(-1);
}

void TTBAddEnvs::startPendingRow()
{
    m_pending = {};
    ui->EnvNoEdit->clear();
    ui->AmountDBEdit->clear();
}

void TTBAddEnvs::FundsComboChange(int index)
{
    m_selectedFundId = ui->FundsCombo->itemData(index).toInt();
}

bool TTBAddEnvs::readEnvNo()
{
    const QString text = ui->EnvNoEdit->text().trimmed();
    bool ok = true;
    const int envNo = text.isEmpty() ? 0 : text.toInt(&ok);
    if (!ok) {
        session.messages.error(QStringLiteral("'%1' is not a valid envelope number.").arg(text));
        return false;
    }
    m_pending.envNo = envNo;
    return true;
}

bool TTBAddEnvs::readAmount()
{
    const QString text = ui->AmountDBEdit->text().trimmed();
    const std::optional<double> amount = Money::parse(text);
    if (!text.isEmpty() && !amount) {
        session.messages.error(QStringLiteral("'%1' is not a valid amount.").arg(text));
        return false;
    }
    m_pending.amount = amount;
    return true;
}

bool TTBAddEnvs::leaveBox(QWidget *box)
{
    if (box == ui->EnvNoEdit) {
        if (!readEnvNo())
            return false;
        EnvNoEditExit();
        return true;
    }
    if (box == ui->AmountDBEdit)
        return readAmount();
    return true;
}

void TTBAddEnvs::EnvNoEditExit()
{
    guard([&] {
        if (m_pending.envNo <= 0) {
            showOwner(std::nullopt);
            return;
        }
        // Removed parishioners are found too: their old envelopes still come in.
        const std::optional<ParishionerRow> owner =
            ParishionerStore(session.data).envelopeOwner(session.CurrentParishID, m_pending.envNo);
        showOwner(owner);
        if (!owner)
            session.messages.show(ErrorTitle, QStringLiteral("No envelope matching this number."));
    });
}

void TTBAddEnvs::showOwner(const std::optional<ParishionerRow> &owner)
{
    ui->DBText1->setText(owner ? owner->firstName : QString());
    ui->DBText2->setText(owner ? owner->lastName : QString());
    ui->DBText3->setText(owner ? owner->addr1 : QString());
}

void TTBAddEnvs::AddBtnClick()
{
    guard([&] {
        if (ui->FundsCombo->currentIndex() < 0) {
            session.messages.show(ErrorTitle, QStringLiteral("Select a fund before adding envelope information."));
            ui->FundsCombo->setFocus();
            return;
        }
        if (!moveFocusTo(ui->AddBtn))
            return;
        // The whole-number view only decides whether there is an amount; the amount is stored as typed.
        if (Money::whole(m_pending.amount.value_or(0)) <= 0) {
            session.messages.show(ErrorTitle, QStringLiteral("No amount specified."));
            focusQuietly(ui->AmountDBEdit);
            return;
        }
        // An envelope carries its entry date alone, at midnight.
        DonationStore(session.data)
            .insert({0, session.CurrentParishID, m_selectedFundId, m_pending.envNo,
                     QDateTime(ui->EnvelopeDatePicker->date(), QTime(0, 0)), *m_pending.amount});
        startPendingRow();
        showOwner(std::nullopt);
        focusQuietly(ui->EnvNoEdit);
    });
}

bool TTBAddEnvs::moveFocusTo(QWidget *target)
{
    QWidget *from = focusWidget();
    if (from != target && !leaveBox(from)) {
        focusQuietly(from);
        return false;
    }
    focusQuietly(target);
    return true;
}

void TTBAddEnvs::focusQuietly(QWidget *box)
{
    const QScopedValueRollback quiet(m_movingFocus, true);
    box->setFocus();
}

void TTBAddEnvs::BitBtn1Click()
{
    guard([&] {
        // Read before the output starts: the drawing asks the database nothing.
        const QList<EnvelopeRow> rows = DonationStore(session.data)
                                            .envelopesOfDay(session.CurrentParishID, m_selectedFundId,
                                                            ui->EnvelopeDatePicker->date());
        const QDate printedOn = QDate::currentDate();
        ReportOutput output(session, this);
        output.setChooser(m_outputChooser);
        output.run(QStringLiteral("Check sheet"),
                   [&](ReportCanvas &canvas) { drawCheckSheet(canvas, rows, printedOn); });
    });
}

void TTBAddEnvs::BitBtn2Click()
{
    guard([&] {
        if (m_selectedFundId <= 0) {
            session.messages.show(ErrorTitle, QStringLiteral("Select a fund before proceeding."));
            return;
        }
        TTBCxEnv corrections(session, m_selectedFundId, ui->EnvelopeDatePicker->date(), this);
        corrections.exec();
    });
}

bool TTBAddEnvs::isEntryBox(QObject *object) const
{
    return object == ui->EnvNoEdit || object == ui->AmountDBEdit;
}

bool TTBAddEnvs::eventFilter(QObject *watched, QEvent *event)
{
    // TBScreen watches the whole application, so the boxes' focus changes arrive here.
    if (event->type() == QEvent::FocusOut && !m_movingFocus && isEntryBox(watched)
        && movesOn(static_cast<QFocusEvent *>(event)->reason())) {
        auto *box = static_cast<QWidget *>(watched);
        if (!leaveBox(box))
            focusQuietly(box);
    }
    return TBScreen::eventFilter(watched, event);
}
