#include "taxrelief/TBCertificates.h"
#include "ui_TBCertificates.h"

#include "data/AsRead.h"
#include "data/DateCodec.h"
#include "data/TBDataMod.h"
#include "reports/drawing/TaxReliefReports.h"
#include "taxrelief/logic/TaxYear.h"
#include "ui/DateBox.h"
#include "ui/GridColumns.h"
#include "ui/HelpPanel.h"

namespace {

const QList<QStringList> HelpText = {
    {QT_TRANSLATE_NOOP("TTBCertificates", "Choose a parishioner on the left: their certificates are listed opposite, the latest first.")},
    {QT_TRANSLATE_NOOP("TTBCertificates", "To add one, click 'New', fill in the boxes as the signed certificate reads, and click 'Add certificate'. "
     "A CHY3 covers its first tax year and the four following; a CHY4 one year, never one a CHY3 of the donor "
     "covers.")},
    {QT_TRANSLATE_NOOP("TTBCertificates", "To mend one, choose it, change the boxes and click 'Store correction'. When a donor withdraws a "
     "certificate, choose it and click 'Cancel certificate'. 'Delete' is only for one entered in error that no "
     "claim has used.")},
    {QT_TRANSLATE_NOOP("TTBCertificates", "The list at the foot shows the certificates that end this year and next, for the renewal letters.")},
};

constexpr Qt::Alignment RightAligned = Qt::AlignRight | Qt::AlignVCenter;

QString shown(const QDate &date) { return date.isValid() ? DateCodec::display(date) : QString(); }

// The lists are models over the store's rows, never an item per cell: the register's is the whole parish.
QList<ui::RowsModel<ParishionerRow>::Column> parishionerColumns()
{
    return {
        {TTBCertificates::tr("Env. No."), [](const ParishionerRow &r) { return QVariant(QString::number(r.envNo)); },
         {}, RightAligned},
        {TTBCertificates::tr("Last Name"), [](const ParishionerRow &r) { return QVariant(r.lastName); }, {}},
        {TTBCertificates::tr("First Name"), [](const ParishionerRow &r) { return QVariant(r.firstName); }, {}},
    };
}

QList<ui::RowsModel<CertificateRow>::Column> certificateColumns()
{
    using Row = CertificateRow;
    return {
        {TTBCertificates::tr("Type"), [](const Row &c) { return QVariant(c.type); }, {}},
        {TTBCertificates::tr("Donor"), [](const Row &c) { return QVariant(c.donorName); }, {}},
        {TTBCertificates::tr("PPS number"), [](const Row &c) { return QVariant(c.pps); }, {}},
        {TTBCertificates::tr("First year"), [](const Row &c) { return QVariant(QString::number(c.firstYear)); }, {},
         RightAligned},
        {TTBCertificates::tr("Last year"), [](const Row &c) { return QVariant(QString::number(c.lastYear)); }, {},
         RightAligned},
        {TTBCertificates::tr("Signed on"), [](const Row &c) { return QVariant(shown(c.signedOn)); }, {}},
        {TTBCertificates::tr("Received on"), [](const Row &c) { return QVariant(shown(c.receivedOn)); }, {}},
        {TTBCertificates::tr("Cancelled on"), [](const Row &c) { return QVariant(shown(c.cancelledOn)); }, {}},
        {TTBCertificates::tr("Associated"),
         [](const Row &c) { return QVariant(c.associated ? TTBCertificates::tr("Yes") : QString()); }, {}},
        {TTBCertificates::tr("Notes"), [](const Row &c) { return QVariant(c.notes); }, {}},
    };
}

// The certificates that end this year and next, for the renewal letters.
QList<ui::RowsModel<CertificateRow>::Column> endingColumns()
{
    using Row = CertificateRow;
    return {
        {TTBCertificates::tr("Env. No."), [](const Row &c) { return QVariant(QString::number(c.envNo)); }, {},
         RightAligned},
        {TTBCertificates::tr("Donor"), [](const Row &c) { return QVariant(c.donorName); }, {}},
        {TTBCertificates::tr("Type"), [](const Row &c) { return QVariant(c.type); }, {}},
        {TTBCertificates::tr("Last year"), [](const Row &c) { return QVariant(QString::number(c.lastYear)); }, {},
         RightAligned},
    };
}

} // namespace

TTBCertificates::TTBCertificates(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 1340, QStringLiteral("TBCertificates")}, parent),
      ui(std::make_unique<Ui::TTBCertificates>()), m_store(session.data),
      m_parishioners(new ui::RowsModel<ParishionerRow>(parishionerColumns(), this)),
      m_certificates(new ui::RowsModel<CertificateRow>(certificateColumns(), this)),
      m_ending(new ui::RowsModel<CertificateRow>(endingColumns(), this))
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    helpPanel()->setHelpParagraphs("TTBCertificates", HelpText);
    ui->CertificateGrid->setMinimumHeight(120);
    ui->EndingGrid->setMinimumHeight(120);
    connect(ui->FindEdit, &QLineEdit::textChanged, this, &TTBCertificates::FindEditChange);
    ui->ParishionerGrid->setModel(m_parishioners);
    connect(ui->ParishionerGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TTBCertificates::ParishionerGridChange);
    ui->CertificateGrid->setModel(m_certificates);
    connect(ui->CertificateGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TTBCertificates::CertificateGridChange);
    ui->EndingGrid->setModel(m_ending);
    connect(ui->TypeCombo, &QComboBox::currentIndexChanged, this, &TTBCertificates::TypeComboChange);
    connect(ui->FirstYearSpin, &QSpinBox::valueChanged, this, &TTBCertificates::TypeComboChange);
    connect(ui->NewBtn, &QPushButton::clicked, this, &TTBCertificates::NewBtnClick);
    connect(ui->AddBtn, &QPushButton::clicked, this, &TTBCertificates::AddBtnClick);
    connect(ui->CorrectBtn, &QPushButton::clicked, this, &TTBCertificates::CorrectBtnClick);
    connect(ui->CancelCertBtn, &QPushButton::clicked, this, &TTBCertificates::CancelCertBtnClick);
    connect(ui->DeleteBtn, &QPushButton::clicked, this, &TTBCertificates::DeleteBtnClick);
    const bool writable = !session.data.isReadOnly();
    for (QWidget *w : std::initializer_list<QWidget *>{ui->NewBtn, ui->AddBtn, ui->CorrectBtn, ui->CancelCertBtn,
                                                       ui->DeleteBtn})
        w->setEnabled(writable);
    guard([&] {
        m_parishioners->setRows(ParishionerStore(session.data).ofParish(session.CurrentParishID,
                                                                        ParishionerStore::Order::EnvNo));
        ui::fitColumns(ui->ParishionerGrid);
        reloadEnding();
    });
    if (!m_parishioners->rows().isEmpty())
        ui->ParishionerGrid->setCurrentIndex(m_parishioners->index(0, 0));
    else
        ParishionerGridChange();
}

TTBCertificates::~TTBCertificates() = default;

int TTBCertificates::currentEnvNo() const
{
    const int row = ui->ParishionerGrid->currentIndex().row();
    return row >= 0 && row < m_parishioners->rows().size() ? m_parishioners->at(row).envNo : 0;
}

const CertificateRow *TTBCertificates::currentCertificate() const
{
    const int row = ui->CertificateGrid->currentIndex().row();
    return row >= 0 && row < m_certificates->rows().size() ? &m_certificates->at(row) : nullptr;
}

// An envelope number goes to that envelope (or the next); text goes to the first surname it begins.
void TTBCertificates::FindEditChange(const QString &text)
{
    const QString key = text.trimmed();
    if (key.isEmpty() || m_parishioners->rows().isEmpty())
        return;
    bool isNumber = false;
    const int envNo = key.toInt(&isNumber);
    const QList<ParishionerRow> &rows = m_parishioners->rows();
    qsizetype at = isNumber ? ParishionerStore::nearestEnvNo(rows, envNo) : -1;
    for (qsizetype i = 0; !isNumber && i < rows.size(); ++i)
        if (rows.at(i).lastName.startsWith(key, Qt::CaseInsensitive)) {
            at = i;
            break;
        }
    if (at >= 0)
        ui->ParishionerGrid->setCurrentIndex(m_parishioners->index(int(at), 0));
}

void TTBCertificates::ParishionerGridChange()
{
    guard([&] { reloadCertificates(0); });
}

void TTBCertificates::reloadCertificates(int id)
{
    const int envNo = currentEnvNo();
    m_certificates->setRows(envNo ? m_store.ofEnvelope(session.CurrentParishID, envNo) : QList<CertificateRow>());
    const QList<CertificateRow> &rows = m_certificates->rows();
    int current = 0;
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).id == id)
            current = i;
    ui::fitColumns(ui->CertificateGrid);
    ui->CertificateGroup->setEnabled(envNo != 0);
    if (!rows.isEmpty())
        ui->CertificateGrid->setCurrentIndex(m_certificates->index(current, 0));
    else
        NewBtnClick();
}

void TTBCertificates::CertificateGridChange()
{
    const CertificateRow *c = currentCertificate();
    const bool chosen = c && !session.data.isReadOnly();
    ui->CorrectBtn->setEnabled(chosen);
    ui->CancelCertBtn->setEnabled(chosen && !c->cancelledOn.isValid());
    ui->DeleteBtn->setEnabled(chosen && !c->usedInClaim);
    if (c)
        showCertificate(*c);
}

void TTBCertificates::showCertificate(const CertificateRow &c)
{
    ui->TypeCombo->setCurrentText(c.type);
    ui->FirstYearSpin->setValue(c.firstYear);
    ui->DonorNameEdit->setText(c.donorName);
    ui->PpsEdit->setText(c.pps);
    ui->SignedOnEdit->setDate(c.signedOn);
    ui->ReceivedOnEdit->setDate(c.receivedOn);
    ui->AssociatedChk->setChecked(c.associated);
    ui->NotesEdit->setText(c.notes);
    TypeComboChange();
}

void TTBCertificates::TypeComboChange()
{
    const TaxYear::Checked checked = TaxYear::check(typed(), {});
    ui->LastYearLbl->setText(tr("to %1").arg(checked.row.lastYear));
}

void TTBCertificates::NewBtnClick()
{
    CertificateRow fresh;
    fresh.type = ReliefScheme::typeName(ReliefScheme::CertType::Chy3);
    fresh.firstYear = std::max(session.CurrentAccountPeriod, ReliefScheme::FirstTaxYear);
    const int row = ui->ParishionerGrid->currentIndex().row();
    if (row >= 0 && row < m_parishioners->rows().size()) {
        const ParishionerRow &p = m_parishioners->at(row);
        fresh.donorName = TaxReliefReports::donorName(p);
        const QString pps = ReliefScheme::normalPps(p.rsiNum);
        fresh.pps = ReliefScheme::validPps(pps) ? pps : QString();
    }
    ui->CertificateGrid->clearSelection();
    ui->CertificateGrid->setCurrentIndex(QModelIndex());
    showCertificate(fresh);
    ui->DonorNameEdit->setFocus();
}

CertificateRow TTBCertificates::typed() const
{
    CertificateRow row;
    if (const CertificateRow *c = currentCertificate())
        row = *c;
    row.parishId = session.CurrentParishID;
    row.envNo = currentEnvNo();
    row.type = ui->TypeCombo->currentText();
    row.firstYear = ui->FirstYearSpin->value();
    row.donorName = ui->DonorNameEdit->text();
    row.pps = ui->PpsEdit->text();
    row.signedOn = ui->SignedOnEdit->date();
    row.receivedOn = ui->ReceivedOnEdit->date();
    row.associated = ui->AssociatedChk->isChecked();
    row.notes = ui->NotesEdit->text().trimmed();
    return row;
}

bool TTBCertificates::checkAndStore(CertificateRow row, bool asNew)
{
    if (asNew) {
        row.id = 0;
        row.cancelledOn = QDate();
        row.usedInClaim = false;
    }
    for (DateBox *box : {ui->SignedOnEdit, ui->ReceivedOnEdit})
        if (!box->text().trimmed().isEmpty() && !box->date().isValid()) {
            session.messages.show(tr("Error!"), tr("'%1' is not a valid date: type it as "
                                                                          "dd/mm/yyyy.").arg(box->text()));
            box->setFocus();
            return false;
        }
    const TaxYear::Checked checked = TaxYear::check(row, m_certificates->rows());
    if (!checked.accepted()) {
        session.messages.show(tr("Action not permitted"), checked.refusal);
        return false;
    }
    if (asNew) {
        const int id = m_store.add(checked.row);
        reloadCertificates(id);
    } else {
        // The certificate corrected is the one chosen, as it was read.
        const CertificateRow asRead = *currentCertificate();
        AsRead::refreshedIfChanged([&] { m_store.correct(checked.row, asRead); },
                                   [&] { showStored(asRead.id); });
        reloadCertificates(checked.row.id);
    }
    reloadEnding();
    return true;
}

void TTBCertificates::AddBtnClick()
{
    if (!currentEnvNo())
        return;
    guard([&] { checkAndStore(typed(), true); });
}

void TTBCertificates::CorrectBtnClick()
{
    const CertificateRow *c = currentCertificate();
    if (!c)
        return;
    guard([&] {
        const CertificateRow row = typed();
        if (c->usedInClaim && (row.type != c->type || row.firstYear != c->firstYear)) {
            session.messages.show(tr("Action not permitted"),
                                  tr("This certificate has been used in a claim: its type and first tax "
                                                 "year stay as they are. Cancel it and add a new one instead."));
            return;
        }
        checkAndStore(row, false);
    });
}

void TTBCertificates::CancelCertBtnClick()
{
    const CertificateRow *c = currentCertificate();
    if (!c)
        return;
    guard([&] {
        const QDate today = QDate::currentDate();
        if (!session.messages.confirmed(tr("Confirm"),
                                        tr("Cancel the %1 of %2 as from today? It then covers no tax year "
                                                       "from %3 on.")
                                            .arg(c->type, c->donorName, QString::number(today.year())),
                                        Messages::Buttons::YesNo, Messages::Default::Decline))
            return;
        const CertificateRow asRead = *c;
        AsRead::refreshedIfChanged([&] { m_store.cancel(asRead, today); },
                                   [&] { showStored(asRead.id); });
        showStored(asRead.id);
    });
}

void TTBCertificates::DeleteBtnClick()
{
    const CertificateRow *c = currentCertificate();
    if (!c)
        return;
    guard([&] {
        if (c->usedInClaim) {
            session.messages.show(tr("Action not permitted"),
                                  tr("This certificate has been used in a claim: it can be cancelled, but "
                                                 "never deleted."));
            return;
        }
        if (!session.messages.confirmed(tr("Confirm delete"),
                                        tr("Delete the %1 of %2 for %3, entered in error?")
                                            .arg(c->type, c->donorName, QString::number(c->firstYear)),
                                        Messages::Buttons::YesNo, Messages::Default::Decline))
            return;
        AsRead::refreshedIfChanged([&] { m_store.remove(*c); },
                                   [&] { showStored(0); });
        showStored(0);
    });
}

void TTBCertificates::showStored(int id)
{
    reloadCertificates(id);
    reloadEnding();
}

void TTBCertificates::reloadEnding()
{
    const int year = session.CurrentAccountPeriod;
    ui->EndingLbl->setText(tr("Certificates that end in %1 or %2:").arg(year).arg(year + 1));
    m_ending->setRows(TaxYear::ending(m_store.covering(session.CurrentParishID, year, year + 1), year, year + 1));
    ui::fitColumns(ui->EndingGrid);
}
