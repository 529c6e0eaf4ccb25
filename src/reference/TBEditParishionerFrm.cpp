#include "reference/TBEditParishionerFrm.h"
#include "ui_TBEditParishionerFrm.h"

#include "exchange/ListFile.h"
#include "exchange/logic/HeldReport.h"
#include "exchange/logic/ReportTables.h"
#include "reference/TBStandingOrderDlg.h"
#include "reports/output/ReportOutput.h"
#include "settings/SettingsStore.h"
#include "data/AsRead.h"
#include "data/FieldText.h"
#include "ui/HelpPanel.h"
#include "ui/IdListModel.h"
#include "ui/ViewOnly.h"

#include <QButtonGroup>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace {

const QList<QStringList> HelpText = {
    {QT_TRANSLATE_NOOP("TTBEditParishionerFrm", "To add a new parishioner, " "click the 'Add new " "parishioner' button, add " "details into the empty fields, "
     "then click the button at " "bottom of the fields.")},
    {QT_TRANSLATE_NOOP("TTBEditParishionerFrm", "To change a parishioner's " "details, select that " "parishioner from the grid on " "the left, and make the "
     "changes in the fields on the " "right.")},
    {QT_TRANSLATE_NOOP("TTBEditParishionerFrm", "To remove a parishioner " "from the active list, select " "that parishioner from the " "grid "
     "on the left, then click the " "'Remove this parishioner' " "button.")},
    {QT_TRANSLATE_NOOP("TTBEditParishionerFrm", "When complete, click the " "'Finished' button. Changes " "are saved automatically.")},
};

const char *const RemoveQuestion = QT_TRANSLATE_NOOP("TTBEditParishionerFrm",
    "Removing a parishioner from the list means\nthey have moved out of the parish or died.\n\n"
    "Their envelope number cannot be reused, and their \ndetails will no longer be visible. \n\n"
    "If you want to remove this parishioner click Ok, \notherwise click Cancel.\n");

// The list's columns; nothing is typed into them.
QList<ui::RowsModel<ParishionerListRow>::Column> columns()
{
    using Row = ParishionerListRow;
    return {
        {TTBEditParishionerFrm::tr("Env."), [](const Row &r) { return QVariant(QString::number(r.envNo)); }, {},
         Qt::AlignRight | Qt::AlignVCenter},
        {TTBEditParishionerFrm::tr("Last Name"), [](const Row &r) { return QVariant(r.lastName); }, {}},
        {TTBEditParishionerFrm::tr("First Name"), [](const Row &r) { return QVariant(r.firstName); }, {}},
    };
}

ParishionerListRow listed(const ParishionerRow &row) { return {row.envNo, row.lastName, row.firstName, row.addr1}; }

} // namespace

TTBEditParishionerFrm::TTBEditParishionerFrm(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 659, QStringLiteral("TBEditParishionerFrm")}, parent),
      ui(std::make_unique<Ui::TTBEditParishionerFrm>()), m_sortGroup(new QButtonGroup(this)),
      m_store(session.data), m_regions(session.data), m_rows(new ui::RowsModel<ParishionerListRow>(columns(), this))
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    // One flowing line per paragraph: the memo wraps it to the width of the panel.
    helpPanel()->setHelpParagraphs("TTBEditParishionerFrm", HelpText);

    QTableView *grid = ui->ParGrid;
    grid->setModel(m_rows);
    grid->setColumnWidth(0, 46);
    grid->setColumnWidth(1, 80);
    grid->setColumnWidth(2, 80);
    grid->setMinimumWidth(46 + 80 + 80 + grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth());
    m_sortGroup->addButton(ui->ParSortEnvNo, 0);
    m_sortGroup->addButton(ui->ParSortLastName, 1);

    connect(ui->AddPar1Btn, &QPushButton::clicked, this, &TTBEditParishionerFrm::AddPar1BtnClick);
    connect(ui->AddPar2Btn, &QPushButton::clicked, this, &TTBEditParishionerFrm::AddPar2BtnClick);
    connect(ui->RemvParBtn, &QPushButton::clicked, this, &TTBEditParishionerFrm::RemvParBtnClick);
    connect(ui->CsvBtn, &QPushButton::clicked, this, &TTBEditParishionerFrm::CsvBtnClick);
    connect(ui->StandingOrderBtn, &QPushButton::clicked, this, &TTBEditParishionerFrm::StandingOrderBtnClick);
    connect(ui->HeldBtn, &QPushButton::clicked, this, &TTBEditParishionerFrm::HeldBtnClick);
    connect(ui->EraseParBtn, &QPushButton::clicked, this, &TTBEditParishionerFrm::EraseParBtnClick);
    connect(m_sortGroup, &QButtonGroup::idClicked, this, &TTBEditParishionerFrm::ParSortRgrpClick);
    connect(ui->SearchEdit, &QLineEdit::textChanged, this, &TTBEditParishionerFrm::SearchEditChange);
    connect(ui->Button1, &QPushButton::clicked, this, &TTBEditParishionerFrm::Button1Click);
    connect(ui->PAYECheckBox, &QCheckBox::clicked, this, &TTBEditParishionerFrm::PAYECheckBoxClick);
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { ParGridRowChange(current.row()); });
    for (QLineEdit *edit : {ui->DBEdit1, ui->DBEdit2, ui->DBEdit3, ui->DBEdit4, ui->DBEdit5, ui->DBEdit6,
                            ui->DBEdit7, ui->RSIEdit})
        connect(edit, &QLineEdit::textEdited, this, &TTBEditParishionerFrm::markModified);
    connect(ui->DBMemo1, &QPlainTextEdit::textChanged, this, &TTBEditParishionerFrm::markModified);
    connect(ui->DBLookupComboBox1, &QComboBox::activated, this, &TTBEditParishionerFrm::markModified);

    guard([this] {
        fillRegionList();
        reload();
        showRow(0);
    });
    // The register can still be looked through, sorted and searched.
    if (changesRefused())
        ui::viewOnly({ui->DBEdit1, ui->DBEdit2, ui->DBEdit3, ui->DBEdit4, ui->DBEdit5, ui->DBEdit6, ui->DBEdit7,
                      ui->DBMemo1, ui->DBLookupComboBox1, ui->PAYECheckBox, ui->RSIEdit, ui->AddPar1Btn,
                      ui->RemvParBtn, ui->EraseParBtn, ui->StandingOrderBtn});
}

TTBEditParishionerFrm::~TTBEditParishionerFrm() = default;

ParishionerStore::Order TTBEditParishionerFrm::order() const
{
    return m_sortGroup->checkedId() == 1 ? ParishionerStore::Order::LastName : ParishionerStore::Order::EnvNo;
}

void TTBEditParishionerFrm::fillRegionList()
{
    // First the empty entry: no region.
    ui::setIdList(ui->DBLookupComboBox1,
                  QList<ui::IdListModel::Entry>{{QString(), 0}}
                      + ui::idEntries(m_regions.ofParishByName(session.CurrentParishID), &RegionRow::regionName,
                                      &RegionRow::regionId));
}

void TTBEditParishionerFrm::reload() { fillGrid(m_store.activeList(session.CurrentParishID, order())); }

void TTBEditParishionerFrm::fillGrid(QList<ParishionerListRow> rows)
{
    QScopedValueRollback loading(m_loading, true);
    m_rows->setRows(std::move(rows));
    m_current = -1;
}

qsizetype TTBEditParishionerFrm::insertRow(const ParishionerListRow &row)
{
    const qsizetype index = ParishionerStore::insertionPoint(m_rows->rows(), row, order());
    QScopedValueRollback loading(m_loading, true);
    m_rows->insertNew(int(index), row);
    return index;
}

void TTBEditParishionerFrm::removeRow(qsizetype index)
{
    QScopedValueRollback loading(m_loading, true);
    m_rows->removeAt(int(index));
}

void TTBEditParishionerFrm::highlight(qsizetype index)
{
    QScopedValueRollback loading(m_loading, true);
    ui->ParGrid->setCurrentIndex(index >= 0 ? m_rows->index(int(index), 0) : QModelIndex());
}

void TTBEditParishionerFrm::showRow(qsizetype index)
{
    if (index >= m_rows->rowCount())
        index = m_rows->rowCount() - 1;
    highlight(index);
    m_current = index;
    loadDetails(index >= 0 ? storedRow(m_rows->at(int(index)).envNo) : ParishionerRow{});
    ui->WorkPanel2->setEnabled(index >= 0);
}

void TTBEditParishionerFrm::showEnvNo(int envNo)
{
    const QList<ParishionerListRow> &rows = m_rows->rows();
    const auto it = std::find_if(rows.cbegin(), rows.cend(),
                                 [envNo](const ParishionerListRow &r) { return r.envNo == envNo; });
    showRow(it == rows.cend() ? 0 : it - rows.cbegin());
}

void TTBEditParishionerFrm::showStored()
{
    m_modified = false;
    const ParishionerRow stored = storedRow(m_shown.envNo);
    removeRow(m_current);
    showRow(stored.envNo > 0 && stored.active ? insertRow(listed(stored)) : m_current);
}

ParishionerRow TTBEditParishionerFrm::storedRow(int envNo) const
{
    return m_store.envelopeOwner(session.CurrentParishID, envNo).value_or(ParishionerRow{});
}

void TTBEditParishionerFrm::loadDetails(const ParishionerRow &row)
{
    QScopedValueRollback loading(m_loading, true);
    m_shown = row;
    ui->DBEdit1->setText(row.firstName);
    ui->DBEdit2->setText(row.lastName);
    ui->DBEdit3->setText(row.addr1);
    ui->DBEdit4->setText(row.addr2);
    ui->DBEdit5->setText(row.addr3);
    ui->DBEdit6->setText(row.secondaryFirstName);
    ui->DBEdit7->setText(row.secondaryLastName);
    ui->DBMemo1->setPlainText(row.notes);
    ui->EnvEdit->setText(row.envNo > 0 ? QString::number(row.envNo) : QString());
    ui->PAYECheckBox->setChecked(row.paye);
    ui->RSIEdit->setText(row.rsiNum);
    m_shownRegionIndex = std::max(0, ui->DBLookupComboBox1->findData(row.region));
    ui->DBLookupComboBox1->setCurrentIndex(m_shownRegionIndex);
    m_modified = false;
    EtPrPrDSDataChange();
}

ParishionerRow TTBEditParishionerFrm::editedRow() const
{
    ParishionerRow row = m_shown;
    row.firstName = ui->DBEdit1->text();
    row.lastName = ui->DBEdit2->text();
    row.addr1 = ui->DBEdit3->text();
    row.addr2 = ui->DBEdit4->text();
    row.addr3 = ui->DBEdit5->text();
    row.secondaryFirstName = ui->DBEdit6->text();
    row.secondaryLastName = ui->DBEdit7->text();
    row.notes = ui->DBMemo1->toPlainText();
    row.paye = ui->PAYECheckBox->isChecked();
    row.rsiNum = ui->RSIEdit->text();
    // A region that is not in the list (deleted since) stays as it is until another is chosen.
    if (ui->DBLookupComboBox1->currentIndex() != m_shownRegionIndex)
        row.region = ui->DBLookupComboBox1->currentData().toInt();
    return row;
}

bool TTBEditParishionerFrm::hasName() const
{
    return !ui->DBEdit1->text().isEmpty() || !ui->DBEdit2->text().isEmpty();
}

void TTBEditParishionerFrm::markModified()
{
    if (!m_loading)
        m_modified = true;
}

bool TTBEditParishionerFrm::storePending()
{
    if (m_adding || !m_modified || m_current < 0)
        return false;
    const ParishionerRow row = editedRow();
    // Another secretary's change stays: the stored details replace the ones typed, then the
    // message says why.
    AsRead::refreshedIfChanged([&] { m_store.updateDetails(row, m_shown); }, [this] { showStored(); });
    m_modified = false;
    // The list takes the stored row where its order puts it; reading the register again would
    // cost a large parish far more than the change.
    removeRow(m_current);
    showRow(insertRow(listed(row)));
    return true;
}

void TTBEditParishionerFrm::ParGridRowChange(int row)
{
    if (m_loading || row < 0 || row == m_current)
        return;
    const int envNo = m_rows->at(row).envNo;
    const bool ok = guard([&] {
        storePending();
        showEnvNo(envNo);
    });
    if (!ok)
        highlight(m_current); // the details keep their change until it can be stored
}

void TTBEditParishionerFrm::ParSortRgrpClick()
{
    guard([this] {
        const int envNo = m_current >= 0 ? m_rows->at(int(m_current)).envNo : 0;
        storePending();
        QList<ParishionerListRow> rows = m_rows->rows();
        ParishionerStore::arrange(rows, order());
        fillGrid(std::move(rows));
        showEnvNo(envNo);
    });
}

void TTBEditParishionerFrm::SearchEditChange(const QString &text)
{
    if (m_adding)
        return;
    guard([&] {
        if (text.isEmpty()) {
            storePending();
            reload();
            showRow(0);
            return;
        }
        if (order() == ParishionerStore::Order::EnvNo) {
            const int envNo = FieldText::requiredInteger(text);
            storePending();
            showRow(ParishionerStore::nearestEnvNo(m_rows->rows(), envNo));
        } else {
            storePending();
            showRow(ParishionerStore::nearestLastName(m_rows->rows(), text));
        }
    });
}

void TTBEditParishionerFrm::Button1Click() { ui->SearchEdit->clear(); }

void TTBEditParishionerFrm::setAddMode(bool adding)
{
    m_adding = adding;
    for (QWidget *w : QList<QWidget *>{ui->ParGrid, ui->ParSortRgrp, ui->RemvParBtn, ui->EnvText, ui->EnvEdit})
        w->setVisible(!adding);
    ui->AddPar1Btn->setEnabled(!adding);
    // The file and the report hold what is stored; the new parishioner is not, yet.
    for (QWidget *w : QList<QWidget *>{ui->CsvBtn, ui->HeldBtn})
        w->setEnabled(!adding);
    ui->EraseParBtn->setEnabled(!adding && !changesRefused());
    ui->StandingOrderBtn->setEnabled(!adding && !changesRefused());
    ui->AddPar2Btn->setVisible(adding);
}

void TTBEditParishionerFrm::AddPar1BtnClick()
{
    guard([this] {
        storePending();
        setAddMode(true);
        ParishionerRow fresh;
        fresh.parishId = session.CurrentParishID;
        fresh.paye = false;
        loadDetails(fresh);
        ui->WorkPanel2->setEnabled(true);
        ui->DBEdit1->setFocus();
    });
}

void TTBEditParishionerFrm::finishAdding()
{
    ParishionerRow row = editedRow();
    row.parishId = session.CurrentParishID;
    row.envNo = m_store.addActive(row);
    setAddMode(false);
    showRow(insertRow(listed(row)));
}

void TTBEditParishionerFrm::AddPar2BtnClick()
{
    guard([this] { finishAdding(); });
}

void TTBEditParishionerFrm::RemvParBtnClick()
{
    if (m_current < 0)
        return;
    const QString title = tr("Deleting parishioner - %1 %2").arg(ui->DBEdit1->text(), ui->DBEdit2->text());
    if (!session.messages.confirmed(title, tr(RemoveQuestion), Messages::Buttons::OkCancel,
                                    Messages::Default::Decline))
        return;
    guard([this] {
        storePending();
        AsRead::refreshedIfChanged([this] { m_store.setActive(m_shown, false); },
                                   [this] { showStored(); });
        const qsizetype index = m_current;
        removeRow(index);
        showRow(index);
    });
}

void TTBEditParishionerFrm::CsvBtnClick()
{
    guard([this] {
        storePending();
        QList<ParishionerRow> active = m_store.ofParish(session.CurrentParishID, order());
        active.removeIf([](const ParishionerRow &p) { return !p.active; });
        QHash<int, QString> regionNames;
        for (const RegionRow &r : m_regions.ofParish(session.CurrentParishID))
            regionNames.insert(r.regionId, r.regionName);
        ListFile::save(session, QStringLiteral("Parishioners"), ReportTables::parishioners(active, regionNames));
    });
}

void TTBEditParishionerFrm::StandingOrderBtnClick()
{
    if (m_current < 0)
        return;
    guard([this] {
        storePending();
        TTBStandingOrderDlg(session, m_rows->at(int(m_current)).envNo, this).exec();
    });
}

void TTBEditParishionerFrm::HeldBtnClick()
{
    if (m_current < 0)
        return;
    guard([this] {
        storePending();
        const int envNo = m_rows->at(int(m_current)).envNo;
        const HeldData held = HeldReport::read(session.data, session.CurrentParishID, envNo);
        ReportOutput output(session, this);
        output.setChooser(m_chooser);
        output.run(QStringLiteral("Personal Data Held %1").arg(envNo),
                   [held, parish = session.CurrentParishName, details = session.settings.parishDetails(),
                    today = QDate::currentDate()](ReportCanvas &canvas) {
                       HeldReport::draw(canvas, held, parish, details, today);
                   });
    });
}

void TTBEditParishionerFrm::EraseParBtnClick()
{
    if (m_current < 0)
        return;
    const int envNo = m_rows->at(int(m_current)).envNo;
    const QString question =
        QStringLiteral("Remove the personal details of envelope %1 for good?\n\n"
                       "The names, address, region, RSI number, notes and standing order are cleared, and the parishioner "
                       "is marked inactive and erased. Their donations stay under envelope %1, as the books "
                       "must be kept for six years; statements and summaries show \"%2\" in place of the "
                       "name.\n\nThis cannot be undone. Print \"Everything held...\" first if the "
                       "parishioner asked for a copy.")
            .arg(envNo)
            .arg(ParishionerStore::DetailsRemoved);
    if (!session.messages.confirmed(QStringLiteral("Remove personal details"), question, Messages::Buttons::YesNo,
                                    Messages::Default::Decline))
        return;
    guard([this, envNo] {
        storePending();
        m_store.erase(session.CurrentParishID, envNo);
        const qsizetype index = m_current;
        removeRow(index);
        showRow(index);
    });
}

void TTBEditParishionerFrm::PAYECheckBoxClick(bool checked)
{
    ui->RSIEdit->setEnabled(checked);
    ui->RSIText->setEnabled(checked);
    markModified();
}

void TTBEditParishionerFrm::EtPrPrDSDataChange()
{
    ui->RSIEdit->setEnabled(m_shown.paye);
    ui->RSIText->setEnabled(m_shown.paye);
}

void TTBEditParishionerFrm::settlePending()
{
    if (m_adding) {
        if (hasName())
            finishAdding();
        else
            setAddMode(false);
        return;
    }
    if (hasName())
        storePending();
    else
        m_modified = false;
}
