#include "taxrelief/TBClaimsLog.h"
#include "ui_TBClaimsLog.h"

#include "data/DateCodec.h"
#include "data/FieldText.h"
#include "data/TBDataMod.h"
#include "taxrelief/logic/ReliefScheme.h"
#include "ui/GridCell.h"
#include "ui/HelpPanel.h"


namespace {

const QList<QStringList> HelpText = {
    {QT_TRANSLATE_NOOP("TTBClaimsLog", "Every claim recorded on the claim worksheet is listed here, the latest tax year first, with the refund "
     "claimed and the refund received.")},
    {QT_TRANSLATE_NOOP("TTBClaimsLog", "Choose a claim to see its donors.")},
    {QT_TRANSLATE_NOOP("TTBClaimsLog", "When Revenue pays, type the amount received and its date, and click 'Store refund received'.")},
};

constexpr Qt::Alignment RightAligned = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

TTBClaimsLog::TTBClaimsLog(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 1020, QStringLiteral("TBClaimsLog")}, parent),
      ui(std::make_unique<Ui::TTBClaimsLog>()), m_store(session.data)
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    helpPanel()->setHelpParagraphs("TTBClaimsLog", HelpText);
    connect(ui->ClaimsGrid, &QTableWidget::itemSelectionChanged, this, &TTBClaimsLog::ClaimsGridChange);
    connect(ui->ReceivedBtn, &QPushButton::clicked, this, &TTBClaimsLog::ReceivedBtnClick);
    guard([this] { reload(0); });
}

TTBClaimsLog::~TTBClaimsLog() = default;

void TTBClaimsLog::reload(int row)
{
    m_claims = m_store.claims(session.CurrentParishID);
    QTableWidget *grid = ui->ClaimsGrid;
    grid->setRowCount(0);
    grid->setRowCount(int(m_claims.size()));
    Money claimed, received;
    for (int i = 0; i < m_claims.size(); ++i) {
        const ClaimRow &c = m_claims.at(i);
        grid->setItem(i, 0, ui::cell(QString::number(c.taxYear), RightAligned));
        grid->setItem(i, 1, ui::cell(DateCodec::display(c.claimedOn)));
        grid->setItem(i, 2, ui::cell(c.reference));
        grid->setItem(i, 3, ui::cell(QString::number(c.lines), RightAligned));
        grid->setItem(i, 4, ui::cell(c.refund.euro(), RightAligned));
        grid->setItem(i, 5, ui::cell(c.receivedOn.isValid() ? c.refundReceived.euro() : QString(), RightAligned));
        grid->setItem(i, 6, ui::cell(c.receivedOn.isValid() ? DateCodec::display(c.receivedOn) : QString()));
        claimed += c.refund;
        received += c.receivedOn.isValid() ? c.refundReceived : Money();
    }
    ui::fitColumns(grid);
    ui->TotalsLbl->setText(tr("%1 claims: refund claimed %2, received %3")
                               .arg(m_claims.size())
                               .arg(claimed.euro(), received.euro()));
    if (!m_claims.isEmpty())
        grid->setCurrentCell(std::min(row, int(m_claims.size()) - 1), 0);
    else
        ClaimsGridChange();
}

void TTBClaimsLog::ClaimsGridChange()
{
    guard([&] {
        const int row = ui->ClaimsGrid->currentRow();
        const bool chosen = row >= 0 && row < m_claims.size();
        ui->ReceivedGroup->setEnabled(chosen && !session.data.isReadOnly());
        QTableWidget *grid = ui->LinesGrid;
        grid->setRowCount(0);
        if (!chosen)
            return;
        const ClaimRow &claim = m_claims.at(row);
        ui->ReceivedEdit->setText((claim.receivedOn.isValid() ? claim.refundReceived : claim.refund).plain());
        ui->ReceivedDateEdit->setDate(claim.receivedOn.isValid() ? claim.receivedOn : QDate::currentDate());
        const QList<ClaimLineRow> lines = m_store.linesOf(claim.id);
        grid->setRowCount(int(lines.size()));
        for (int i = 0; i < lines.size(); ++i) {
            const ClaimLineRow &l = lines.at(i);
            grid->setItem(i, 0, ui::cell(QString::number(l.envNo), RightAligned));
            grid->setItem(i, 1, ui::cell(l.donorName));
            grid->setItem(i, 2, ui::cell(l.total.euro(), RightAligned));
            grid->setItem(i, 3, ui::cell(l.refund.euro(), RightAligned));
            grid->setItem(i, 4, ui::cell(l.associated ? tr("Yes") : QString()));
        }
        ui::fitColumns(grid);
    });
}

void TTBClaimsLog::ReceivedBtnClick()
{
    const int row = ui->ClaimsGrid->currentRow();
    if (row < 0 || row >= m_claims.size())
        return;
    guard([&] {
        const Money amount = FieldText::requiredAmount(ui->ReceivedEdit->text());
        const QDate on = FieldText::requiredDate(ui->ReceivedDateEdit->text());
        m_store.setRefundReceived(m_claims.at(row).id, amount, on);
        reload(row);
    });
}
