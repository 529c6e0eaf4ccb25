#include "taxrelief/TBClaimsLog.h"
#include "ui_TBClaimsLog.h"

#include "data/AsRead.h"
#include "data/DateCodec.h"
#include "data/FieldText.h"
#include "data/TBDataMod.h"
#include "taxrelief/logic/ReliefScheme.h"
#include "ui/GridColumns.h"
#include "ui/HelpPanel.h"

namespace {

const QList<QStringList> HelpText = {
    {QT_TRANSLATE_NOOP("TTBClaimsLog", "Every claim recorded on the claim worksheet is listed here, the latest tax year first, with the refund "
     "claimed and the refund received.")},
    {QT_TRANSLATE_NOOP("TTBClaimsLog", "Choose a claim to see its donors.")},
    {QT_TRANSLATE_NOOP("TTBClaimsLog", "When Revenue pays, type the amount received and its date, and click 'Store refund received'.")},
};

constexpr Qt::Alignment RightAligned = Qt::AlignRight | Qt::AlignVCenter;

QList<ui::RowsModel<ClaimRow>::Column> claimColumns()
{
    using Row = ClaimRow;
    return {
        {TTBClaimsLog::tr("Tax year"), [](const Row &c) { return QVariant(QString::number(c.taxYear)); }, {},
         RightAligned},
        {TTBClaimsLog::tr("Sent on"), [](const Row &c) { return QVariant(DateCodec::display(c.claimedOn)); }, {}},
        {TTBClaimsLog::tr("Reference"), [](const Row &c) { return QVariant(c.reference); }, {}},
        {TTBClaimsLog::tr("Donors"), [](const Row &c) { return QVariant(QString::number(c.lines)); }, {}, RightAligned},
        {TTBClaimsLog::tr("Refund claimed"), [](const Row &c) { return QVariant(c.refund.euro()); }, {}, RightAligned},
        {TTBClaimsLog::tr("Refund received"),
         [](const Row &c) { return QVariant(c.receivedOn.isValid() ? c.refundReceived.euro() : QString()); }, {},
         RightAligned},
        {TTBClaimsLog::tr("Received on"),
         [](const Row &c) { return QVariant(c.receivedOn.isValid() ? DateCodec::display(c.receivedOn) : QString()); },
         {}},
    };
}

QList<ui::RowsModel<ClaimLineRow>::Column> lineColumns()
{
    using Row = ClaimLineRow;
    return {
        {TTBClaimsLog::tr("Env. No."), [](const Row &l) { return QVariant(QString::number(l.envNo)); }, {},
         RightAligned},
        {TTBClaimsLog::tr("Donor"), [](const Row &l) { return QVariant(l.donorName); }, {}},
        {TTBClaimsLog::tr("Year total"), [](const Row &l) { return QVariant(l.total.euro()); }, {}, RightAligned},
        {TTBClaimsLog::tr("Refund"), [](const Row &l) { return QVariant(l.refund.euro()); }, {}, RightAligned},
        {TTBClaimsLog::tr("Associated"),
         [](const Row &l) { return QVariant(l.associated ? TTBClaimsLog::tr("Yes") : QString()); }, {}},
    };
}

} // namespace

TTBClaimsLog::TTBClaimsLog(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 1020, QStringLiteral("TBClaimsLog")}, parent),
      ui(std::make_unique<Ui::TTBClaimsLog>()), m_store(session.data),
      m_claims(new ui::RowsModel<ClaimRow>(claimColumns(), this)),
      m_lines(new ui::RowsModel<ClaimLineRow>(lineColumns(), this))
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    helpPanel()->setHelpParagraphs("TTBClaimsLog", HelpText);
    ui->ClaimsGrid->setModel(m_claims);
    ui->LinesGrid->setModel(m_lines);
    connect(ui->ClaimsGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TTBClaimsLog::ClaimsGridChange);
    connect(ui->ReceivedBtn, &QPushButton::clicked, this, &TTBClaimsLog::ReceivedBtnClick);
    guard([this] { reload(0); });
}

TTBClaimsLog::~TTBClaimsLog() = default;

void TTBClaimsLog::reload(int row)
{
    m_claims->setRows(m_store.claims(session.CurrentParishID));
    const QList<ClaimRow> &claims = m_claims->rows();
    Money claimed, received;
    for (const ClaimRow &c : claims) {
        claimed += c.refund;
        received += c.receivedOn.isValid() ? c.refundReceived : Money();
    }
    ui::fitColumns(ui->ClaimsGrid);
    ui->TotalsLbl->setText(tr("%1 claims: refund claimed %2, received %3")
                               .arg(claims.size())
                               .arg(claimed.euro(), received.euro()));
    if (!claims.isEmpty())
        ui->ClaimsGrid->setCurrentIndex(m_claims->index(std::min(row, int(claims.size()) - 1), 0));
    else
        ClaimsGridChange();
}

void TTBClaimsLog::ClaimsGridChange()
{
    guard([&] {
        const int row = ui->ClaimsGrid->currentIndex().row();
        const bool chosen = row >= 0 && row < m_claims->rows().size();
        ui->ReceivedGroup->setEnabled(chosen && !session.data.isReadOnly());
        m_lines->setRows({});
        if (!chosen)
            return;
        const ClaimRow &claim = m_claims->at(row);
        ui->ReceivedEdit->setText((claim.receivedOn.isValid() ? claim.refundReceived : claim.refund).plain());
        ui->ReceivedDateEdit->setDate(claim.receivedOn.isValid() ? claim.receivedOn : QDate::currentDate());
        m_lines->setRows(m_store.linesOf(claim.id));
        ui::fitColumns(ui->LinesGrid);
    });
}

void TTBClaimsLog::ReceivedBtnClick()
{
    const int row = ui->ClaimsGrid->currentIndex().row();
    if (row < 0 || row >= m_claims->rows().size())
        return;
    guard([&] {
        const Money amount = FieldText::requiredAmount(ui->ReceivedEdit->text());
        const QDate on = FieldText::requiredDate(ui->ReceivedDateEdit->text());
        AsRead::refreshedIfChanged([&] { m_store.setRefundReceived(m_claims->at(row), amount, on); },
                                   [&] { reload(row); });
        reload(row);
    });
}
