#include "reference/TBRegionEdit.h"
#include "ui_TBRegionEdit.h"

#include "data/AsRead.h"
#include "ui/HelpPanel.h"
#include "ui/ViewOnly.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {
constexpr int NameWidth = 100; // characters the RegionName column holds

// The cell's editor takes no more than the column holds.
class RegionNameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setMaxLength(NameWidth);
        return editor;
    }
};

// A grid row is a region; one not yet stored has RegionID 0.
ui::RowsModel<RegionRow>::Column nameColumn()
{
    return {TTBRegionEdit::tr("Region"), [](const RegionRow &r) { return QVariant(r.regionName); },
            [](RegionRow &r, const QVariant &v) { r.regionName = v.toString(); }};
}

const QList<QStringList> HelpText = {
    {QT_TRANSLATE_NOOP("TTBRegionEdit", "Add a region by clicking 'Add " "New' button.")},
    {QT_TRANSLATE_NOOP("TTBRegionEdit", "Edit region name by selecting it " "from grid and typing.")},
    {QT_TRANSLATE_NOOP("TTBRegionEdit", "Delete a region by selecting it and " "clicking 'Delete This' button.")},
    {QT_TRANSLATE_NOOP("TTBRegionEdit", "Click 'Finished' button when " "complete.")},
};
} // namespace

TTBRegionEdit::TTBRegionEdit(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 448, QStringLiteral("TBRegionEdit")}, parent),
      ui(std::make_unique<Ui::TTBRegionEdit>()), m_store(session.data),
      m_regions(new ui::RowsModel<RegionRow>({nameColumn()}, this))
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    // One flowing line per paragraph: the memo wraps it to the width of the panel.
    helpPanel()->setHelpParagraphs("TTBRegionEdit", HelpText);
    ui->DBGrid1->setModel(m_regions);
    ui->DBGrid1->setItemDelegate(new RegionNameDelegate(ui->DBGrid1));
    ui->DBGrid1->setColumnWidth(0, 150);
    ui->DBGrid1->setMinimumWidth(150 + ui->DBGrid1->verticalScrollBar()->sizeHint().width()
                                 + 2 * ui->DBGrid1->frameWidth());

    connect(ui->BitBtn2, &QPushButton::clicked, this, &TTBRegionEdit::BitBtn2Click);
    connect(ui->BitBtn3, &QPushButton::clicked, this, &TTBRegionEdit::BitBtn3Click);
    connect(ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                DBGrid1RowChange(current.row(), previous.row());
            });

    guard([this] { reload(); });
    if (changesRefused())
        ui::viewOnly({ui->DBGrid1, ui->BitBtn2, ui->BitBtn3});
}

TTBRegionEdit::~TTBRegionEdit() = default;

void TTBRegionEdit::reload(int row)
{
    QList<RegionRow> regions = m_store.ofParish(session.CurrentParishID);
    QScopedValueRollback rebuilding(m_rebuilding, true);
    m_regions->setRows(std::move(regions));
    standOn(std::min(row, m_regions->rowCount() - 1));
}

int TTBRegionEdit::currentRow() const { return ui->DBGrid1->currentIndex().row(); }

void TTBRegionEdit::standOn(int row)
{
    QScopedValueRollback rebuilding(m_rebuilding, true);
    if (row >= 0)
        ui->DBGrid1->setCurrentIndex(m_regions->index(row, 0));
}

bool TTBRegionEdit::storeRow(int row)
{
    if (row < 0 || row >= m_regions->rowCount())
        return false;
    const RegionRow &region = m_regions->at(row);
    if (region.regionId == 0 && region.regionName.isEmpty()) {
        dropNewRow(row);
        return false;
    }
    if (region.regionId == 0)
        m_store.add(session.CurrentParishID, region.regionName);
    else if (m_regions->isChanged(row))
        AsRead::refreshedIfChanged([&] { m_store.rename(m_regions->stored(row), region.regionName); },
                                   [this] { reload(); });
    else
        return false;
    reload();
    return true;
}

void TTBRegionEdit::dropNewRow(int row)
{
    QScopedValueRollback rebuilding(m_rebuilding, true);
    m_regions->removeAt(row);
}

void TTBRegionEdit::DBGrid1RowChange(int currentRow, int previousRow)
{
    if (m_rebuilding || currentRow == previousRow || previousRow < 0)
        return;
    if (!guard([&] { storeRow(previousRow); }))
        standOn(previousRow); // the row keeps its edit until it can be stored
}

void TTBRegionEdit::commitOpenEditor()
{
    QTableView *grid = ui->DBGrid1;
    if (QWidget *editor = grid->indexWidget(grid->currentIndex())) {
        emit grid->itemDelegate()->commitData(editor);
        emit grid->itemDelegate()->closeEditor(editor);
    }
}

void TTBRegionEdit::BitBtn2Click()
{
    guard([this] {
        commitOpenEditor();
        const int current = currentRow();
        if (current >= 0 && !storeRow(current))
            reload();
        QScopedValueRollback rebuilding(m_rebuilding, true);
        m_regions->insertNew(0);
        QTableView *grid = ui->DBGrid1;
        const QModelIndex first = m_regions->index(0, 0);
        grid->setCurrentIndex(first);
        grid->setFocus();
        grid->edit(first);
    });
}

void TTBRegionEdit::BitBtn3Click()
{
    guard([this] {
        commitOpenEditor();
        const int current = currentRow();
        if (current < 0)
            return;
        if (!session.messages.confirmed(m_regions->at(current).regionName, tr("Delete this region?"),
                                        Messages::Buttons::OkCancel, Messages::Default::Decline))
            return;
        const int id = m_regions->at(current).regionId;
        if (id == 0) {
            dropNewRow(current);
            return;
        }
        AsRead::refreshedIfChanged([&] { m_store.remove(m_regions->stored(current)); },
                                   [&] { reload(current); });
        reload(current);
    });
}

void TTBRegionEdit::settlePending()
{
    commitOpenEditor();
    storeRow(currentRow());
}
