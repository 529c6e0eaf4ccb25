#include "taxrelief/TBClaimWorksheet.h"
#include "ui_TBClaimWorksheet.h"

#include "core/FileDialogs.h"
#include "data/ClaimStore.h"
#include "data/TBDataMod.h"
#include "ui/GridColumns.h"
#include "ui/HelpPanel.h"

#include <QApplication>
#include <QScopeGuard>

namespace {

const QList<QStringList> HelpText = {
    {QT_TRANSLATE_NOOP("TTBClaimWorksheet", "Choose the tax year: every certified donor of that year not yet claimed for is listed, with the year's "
     "total, the gross amount and the refund, rounded to the cent.")},
    {QT_TRANSLATE_NOOP("TTBClaimWorksheet", "Print the worksheet, or save it as a CSV file to upload to Revenue.")},
    {QT_TRANSLATE_NOOP("TTBClaimWorksheet", "Once the claim has gone in, type Revenue's reference and the date, and click 'Record this claim': its "
     "donors then leave the worksheet of that year, so a later claim for the year lists only those left out.")},
    {QT_TRANSLATE_NOOP("TTBClaimWorksheet", "Claims go in within four years of the end of the tax year; a red line warns of the years whose time ends "
     "this year.")},
};

constexpr Qt::Alignment RightAligned = Qt::AlignRight | Qt::AlignVCenter;

QList<ui::RowsModel<ClaimLineRow>::Column> lineColumns()
{
    using Row = ClaimLineRow;
    return {
        {TTBClaimWorksheet::tr("Env. No."), [](const Row &l) { return QVariant(QString::number(l.envNo)); }, {},
         RightAligned},
        {TTBClaimWorksheet::tr("Donor"), [](const Row &l) { return QVariant(l.donorName); }, {}},
        {TTBClaimWorksheet::tr("PPS number"), [](const Row &l) { return QVariant(l.pps); }, {}},
        {TTBClaimWorksheet::tr("Year total"), [](const Row &l) { return QVariant(l.total.euro()); }, {}, RightAligned},
        {TTBClaimWorksheet::tr("Gross"), [](const Row &l) { return QVariant(l.gross.euro()); }, {}, RightAligned},
        {TTBClaimWorksheet::tr("Refund"), [](const Row &l) { return QVariant(l.refund.euro()); }, {}, RightAligned},
        {TTBClaimWorksheet::tr("Associated"),
         [](const Row &l) { return QVariant(l.associated ? TTBClaimWorksheet::tr("Yes") : QString()); }, {}},
    };
}

} // namespace

TTBClaimWorksheet::TTBClaimWorksheet(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 1020, QStringLiteral("TBClaimWorksheet")}, parent),
      ui(std::make_unique<Ui::TTBClaimWorksheet>()), m_lines(new ui::RowsModel<ClaimLineRow>(lineColumns(), this))
{
    ui->setupUi(this);
    ui->WorksheetGrid->setModel(m_lines);
    initConventions(ui->HelpBtn, ui->FinBtn);
    helpPanel()->setHelpParagraphs("TTBClaimWorksheet", HelpText);
    ui->ClaimDateEdit->setDate(QDate::currentDate());
    ui->TaxYearSpin->setValue(std::max(session.CurrentAccountPeriod - 1, ReliefScheme::FirstTaxYear));
    connect(ui->TaxYearSpin, &QSpinBox::valueChanged, this, &TTBClaimWorksheet::TaxYearSpinChange);
    connect(ui->PrintBtn, &QPushButton::clicked, this, &TTBClaimWorksheet::PrintBtnClick);
    connect(ui->CsvBtn, &QPushButton::clicked, this, &TTBClaimWorksheet::CsvBtnClick);
    connect(ui->RecordBtn, &QPushButton::clicked, this, &TTBClaimWorksheet::RecordBtnClick);
    guard([&] {
        QStringList warnings;
        for (int year : ReliefReports::lastChanceYears(session))
            warnings << tr("Claims for %1 must go in by 31/12/%2.").arg(year).arg(ReliefScheme::lastClaimYear(year));
        ui->WarningLbl->setText(warnings.join(' '));
        ui->WarningLbl->setVisible(!warnings.isEmpty());
    });
    TaxYearSpinChange(ui->TaxYearSpin->value());
}

TTBClaimWorksheet::~TTBClaimWorksheet() = default;

void TTBClaimWorksheet::TaxYearSpinChange(int year)
{
    guard([&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        m_sheet = ReliefReports::read(session, year).worksheet;
        m_lines->setRows(m_sheet.lines);
        ui::fitColumns(ui->WorksheetGrid);
        ui->TotalsLbl->setText(tr("Claim for %1: %2 donors, year totals %3, gross %4, refund %5")
                                   .arg(year)
                                   .arg(m_sheet.lines.size())
                                   .arg(m_sheet.total.euro(), m_sheet.gross.euro(),
                                        m_sheet.refund.euro()));
        ui->RecordBtn->setEnabled(!m_sheet.lines.isEmpty() && !session.data.isReadOnly());
        ui->CsvBtn->setEnabled(!m_sheet.lines.isEmpty());
    });
}

void TTBClaimWorksheet::PrintBtnClick()
{
    guard([&] { ReliefReports::print(session, this, m_chooser, ReliefReports::worksheet(session, m_sheet)); });
}

void TTBClaimWorksheet::CsvBtnClick()
{
    guard([&] {
        const QString path = session.files.saveFile({tr("Save Claim Worksheet"),
                                                     QStringLiteral("Claim %1.csv").arg(m_sheet.year),
                                                     tr("CSV files (*.csv)"), QStringLiteral("csv")});
        if (path.isEmpty())
            return;
        CsvFile::save(path, TaxYear::table(m_sheet), session.data.permissionsFrom());
    });
}

void TTBClaimWorksheet::RecordBtnClick()
{
    guard([&] {
        const QDate on = ui->ClaimDateEdit->date();
        if (!on.isValid()) {
            session.messages.show(tr("Information required"),
                                  tr("Type the date the claim went to Revenue, as dd/mm/yyyy."));
            ui->ClaimDateEdit->setFocus();
            return;
        }
        const QString text = tr("Record the claim for %1: %2 donors, a refund of %3?\r\n\r\nThose donors "
                                            "then leave the worksheet of %1.")
                                 .arg(m_sheet.year)
                                 .arg(m_sheet.lines.size())
                                 .arg(m_sheet.refund.euro());
        if (!session.messages.confirmed(tr("Confirm"), text, Messages::Buttons::OkCancel))
            return;
        ClaimRow claim;
        claim.parishId = session.CurrentParishID;
        claim.taxYear = m_sheet.year;
        claim.claimedOn = on;
        claim.reference = ui->ReferenceEdit->text().trimmed();
        claim.total = m_sheet.total;
        claim.gross = m_sheet.gross;
        claim.refund = m_sheet.refund;
        ClaimStore(session.data).record(claim, m_sheet.lines);
        ui->ReferenceEdit->clear();
        TaxYearSpinChange(m_sheet.year);
    });
}
