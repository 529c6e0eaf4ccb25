#include "transactions/TBAddEnvs.h"
#include "ui_TBAddEnvs.h"

#include "data/DateCodec.h"
#include "data/FieldText.h"
#include "data/Money.h"
#include "data/FundStore.h"
#include "data/ParishionerStore.h"
#include "exchange/logic/ReportTables.h"
#include "reports/drawing/CheckSheet.h"
#include "reports/output/ReportOutput.h"
#include "settings/SettingsStore.h"
#include "transactions/AmountRules.h"
#include "transactions/TBCxEnv.h"
#include "ui/HelpPanel.h"
#include "ui/IdListModel.h"
#include "ui/LeaveCheck.h"
#include "ui/ViewOnly.h"

#include <QKeyEvent>

namespace {
const char *const ErrorTitle = QT_TRANSLATE_NOOP("TTBAddEnvs", "Error!");

// How the counted total stands against the entered one, to the cent.
QString differenceText(Money counted, Money entered)
{
    const Money difference = counted - entered;
    if (difference == Money())
        return TTBAddEnvs::tr("Difference: €0.00 (the totals agree)");
    const bool more = difference > Money();
    return TTBAddEnvs::tr("Difference: %1 (%2 counted than entered)")
        .arg((more ? difference : -difference).euro(), more ? TTBAddEnvs::tr("more") : TTBAddEnvs::tr("less"));
}
} // namespace

TTBAddEnvs::TTBAddEnvs(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 480, QStringLiteral("TBAddEnvs")}, parent), ui(new Ui::TTBAddEnvs)
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    helpPanel()->setHelpParagraphs("TTBAddEnvs", {{QT_TRANSLATE_NOOP("TTBAddEnvs", "Select the fund into which the "), QT_TRANSLATE_NOOP("TTBAddEnvs", "envelopes will be added.")},
                                    {QT_TRANSLATE_NOOP("TTBAddEnvs", "Click on the text entry box "), QT_TRANSLATE_NOOP("TTBAddEnvs", "labelled Envelope No..")},
                                    {QT_TRANSLATE_NOOP("TTBAddEnvs", "Type envelope number and "), QT_TRANSLATE_NOOP("TTBAddEnvs", "press Tab key.")},
                                    {QT_TRANSLATE_NOOP("TTBAddEnvs", "Type amount of donation and "), QT_TRANSLATE_NOOP("TTBAddEnvs", "press Enter key.")},
                                    {QT_TRANSLATE_NOOP("TTBAddEnvs", "Repeat the above two lines for "), QT_TRANSLATE_NOOP("TTBAddEnvs", "each envelope. Click Finished "),
                                     QT_TRANSLATE_NOOP("TTBAddEnvs", "when complete.")}});
    QFont small(QStringLiteral("Tahoma"));
    small.setPixelSize(9);
    for (QLabel *owner : {ui->DBText1, ui->DBText2, ui->DBText3})
        owner->setFont(small);
    // Room for the difference on two lines, so the screen does not move when it appears.
    ui->DifferenceLbl->setMinimumHeight(2 * ui->DifferenceLbl->fontMetrics().lineSpacing());

    connect(ui->FundsCombo, &QComboBox::currentIndexChanged, this, &TTBAddEnvs::FundsComboChange);
    connect(ui->AddBtn, &QPushButton::clicked, this, &TTBAddEnvs::AddBtnClick);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TTBAddEnvs::BitBtn1Click);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &TTBAddEnvs::BitBtn2Click);
    connect(ui->EnvelopeDatePicker, &QLineEdit::textChanged, this, [this] { guard([this] { newBatch(); }); });
    connect(ui->CountedTotalEdit, &QLineEdit::textChanged, this, &TTBAddEnvs::CountedTotalEditChange);
    LeaveCheck::install(ui->EnvelopeDatePicker, [this] { return guard([this] { typedDate(); }); });
    LeaveCheck::install(ui->EnvNoEdit, [this] { return EnvNoEditExit(); });
    LeaveCheck::install(ui->AmountDBEdit, [this] { return guard([this] { typedAmount(); }); });
    LeaveCheck::install(ui->CountedTotalEdit, [this] { return guard([this] { typedCount(); }); });
    // Enter there only compares: it must not add the envelope in the boxes above.
    ui->CountedTotalEdit->installEventFilter(this);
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
    // An archive's envelopes are looked at, printed and counted, never added to.
    if (changesRefused())
        ui::viewOnly({ui->EnvNoEdit, ui->AmountDBEdit, ui->AddBtn});
}

void TTBAddEnvs::loadFunds()
{
    // Deleted funds of the year are offered too: late envelopes may still come in for them.
    const QList<FundRow> funds =
        FundStore(session.data).fundsOfYearWithDeleted(session.CurrentParishID, session.CurrentAccountPeriod);
    ui::setIdList(ui->FundsCombo, ui::idEntries(funds, &FundRow::name, &FundRow::fundId));
}

void TTBAddEnvs::startPendingRow()
{
    ui->EnvNoEdit->clear();
    ui->AmountDBEdit->clear();
}

void TTBAddEnvs::FundsComboChange(int index)
{
    m_selectedFundId = ui->FundsCombo->itemData(index).toInt();
    guard([this] { newBatch(); });
}

// A count made for another fund or day says nothing about this one.
void TTBAddEnvs::newBatch()
{
    ui->CountedTotalEdit->clear();
    showBatch();
}

void TTBAddEnvs::showBatch()
{
    // Read as "&Add This" reads it, so the totals count what it stores.
    const std::optional<QDate> day = DateCodec::parseDisplay(ui->EnvelopeDatePicker->text());
    m_batch = m_selectedFundId > 0 && day
                  ? DonationStore(session.data).envelopeBatch(session.CurrentParishID, m_selectedFundId, *day)
                  : EnvelopeBatch{};
    ui->BatchCountLbl->setText(tr("Envelopes: %1").arg(m_batch.count));
    ui->BatchTotalLbl->setText(tr("Total: %1").arg(m_batch.total.euro()));
    CountedTotalEditChange();
}

// Empty, or not yet an amount: nothing to compare.
void TTBAddEnvs::CountedTotalEditChange()
{
    const std::optional<Money> counted = Money::parse(ui->CountedTotalEdit->text());
    ui->DifferenceLbl->setText(counted ? differenceText(*counted, m_batch.total) : QString());
}

// Enter in the counted box compares, saying so when the text is no amount, and leaves the count
// selected for the next one; "&Add This" is not the default button there, nor looks it.
bool TTBAddEnvs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->CountedTotalEdit) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            ui->AddBtn->setDefault(event->type() == QEvent::FocusOut);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (guard([this] { typedCount(); })) {
                    CountedTotalEditChange();
                    ui->CountedTotalEdit->selectAll();
                }
                return true;
            }
        }
    }
    return TBScreen::eventFilter(watched, event);
}

int TTBAddEnvs::typedEnvNo() const { return FieldText::envelopeNumber(ui->EnvNoEdit->text()).value_or(0); }

std::optional<Money> TTBAddEnvs::typedAmount() const { return FieldText::amount(ui->AmountDBEdit->text()); }

QDate TTBAddEnvs::typedDate() const { return FieldText::requiredDate(ui->EnvelopeDatePicker->text()); }

std::optional<Money> TTBAddEnvs::typedCount() const { return FieldText::amount(ui->CountedTotalEdit->text()); }

bool TTBAddEnvs::accepted(QWidget *box, const std::function<void()> &read)
{
    if (guard(read))
        return true;
    LeaveCheck::focusQuietly(box);
    return false;
}

bool TTBAddEnvs::EnvNoEditExit()
{
    return guard([&] {
        const int envNo = typedEnvNo();
        if (envNo <= 0) {
            showOwner(std::nullopt);
            return;
        }
        // Removed parishioners are found too: their old envelopes still come in.
        const std::optional<ParishionerRow> owner =
            ParishionerStore(session.data).envelopeOwner(session.CurrentParishID, envNo);
        showOwner(owner);
        if (!owner)
            session.messages.show(tr(ErrorTitle), tr("No envelope matching this number."));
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
            session.messages.show(tr(ErrorTitle), tr("Select a fund before adding envelope information."));
            ui->FundsCombo->setFocus();
            return;
        }
        // Leaving the box the cursor is in runs its check, and the look-up of an envelope number.
        if (!LeaveCheck::moveFocus(focusWidget(), ui->AddBtn))
            return;
        // What the boxes show now is what is stored, wherever the focus went in between.
        int envNo = 0;
        std::optional<Money> amount;
        QDate day;
        if (!accepted(ui->EnvNoEdit, [&] { envNo = typedEnvNo(); })
            || !accepted(ui->AmountDBEdit, [&] { amount = typedAmount(); })
            || !accepted(ui->EnvelopeDatePicker, [&] { day = typedDate(); }))
            return;
        // The whole-number view only decides whether there is an amount; the amount is stored as typed.
        if (!AmountRules::isEnvelopeAmount(amount.value_or(Money()))) {
            session.messages.show(tr(ErrorTitle), AmountRules::noEnvelopeAmount());
            LeaveCheck::focusQuietly(ui->AmountDBEdit);
            return;
        }
        // An envelope carries its entry date alone, at midnight.
        DonationStore(session.data)
            .insert({0, session.CurrentParishID, m_selectedFundId, envNo, QDateTime(day, QTime(0, 0)), *amount});
        startPendingRow();
        showOwner(std::nullopt);
        showBatch();
        LeaveCheck::focusQuietly(ui->EnvNoEdit);
    });
}

void TTBAddEnvs::BitBtn1Click()
{
    guard([&] {
        // Read before the output starts: the drawing asks the database nothing.
        const QList<EnvelopeRow> rows = DonationStore(session.data)
                                            .envelopesOfDay(session.CurrentParishID, m_selectedFundId,
                                                            typedDate());
        const QDate printedOn = QDate::currentDate();
        ReportOutput output(session, this);
        output.setChooser(m_outputChooser);
        output.run(tr("Check sheet"),
                   [&](ReportCanvas &canvas) { drawCheckSheet(canvas, rows, printedOn); },
                   [&] { return ReportTables::checkSheet(rows); });
    });
}

void TTBAddEnvs::BitBtn2Click()
{
    guard([&] {
        if (m_selectedFundId <= 0) {
            session.messages.show(tr(ErrorTitle), tr("Select a fund before proceeding."));
            return;
        }
        TTBCxEnv corrections(session, m_selectedFundId, typedDate(), this);
        corrections.exec();
        showBatch();
    });
}
