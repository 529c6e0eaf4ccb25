#include "transactions/TBEditAccTransax.h"
#include "ui_TBEditAccTransax.h"

#include "data/AsRead.h"
#include "data/ExpCatStore.h"
#include "data/FieldText.h"
#include "data/Money.h"
#include "transactions/AmountRules.h"
#include "ui/ViewOnly.h"

TTBEditAccTransax::TTBEditAccTransax(Session &session, const TransactionRow &transaction, QWidget *parent)
    : TBScreen(session, {}, parent), ui(std::make_unique<Ui::TTBEditAccTransax>()), m_row(transaction)
{
    ui->setupUi(this);
    initConventions(nullptr, ui->FinBtn);
    connect(ui->Button1, &QPushButton::clicked, this, &TTBEditAccTransax::Button1Click);
    guard([this] { showTransaction(); });
    // An archive's transaction is read whole here, never changed or deleted.
    if (changesRefused())
        setViewOnly();
}

void TTBEditAccTransax::setViewOnly()
{
    ui::viewOnly({ui->DBCheckBox1, ui->DBEdit5, ui->DBEdit2, ui->DBEdit3, ui->DBEdit1, ui->DBEdit4, ui->ExpCatCombo,
                  ui->Button1});
}

void TTBEditAccTransax::showStored()
{
    if (const std::optional<TransactionRow> stored = TransactionStore(session.data).find(m_row.parishId, m_row.transactionId)) {
        m_row = *stored;
        showTransaction();
        return;
    }
    m_deleted = true;
    setViewOnly();
}

TTBEditAccTransax::~TTBEditAccTransax() = default;

void TTBEditAccTransax::showTransaction()
{
    ui->DBCheckBox1->setChecked(m_row.credit);
    ui->DBEdit5->setMoment(m_row.transactionDate);
    ui->DBEdit2->setText(m_row.chequeNo ? QString::number(m_row.chequeNo) : QString());
    ui->DBEdit3->setText(m_row.payee);
    ui->DBEdit1->setText(m_row.amount.plain());
    ui->DBEdit4->setText(m_row.notes);
    // A long payee or note is read from its start.
    for (QLineEdit *edit : {ui->DBEdit3, ui->DBEdit4})
        edit->home(false);
    ui->ExpCatCombo->clear();
    QString category;
    for (const ExpCatRow &c : ExpCatStore(session.data).allByName()) {
        ui->ExpCatCombo->addItem(c.expCatName);
        if (c.expCatId == m_row.expCatId)
            category = c.expCatName;
    }
    ui->ExpCatCombo->setCurrentIndex(ui->ExpCatCombo->findText(category));
    ui->ExpCatCombo->setEditText(category);
}

void TTBEditAccTransax::Button1Click()
{
    guard([&] {
        if (session.messages.confirmed(tr("Confirm delete"), tr("Are you sure you want to delete this tranaction?"),
                                       Messages::Buttons::YesNo, Messages::Default::Decline)) {
            AsRead::refreshedIfChanged([this] { TransactionStore(session.data).remove(m_row); },
                                       [this] { showStored(); });
            m_deleted = true;
        }
        accept();
    });
}

QString TTBEditAccTransax::refusal() const
{
    const int year = session.CurrentAccountPeriod;
    const std::optional<QDateTime> date = FieldText::moment(ui->DBEdit5->text());
    if (date && (date->date() < QDate(year, 1, 1) || date->date() > QDate(year, 12, 31)))
        return TTBEditAccTransax::tr("Date not valid for current year");
    if (!AmountRules::isTransactionAmount(FieldText::amount(ui->DBEdit1->text()).value_or(Money())))
        return AmountRules::noTransactionAmount();
    if (ui->DBCheckBox1->isChecked())
        return {};
    const std::optional<int> cheque = FieldText::integer(ui->DBEdit2->text());
    const bool listed = cheque && (*cheque > 0 || *cheque == TransactionStore::DirectDebit ||
                                   *cheque == TransactionStore::Transfer);
    return listed ? QString() : TTBEditAccTransax::tr("Cheque transaction selected\r\n - please enter cheque number.");
}

// A change that would take the transaction out of the account's list of the year could never be
// opened again from there, and one without an amount could not have been entered: either is
// refused, and the dialog stays open to be mended or deleted.
void TTBEditAccTransax::done(int result)
{
    if (!m_deleted && !changesRefused()) {
        QString reason;
        if (!guard([&] { reason = refusal(); }))
            return;
        if (!reason.isEmpty()) {
            session.messages.show(tr("Information required"), reason);
            return;
        }
    }
    TBScreen::done(result);
}

void TTBEditAccTransax::settlePending()
{
    if (m_deleted || changesRefused())
        return;
    TransactionRow row = m_row;
    row.credit = ui->DBCheckBox1->isChecked();
    row.transactionDate = FieldText::requiredMoment(ui->DBEdit5->text());
    row.chequeNo = FieldText::integer(ui->DBEdit2->text()).value_or(0);
    row.payee = ui->DBEdit3->text();
    row.amount = FieldText::requiredAmount(ui->DBEdit1->text());
    row.notes = ui->DBEdit4->text();
    row.expCatId = ExpCatStore(session.data).idByName(ui->ExpCatCombo->currentText().trimmed()).value_or(0);
    if (row == m_row)
        return;
    AsRead::refreshedIfChanged([&] { TransactionStore(session.data).update(row, m_row); }, [this] { showStored(); });
    m_row = row;
}
