#include "reports/TBPrintRptsDlg.h"
#include "ui_TBPrintRptsDlg.h"

#include "data/AccountStore.h"
#include "data/FieldText.h"
#include "data/FundStore.h"
#include "data/ParishionerStore.h"
#include "data/RegionStore.h"
#include "core/Messages.h"
#include "exchange/logic/ReportTables.h"
#include "reports/output/ReportOutput.h"
#include "ui/HelpPanel.h"
#include "ui/IdListModel.h"
#include "ui/ProgressWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QScopeGuard>

namespace {

const char *const AllSortedByRegion = QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "All (Sorted by region)");
const char *const InformationRequired = QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "Information required");

// The standard sheets: label pitch down the sheet and labels per column.
constexpr int Height2x7 = 38, Rows2x7 = 7;
constexpr int Height2x8 = 33, Rows2x8 = 8;

QButtonGroup *buttonGroup(QObject *parent, std::initializer_list<QAbstractButton *> buttons)
{
    auto *group = new QButtonGroup(parent);
    int id = 0;
    for (QAbstractButton *b : buttons)
        group->addButton(b, id++);
    return group;
}

void fillList(QComboBox *list, const QString &first, const QStringList &names)
{
    list->clear();
    list->addItem(first);
    list->addItems(names);
    list->setCurrentIndex(0);
}

} // namespace

TTBPrintRptsDlg::TTBPrintRptsDlg(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Verbose, 522, QStringLiteral("TBPrintRpts")}, parent),
      ui(new Ui::TTBPrintRptsDlg)
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->BitBtn3);
    helpPanel()->setHelpParagraphs("TTBPrintRptsDlg", {
        {QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "1 - Select group tab at top of "),
         QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "page.")},
        {QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "2 - Select style and content "),
         QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "required in report; not all options "),
         QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "will be available, depending on "),
         QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "the "),
         QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "type of report selected.")},
        {QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "3 - Click 'Preview' button if "),
         QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "desired, to see how the printed "),
         QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "report will look.")},
        {QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "4 - Click 'Print' button to send "),
         QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "report to printer. A subset of "),
         QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "pages can be selected at this "),
         QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "stage.")},
        {QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "5 - Print other reports as "),
         QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "required.")},
        {QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "6 - Click 'Finished' when "),
         QT_TRANSLATE_NOOP("TTBPrintRptsDlg", "complete.")},
    });
    // Room for the help text's longest lines as they stand.
    helpPanel()->setMinimumWidth(250);
    m_parishionerType = buttonGroup(this, {ui->PrRptTypeSummaryRBtn, ui->PrRptTypeLettersRBtn});
    m_valueChoice = buttonGroup(this, {ui->PrSelValGTRBtn, ui->PrSelValLTRBtn, ui->PrSelValZeroRBtn});
    m_fundType = buttonGroup(this, {ui->FdRptTypeSummaryRBtn, ui->FdRptTypeDetailRBtn});
    m_accountType = buttonGroup(this, {ui->AtRptTypeSummaryRBtn, ui->AtRptTypeDetailRBtn});
    m_labelType = buttonGroup(this, {ui->PrLblType2x7RBtn, ui->PrLblType2x8RBtn});
    m_labelSort = buttonGroup(this, {ui->PrLblSortEnvNoRBtn, ui->PrLblSortLastNameRBtn});
    buttonGroup(this, {ui->PrSelLocalRBtn, ui->PrSelCentralRBtn});
    ui->PrSelMonthCombo->addItems(ParishReports::months());
    ui->PrSelMonthCombo->setCurrentIndex(-1);
    ui->PrSelMonthCombo->setEditText(tr("<Select a month>"));
    connectControls();
    FormCreate();
}

TTBPrintRptsDlg::~TTBPrintRptsDlg() = default;

void TTBPrintRptsDlg::connectControls()
{
    // A radio group's handler runs when its choice changes; a check box's when its state does.
    const auto onChoice = [this](QButtonGroup *group, void (TTBPrintRptsDlg::*handler)()) {
        connect(group, &QButtonGroup::idToggled, this, [this, handler](int, bool checked) {
            if (checked)
                (this->*handler)();
        });
    };
    const auto onSelected = [this](QAbstractButton *radio, void (TTBPrintRptsDlg::*handler)()) {
        connect(radio, &QAbstractButton::toggled, this, [this, handler](bool checked) {
            if (checked)
                (this->*handler)();
        });
    };
    onChoice(m_parishionerType, &TTBPrintRptsDlg::PrRptTypeRGrpClick);
    onChoice(m_fundType, &TTBPrintRptsDlg::FdRptTypeRGrpClick);
    onChoice(m_accountType, &TTBPrintRptsDlg::AtRptTypeRGrpClick);
    onChoice(m_labelType, &TTBPrintRptsDlg::PrLblTypeRGrpClick);
    onSelected(ui->PrSelValZeroRBtn, &TTBPrintRptsDlg::PrSelValZeroRBtnClick);
    onSelected(ui->PrSelValGTRBtn, &TTBPrintRptsDlg::PrSelValGTRBtnClick);
    onSelected(ui->PrSelValLTRBtn, &TTBPrintRptsDlg::PrSelValLTRBtnClick);
    connect(ui->PrSelRgnChk, &QCheckBox::toggled, this, &TTBPrintRptsDlg::PrSelRgnChkClick);
    connect(ui->PrSelValChk, &QCheckBox::toggled, this, &TTBPrintRptsDlg::PrSelValChkClick);
    connect(ui->PrSelFundChk, &QCheckBox::toggled, this, &TTBPrintRptsDlg::PrSelFundChkClick);
    connect(ui->PrSelLocalChk, &QCheckBox::toggled, this, &TTBPrintRptsDlg::PrSelLocalChkClick);
    connect(ui->PrSelAccountChk, &QCheckBox::toggled, this, &TTBPrintRptsDlg::PrSelAccountChkClick);
    connect(ui->PrSelMonthChk, &QCheckBox::toggled, this, &TTBPrintRptsDlg::PrSelMonthChkClick);
    connect(ui->PrLblSelRgnChk, &QCheckBox::toggled, this, &TTBPrintRptsDlg::PrLblSelRgnChkClick);
    connect(ui->CustomLabelButton, &QPushButton::clicked, this, &TTBPrintRptsDlg::CustomLabelButtonClick);
    connect(ui->StandardLabelButton, &QPushButton::clicked, this, &TTBPrintRptsDlg::StandardLabelButtonClick);
    connect(ui->PrPrintBtn, &QPushButton::clicked, this, &TTBPrintRptsDlg::PrPrintBtnClick);
    connectLabelEdit(ui->EditTopMargin, &LabelSheet::LblTopMargin);
    connectLabelEdit(ui->EditLeftMargin, &LabelSheet::LblLeftMargin);
    connectLabelEdit(ui->EditLabelHeight, &LabelSheet::LblHeight);
    connectLabelEdit(ui->EditLabelWidth, &LabelSheet::LblWidth);
    connectLabelEdit(ui->EditLabelRows, &LabelSheet::LblRows);
    connectLabelEdit(ui->EditLabelCols, &LabelSheet::LblCols);
}

// Every change of a box's text sets its value; text that is no whole number keeps the last good one.
void TTBPrintRptsDlg::connectLabelEdit(QLineEdit *edit, int LabelSheet::*value)
{
    connect(edit, &QLineEdit::textChanged, this, [this, value](const QString &text) {
        guard([&] { m_labels.*value = FieldText::requiredInteger(text); });
    });
}

void TTBPrintRptsDlg::FormCreate()
{
    guard([&] { fillLists(); });
    m_labels = LabelSheet();
}

void TTBPrintRptsDlg::fillLists()
{
    QStringList regions;
    for (const RegionRow &r : RegionStore(session.data).ofParishByName(session.CurrentParishID))
        regions << r.regionName;
    fillList(ui->PrSelRgnCombo, tr("<Select Region>"), regions);
    fillList(ui->PrLblSelRgnCombo, tr(AllSortedByRegion), regions);
    QStringList funds;
    for (const FundRow &f : FundStore(session.data).activeInYear(session.CurrentParishID, session.CurrentAccountPeriod))
        funds << f.name;
    fillList(ui->PrSelFundCombo, tr("<Select Fund>"), funds);
    // Each account keeps its number, for the expenditure report.
    ui::setIdList(ui->PrSelAccountCombo,
                  QList<ui::IdListModel::Entry>{{tr("<Select Account>"), {}}}
                      + ui::idEntries(AccountStore(session.data).activeOfParish(session.CurrentParishID),
                                      &AccountRow::accName, &AccountRow::accountId));
    ui->PrSelAccountCombo->setCurrentIndex(0);
}

// --- Parishioners ---

void TTBPrintRptsDlg::PrRptTypeRGrpClick()
{
    const bool letters = ui->PrRptTypeLettersRBtn->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ui->PrAddCmntText), static_cast<QWidget *>(ui->PrAddCmntMemo),
                       static_cast<QWidget *>(ui->PrSelRgnChk), static_cast<QWidget *>(ui->PrSelValChk)})
        w->setEnabled(letters);
    if (letters) {
        PrSelRgnChkClick();
        PrSelValChkClick();
        return;
    }
    for (QWidget *w : {static_cast<QWidget *>(ui->PrSelRgnCombo), static_cast<QWidget *>(ui->PrSelValGTRBtn),
                       static_cast<QWidget *>(ui->PrSelValLTRBtn), static_cast<QWidget *>(ui->PrSelValLbl),
                       static_cast<QWidget *>(ui->PrSelValEdit)})
        w->setEnabled(false);
}

void TTBPrintRptsDlg::PrSelRgnChkClick() { ui->PrSelRgnCombo->setEnabled(ui->PrSelRgnChk->isChecked()); }

void TTBPrintRptsDlg::PrSelValChkClick()
{
    const bool byValue = ui->PrSelValChk->isChecked();
    ui->PrSelValGTRBtn->setEnabled(byValue);
    ui->PrSelValLTRBtn->setEnabled(byValue);
    ui->PrSelValLbl->setEnabled(byValue);
    ui->PrSelValEdit->setEnabled(byValue && !ui->PrSelValZeroRBtn->isChecked());
}

void TTBPrintRptsDlg::PrSelValZeroRBtnClick() { ui->PrSelValEdit->setEnabled(false); }
void TTBPrintRptsDlg::PrSelValGTRBtnClick() { ui->PrSelValEdit->setEnabled(true); }
void TTBPrintRptsDlg::PrSelValLTRBtnClick() { ui->PrSelValEdit->setEnabled(true); }

LetterSelection TTBPrintRptsDlg::letterSelection() const
{
    LetterSelection s;
    s.byRegion = ui->PrSelRgnChk->isChecked();
    s.regionName = ui->PrSelRgnCombo->currentText();
    s.byValue = ui->PrSelValChk->isChecked();
    s.greaterOrEqual = ui->PrSelValGTRBtn->isChecked();
    s.isZero = ui->PrSelValZeroRBtn->isChecked();
    s.valueText = ui->PrSelValEdit->text();
    s.comment = ui->PrAddCmntMemo->toPlainText();
    return s;
}

// --- Funds ---

void TTBPrintRptsDlg::FdRptTypeRGrpClick()
{
    if (ui->FdRptTypeDetailRBtn->isChecked()) {
        ui->PrSelFundChk->setEnabled(true);
        return;
    }
    ui->PrSelFundChk->setChecked(false);
    ui->PrSelFundChk->setEnabled(false);
    ui->PrSelFundCombo->setEnabled(false);
}

void TTBPrintRptsDlg::PrSelFundChkClick() { ui->PrSelFundCombo->setEnabled(ui->PrSelFundChk->isChecked()); }

void TTBPrintRptsDlg::PrSelLocalChkClick()
{
    ui->PrSelLocalRBtn->setEnabled(ui->PrSelLocalChk->isChecked());
    ui->PrSelCentralRBtn->setEnabled(ui->PrSelLocalChk->isChecked());
}

// --- Accounts ---

void TTBPrintRptsDlg::AtRptTypeRGrpClick()
{
    const bool detailed = ui->AtRptTypeDetailRBtn->isChecked();
    ui->PrSelAccountChk->setEnabled(detailed);
    ui->PrSelMonthChk->setEnabled(detailed);
    ui->PrSelAccountCombo->setEnabled(false);
    ui->PrSelMonthCombo->setEnabled(false);
    if (!detailed)
        return;
    ui->PrSelAccountChk->setChecked(true);
    // Also when the box was ticked already: the account list follows it.
    PrSelAccountChkClick();
}

void TTBPrintRptsDlg::PrSelAccountChkClick() { ui->PrSelAccountCombo->setEnabled(ui->PrSelAccountChk->isChecked()); }
void TTBPrintRptsDlg::PrSelMonthChkClick() { ui->PrSelMonthCombo->setEnabled(ui->PrSelMonthChk->isChecked()); }

std::optional<PreparedReport> TTBPrintRptsDlg::accountsReport()
{
    if (!ui->AtRptTypeDetailRBtn->isChecked())
        return ParishReports::accountSummary(session);
    ExpenditureSelection selection;
    if (ui->PrSelAccountChk->isChecked()) {
        // The text shown, which may have been typed, names one of the listed accounts.
        const int index = ui->PrSelAccountCombo->findText(ui->PrSelAccountCombo->currentText(), Qt::MatchFixedString);
        if (index <= 0) {
            session.messages.show(tr(InformationRequired), tr("Select an account from the list, or untick "
                                                                      "Account to print the expenditure of every account."));
            ui->PrSelAccountCombo->setFocus();
            return std::nullopt;
        }
        selection.accountId = ui->PrSelAccountCombo->itemData(index).toInt();
        selection.accountName = ui->PrSelAccountCombo->itemText(index);
    }
    if (ui->PrSelMonthChk->isChecked()) {
        // The list holds the months alone, January first.
        selection.month = ui->PrSelMonthCombo->findText(ui->PrSelMonthCombo->currentText(), Qt::MatchFixedString) + 1;
        if (selection.month == 0) {
            session.messages.show(tr(InformationRequired), tr("Select a month from the list, or untick "
                                                                      "One month only to print the whole year."));
            ui->PrSelMonthCombo->setFocus();
            return std::nullopt;
        }
    }
    return ParishReports::accountExpenditure(session, selection);
}

// --- Labels ---

void TTBPrintRptsDlg::PrLblSelRgnChkClick() { ui->PrLblSelRgnCombo->setEnabled(ui->PrLblSelRgnChk->isChecked()); }

void TTBPrintRptsDlg::PrLblTypeRGrpClick() { setStandardSize(); }

void TTBPrintRptsDlg::setStandardSize()
{
    const bool first = ui->PrLblType2x7RBtn->isChecked();
    m_labels.LblHeight = first ? Height2x7 : Height2x8;
    m_labels.LblRows = first ? Rows2x7 : Rows2x8;
}

void TTBPrintRptsDlg::setCustomLabelsShown(bool shown)
{
    ui->PrLblTypeRGrp->setVisible(!shown);
    ui->CustomLabelButton->setVisible(!shown);
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->EditTopMargin, ui->EditLeftMargin, ui->EditLabelHeight, ui->EditLabelWidth, ui->EditLabelRows,
             ui->EditLabelCols, ui->LblTopMarginLbl, ui->LblLeftMarginLbl, ui->LblHeightLbl, ui->LblWidthLbl,
             ui->LblRowsLbl, ui->LblColsLbl})
        w->setVisible(shown);
    ui->StandardLabelButton->setVisible(shown);
}

void TTBPrintRptsDlg::CustomLabelButtonClick()
{
    setCustomLabelsShown(true);
    const LabelSheet values = m_labels;
    ui->EditTopMargin->setText(QString::number(values.LblTopMargin));
    ui->EditLeftMargin->setText(QString::number(values.LblLeftMargin));
    ui->EditLabelHeight->setText(QString::number(values.LblHeight));
    ui->EditLabelWidth->setText(QString::number(values.LblWidth));
    ui->EditLabelCols->setText(QString::number(values.LblCols));
    ui->EditLabelRows->setText(QString::number(values.LblRows));
    ui->EditTopMargin->setFocus();
}

void TTBPrintRptsDlg::StandardLabelButtonClick()
{
    setCustomLabelsShown(false);
    m_labels.LblTopMargin = LabelSheet().LblTopMargin;
    m_labels.LblLeftMargin = LabelSheet().LblLeftMargin;
    m_labels.LblWidth = LabelSheet().LblWidth;
    m_labels.LblCols = LabelSheet().LblCols;
    setStandardSize();
    ui->CustomLabelButton->setFocus();
}

PreparedReport TTBPrintRptsDlg::addressLabels() const
{
    using Regions = ParishionerStore::LabelRegions;
    const QString region = ui->PrLblSelRgnCombo->currentText();
    Regions regions = Regions::All;
    if (ui->PrLblSelRgnChk->isChecked())
        regions = region == tr(AllSortedByRegion) ? Regions::SortedByRegion : Regions::OneRegion;
    const auto order = ui->PrLblSortLastNameRBtn->isChecked() ? ParishionerStore::Order::LastName
                                                               : ParishionerStore::Order::EnvNo;
    const QList<LabelRow> rows = ParishionerStore(session.data).labels(session.CurrentParishID, order, regions, region);
    return {tr("Address Labels"),
            [rows, sheet = m_labels, showRegion = ui->PrLblShowRgn->isChecked()](ReportCanvas &c) {
                printAddressLabels(c, rows, sheet, showRegion);
            },
            rows.isEmpty() ? tr("No parishioner matches this selection: there are no labels to print.")
                           : QString(),
            [rows] { return ReportTables::addressList(rows); }};
}

// --- Print ---

void TTBPrintRptsDlg::PrPrintBtnClick()
{
    guard([&] {
        const std::optional<PreparedReport> report = RvSystem1Print();
        if (!report)
            return;
        if (!report->nothingToPrint.isEmpty()) {
            session.messages.show(tr("Report"), report->nothingToPrint, Messages::Buttons::Ok);
            return;
        }
        ReportOutput output(session, this);
        output.setChooser(m_chooser);
        output.run(report->name, report->draw, report->table);
    });
}

// The report of the page on top, with its rows read; nothing when a choice it needs is missing.
std::optional<PreparedReport> TTBPrintRptsDlg::RvSystem1Print()
{
    QWidget *page = ui->PageControl->currentWidget();
    if (page == ui->ParishionersPage) {
        if (!ui->PrRptTypeSummaryRBtn->isChecked()) {
            // The year's donors of a large parish take a while to read: a window shows how far the
            // read has come, and its Cancel goes back to this dialog with nothing made.
            ProgressWindow progress(windowTitle(), tr("Reading the donors"), this);
            progress.allowCancel();
            return ParishReports::statementLetters(session, letterSelection(), [&](qint64 done, qint64 total) {
                return !progress.cancelledAt(done, total);
            });
        }
        // Reading every donor of a large parish takes seconds: the pointer says the program is at work.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        return ParishReports::donationsSummary(session);
    }
    if (page == ui->FundsPage)
        return ui->FdRptTypeSummaryRBtn->isChecked() ? ParishReports::fundSummary(session)
                                                     : ParishReports::fundDetail(session);
    if (page == ui->AccountsPage)
        return accountsReport();
    return addressLabels();
}
