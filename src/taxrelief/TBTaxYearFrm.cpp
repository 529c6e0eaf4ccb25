#include "taxrelief/TBTaxYearFrm.h"
#include "ui_TBTaxYearFrm.h"

#include "ui/GridColumns.h"
#include "ui/HelpPanel.h"

#include <QApplication>
#include <QScopeGuard>

namespace {

const QList<QStringList> HelpText = {
    {QT_TRANSLATE_NOOP("TTBTaxYearFrm", "Choose the tax year: the donors whose gifts dated in that year come to €250 or more are listed in four "
     "groups, each with its total.")},
    {QT_TRANSLATE_NOOP("TTBTaxYearFrm", "'Certified' donors have a certificate for the year and are claimed for on the claim worksheet; "
     "'Not certified' donors could be, once they sign one.")},
    {QT_TRANSLATE_NOOP("TTBTaxYearFrm", "'Certificate letters' prints for each donor without a certificate the year's statement of gifts and the "
     "certificate form, filled in, ready to sign and return.")},
    {QT_TRANSLATE_NOOP("TTBTaxYearFrm", "'Renewal letters' prints a letter with the next form for each enduring certificate (CHY3) that ends with "
     "the year.")},
};

constexpr Qt::Alignment RightAligned = Qt::AlignRight | Qt::AlignVCenter;

QList<ui::RowsModel<TTBTaxYearFrm::GroupLine>::Column> listColumns()
{
    using Row = TTBTaxYearFrm::GroupLine;
    return {
        {TTBTaxYearFrm::tr("Group"), [](const Row &r) { return QVariant(r.group); }, {}},
        {TTBTaxYearFrm::tr("Env. No."),
         [](const Row &r) { return QVariant(QString::number(r.line.donor.parishioner.envNo)); }, {}, RightAligned},
        {TTBTaxYearFrm::tr("Envelope holder"),
         [](const Row &r) {
             const ParishionerRow &p = r.line.donor.parishioner;
             return QVariant(p.lastName + ", " + p.firstName);
         },
         {}},
        {TTBTaxYearFrm::tr("Certificate"),
         [](const Row &r) {
             const auto &c = r.line.certificate;
             return QVariant(c ? c->type + " " + c->donorName : QString());
         },
         {}},
        {TTBTaxYearFrm::tr("Year total"), [](const Row &r) { return QVariant(r.line.donor.total.euro()); }, {},
         RightAligned},
    };
}

} // namespace

TTBTaxYearFrm::TTBTaxYearFrm(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 980, QStringLiteral("TBTaxYearFrm")}, parent),
      ui(std::make_unique<Ui::TTBTaxYearFrm>()), m_lines(new ui::RowsModel<GroupLine>(listColumns(), this))
{
    ui->setupUi(this);
    ui->ListGrid->setModel(m_lines);
    initConventions(ui->HelpBtn, ui->FinBtn);
    helpPanel()->setHelpParagraphs("TTBTaxYearFrm", HelpText);
    // The year just ended is the one whose claims are being made.
    ui->TaxYearSpin->setValue(std::max(session.CurrentAccountPeriod - 1, ReliefScheme::FirstTaxYear));
    connect(ui->TaxYearSpin, &QSpinBox::valueChanged, this, &TTBTaxYearFrm::TaxYearSpinChange);
    connect(ui->PrintListBtn, &QPushButton::clicked, this, &TTBTaxYearFrm::PrintListBtnClick);
    connect(ui->LettersBtn, &QPushButton::clicked, this, &TTBTaxYearFrm::LettersBtnClick);
    connect(ui->RenewalBtn, &QPushButton::clicked, this, &TTBTaxYearFrm::RenewalBtnClick);
    TaxYearSpinChange(ui->TaxYearSpin->value());
}

TTBTaxYearFrm::~TTBTaxYearFrm() = default;

void TTBTaxYearFrm::TaxYearSpinChange(int year)
{
    guard([&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        m_list = ReliefReports::read(session, year).list;
        QList<GroupLine> rows;
        QStringList totals;
        const auto addGroup = [&](const QString &name, const QList<TaxYear::ListLine> &lines) {
            for (const TaxYear::ListLine &line : lines)
                rows.append({name, line});
            totals << QStringLiteral("%1: %2, %3").arg(name).arg(lines.size()).arg(TaxYear::YearList::total(lines).euro());
        };
        addGroup(tr("Certified"), m_list.certified);
        addGroup(tr("Not certified"), m_list.notCertified);
        addGroup(tr("Associated"), m_list.associated);
        addGroup(tr("Over %1").arg(ReliefScheme::capText()), m_list.overCap);
        m_lines->setRows(rows);
        ui->TotalsLbl->setText(totals.join(QStringLiteral("\n")));
        ui::fitColumns(ui->ListGrid);
        if (!rows.isEmpty())
            ui->ListGrid->setCurrentIndex(m_lines->index(0, 0));
    });
}

void TTBTaxYearFrm::PrintListBtnClick()
{
    guard([&] { ReliefReports::print(session, this, m_chooser, ReliefReports::yearList(session, m_list)); });
}

void TTBTaxYearFrm::LettersBtnClick()
{
    guard([&] { ReliefReports::print(session, this, m_chooser, ReliefReports::certificateLetters(session, m_list)); });
}

void TTBTaxYearFrm::RenewalBtnClick()
{
    guard([&] {
        ReliefReports::print(session, this, m_chooser, ReliefReports::renewalLetters(session, ui->TaxYearSpin->value()));
    });
}
