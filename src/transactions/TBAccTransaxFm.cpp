#include "transactions/TBAccTransaxFm.h"
#include "ui_TBAccTransaxFm.h"

#include "exchange/ListFile.h"
#include "exchange/logic/ReportTables.h"
#include "data/AccountStore.h"
#include "data/DateCodec.h"
#include "data/ExpCatStore.h"
#include "data/FieldText.h"
#include "data/TransactionStore.h"
#include "transactions/AmountRules.h"
#include "transactions/TBEditAccTransax.h"
#include "ui/HelpPanel.h"
#include "ui/IdListModel.h"

#include <QHeaderView>

namespace {

enum Column { CrColumn, DateColumn, ChequeColumn, PayeeColumn, AmountColumn, NotesColumn };

// The account's transactions of the year as the store lists them; nothing is typed here.
QList<ui::RowsModel<TransactionListRow>::Column> columns()
{
    using Row = TransactionListRow;
    return {
        {TTBAccTransaxFm::tr("Cr"), [](const Row &r) { return QVariant(r.crdb); }, {}},
        {TTBAccTransaxFm::tr("Date"), [](const Row &r) { return QVariant(DateCodec::displayMoment(r.transactionDate)); }, {}},
        {TTBAccTransaxFm::tr("Chq. No."), [](const Row &r) { return QVariant(r.cheque); }, {}},
        {TTBAccTransaxFm::tr("Payer/payee"), [](const Row &r) { return QVariant(r.payee); }, {}},
        {QStringLiteral("amount"), [](const Row &r) { return QVariant(r.amount); }, {}, Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("notes"), [](const Row &r) { return QVariant(r.notes); }, {}},
    };
}

} // namespace

TTBAccTransaxFm::TTBAccTransaxFm(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 688, "TBAccTransaxFm"}, parent),
      ui(std::make_unique<Ui::TTBAccTransaxFm>()), m_rows(new ui::RowsModel<TransactionListRow>(columns(), this))
{
    ui->setupUi(this);
    ui->DBGrid1->setModel(m_rows);
    initConventions(ui->HelpBtn, ui->FinBtn);
    // One flowing line per paragraph: the memo wraps it to the width of the panel.
    helpPanel()->setHelpParagraphs("TTBAccTransaxFm", {
        {QT_TRANSLATE_NOOP("TTBAccTransaxFm", "Select the local account from " "the dropdown selection.")},
        {QT_TRANSLATE_NOOP("TTBAccTransaxFm", "Enter details of transaction ito " "fields. Different details are " "required for credit as opposed "
         "to debit.")},
        {QT_TRANSLATE_NOOP("TTBAccTransaxFm", "Click 'Add this' button to save " "the details. Add another if " "required.")},
        {QT_TRANSLATE_NOOP("TTBAccTransaxFm", "To change or delete a saved " "record, highlight it by clicking " "on it in the table, then click the "
         "'Edit transaction' button.")},
        {QT_TRANSLATE_NOOP("TTBAccTransaxFm", "Click Finished when complete.")},
    });
    helpPanel()->moreHelpButton()->setToolTip(tr("Click to enter the help system"));
    QFont bold = ui->DBGrid1->horizontalHeader()->font();
    bold.setBold(true);
    ui->DBGrid1->horizontalHeader()->setFont(bold);
    showTenRows();
    m_listViewport = ui->DBGrid1->viewport();
    m_listViewport->installEventFilter(this);

    connect(ui->AccountNameCombo, &QComboBox::currentIndexChanged, this, &TTBAccTransaxFm::AccountNameComboChange);
    connect(ui->CreditCheckBox, &QCheckBox::toggled, this, &TTBAccTransaxFm::CreditCheckBoxClick);
    connect(ui->AddThisBtn, &QPushButton::clicked, this, &TTBAccTransaxFm::AddThisBtnClick);
    connect(ui->EditTxBtn, &QPushButton::clicked, this, &TTBAccTransaxFm::EditTxBtnClick);
    connect(ui->CsvBtn, &QPushButton::clicked, this, &TTBAccTransaxFm::CsvBtnClick);
    guard([this] { FormCreate(); });
}

TTBAccTransaxFm::~TTBAccTransaxFm() = default;

void TTBAccTransaxFm::FormCreate()
{
    const QSignalBlocker quiet(ui->AccountNameCombo);
    ui::setIdList(ui->AccountNameCombo, ui::idEntries(AccountStore(session.data).activeOfParish(session.CurrentParishID),
                                                      &AccountRow::accName, &AccountRow::accountId));
    ui->ExpCatCombo->clear();
    for (const ExpCatRow &category : ExpCatStore(session.data).allByName())
        ui->ExpCatCombo->addItem(category.expCatName);
    ui->ExpCatCombo->setCurrentIndex(-1);
    CreditCheckBoxClick();
    fitColumns();
}

void TTBAccTransaxFm::AccountNameComboChange(int index)
{
    guard([&] {
        if (index < 0)
            return;
        m_accountId = ui->AccountNameCombo->itemData(index).toInt();
        // An archive's transactions are listed and opened, never entered.
        ui->EntryArea->setEnabled(!changesRefused());
        newEntry();
        refreshList();
    });
}

void TTBAccTransaxFm::CreditCheckBoxClick()
{
    const bool credit = ui->CreditCheckBox->isChecked();
    ui->PayLbl->setText(credit ? tr("Payer") : tr("Payee"));
    const QList<QWidget *> debitOnly = {ui->ChqRBtn, ui->DDRBtn, ui->TrxRBtn, ui->ChqNoLbl,
                                        ui->ChqNoEdit, ui->ExpCatLbl, ui->ExpCatCombo};
    for (QWidget *w : debitOnly)
        w->setEnabled(!credit);
}

void TTBAccTransaxFm::AddThisBtnClick()
{
    guard([&] {
        if (!m_accountId || !CheckTransaction())
            return;
        storeEntry();
        newEntry();
        ui->ExpCatCombo->setCurrentIndex(-1);
        ui->ExpCatCombo->clearEditText();
        refreshList();
        ui->DBEdit5->setFocus();
    });
}

bool TTBAccTransaxFm::CheckTransaction()
{
    const int year = session.CurrentAccountPeriod;
    const std::optional<QDateTime> date = FieldText::moment(ui->DBEdit5->text());
    const Money amount = FieldText::amount(ui->DBEdit3->text()).value_or(Money());
    const bool noPayee = ui->DBEdit2->text().trimmed().isEmpty();

    // One message: a later failing check replaces the text of an earlier one.
    QString message;
    if (!date || date->date() < QDate(year, 1, 1) || date->date() > QDate(year, 12, 31)) {
        message = tr("Date not valid for current year");
    } else if (!AmountRules::isTransactionAmount(amount)) {
        message = AmountRules::noTransactionAmount();
    } else if (ui->CreditCheckBox->isChecked()) {
        if (noPayee)
            message = tr("Enter payer information.");
    } else {
        if (ui->ChqRBtn->isChecked() && ui->ChqNoEdit->text().trimmed().isEmpty())
            message = tr("Cheque transaction selected\r\n - please enter cheque number.");
        if (noPayee)
            message = tr("Enter payee information.");
        else if (ui->ExpCatCombo->currentText().trimmed().isEmpty())
            message = tr("Select an expenditure category for this entry.");
    }
    if (message.isEmpty())
        return true;
    session.messages.show(tr("Information required"), message);
    return false;
}

void TTBAccTransaxFm::storeEntry()
{
    TransactionRow row;
    row.parishId = session.CurrentParishID;
    row.accountId = m_accountId;
    row.credit = ui->CreditCheckBox->isChecked();
    row.transactionDate = FieldText::requiredMoment(ui->DBEdit5->text());
    row.payee = ui->DBEdit2->text();
    row.amount = FieldText::requiredAmount(ui->DBEdit3->text());
    row.notes = ui->DBEdit4->text();
    if (!row.credit) {
        row.chequeNo = chequeNoOfEntry();
        row.expCatId = ExpCatStore(session.data).idByName(ui->ExpCatCombo->currentText().trimmed()).value_or(0);
    }
    TransactionStore(session.data).insert(row);
}

int TTBAccTransaxFm::chequeNoOfEntry() const
{
    if (ui->DDRBtn->isChecked())
        return TransactionStore::DirectDebit;
    if (ui->TrxRBtn->isChecked())
        return TransactionStore::Transfer;
    return FieldText::chequeNumber(ui->ChqNoEdit->text());
}

void TTBAccTransaxFm::newEntry()
{
    ui->CreditCheckBox->setChecked(false);
    CreditCheckBoxClick();
    const QList<QLineEdit *> boxes = {ui->ChqNoEdit, ui->DBEdit5, ui->DBEdit2, ui->DBEdit3, ui->DBEdit4};
    for (QLineEdit *edit : boxes)
        edit->clear();
}

void TTBAccTransaxFm::CsvBtnClick()
{
    guard([&] {
        if (!m_accountId)
            return;
        const QList<TransactionListRow> rows =
            TransactionStore(session.data).accountYear(m_accountId, session.CurrentAccountPeriod);
        ListFile::save(session,
                       QStringLiteral("%1 %2").arg(ui->AccountNameCombo->currentText(), QString::number(session.CurrentAccountPeriod)),
                       ReportTables::transactions(rows));
    });
}

void TTBAccTransaxFm::refreshList()
{
    const QList<TransactionListRow> rows =
        TransactionStore(session.data).accountYear(m_accountId, session.CurrentAccountPeriod);
    m_rows->setRows(rows);
    fitColumns();
    if (!rows.isEmpty())
        ui->DBGrid1->setCurrentIndex(m_rows->index(0, CrColumn));
}

void TTBAccTransaxFm::showTenRows()
{
    QTableView *grid = ui->DBGrid1;
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height()
                           + 10 * grid->verticalHeader()->defaultSectionSize() + 2 * grid->frameWidth());
}

void TTBAccTransaxFm::fitColumns()
{
    QTableView *grid = ui->DBGrid1;
    grid->resizeColumnsToContents();
    // Cr, date, cheque number and amount are never cut. Payee and notes share what is left of the
    // width, the notes keeping up to half of it, so the list never scrolls sideways; a longer text
    // is cut short and reads whole in the edit dialog.
    QHeaderView *header = grid->horizontalHeader();
    int whole = 0;
    for (const int c : {CrColumn, DateColumn, ChequeColumn, AmountColumn})
        whole += header->sectionSize(c);
    const int left = std::max(0, grid->viewport()->width() - whole);
    const int notes = std::min(header->sectionSize(NotesColumn), left / 2);
    const int payee = std::min(header->sectionSize(PayeeColumn), left - notes);
    header->resizeSection(PayeeColumn, payee);
    header->resizeSection(NotesColumn, std::max(0, left - payee));
}

bool TTBAccTransaxFm::eventFilter(QObject *watched, QEvent *event)
{
    // The list's width changes as the screen is laid out and as its vertical scroll bar comes and goes.
    if (watched == m_listViewport && event->type() == QEvent::Resize)
        fitColumns();
    return TBScreen::eventFilter(watched, event);
}

void TTBAccTransaxFm::EditTxBtnClick()
{
    guard([&] {
        const int current = ui->DBGrid1->currentIndex().row();
        if (current < 0)
            return;
        const int id = m_rows->at(current).transactionId;
        const std::optional<TransactionRow> row = TransactionStore(session.data).find(session.CurrentParishID, id);
        if (!row)
            return;
        TTBEditAccTransax dialog(session, *row, this);
        dialog.exec();
        refreshList();
    });
}
