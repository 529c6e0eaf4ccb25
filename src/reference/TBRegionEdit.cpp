#include "reference/TBRegionEdit.h"
#include "ui_TBRegionEdit.h"

#include "ui/HelpPanel.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {
// A grid row carries its RegionID (0 until first stored) and the name as stored.
constexpr int IdRole = Qt::UserRole;
constexpr int StoredNameRole = Qt::UserRole + 1;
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

const QList<QStringList> HelpText = {
    {"Add a region by clicking 'Add " "New' button."},
    {"Edit region name by selecting it " "from grid and typing."},
    {"Delete a region by selecting it and " "clicking 'Delete This' button."},
    {"Click 'Finished' button when " "complete."},
};
} // namespace

TTBRegionEdit::TTBRegionEdit(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 448, QStringLiteral("TBRegionEdit")}, parent),
      ui(std::make_unique<Ui::TTBRegionEdit>()), m_store(session.data)
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    // One flowing line per paragraph: the memo wraps it to the width of the panel.
    helpPanel()->setHelpParagraphs(HelpText);
    ui->DBGrid1->setItemDelegate(new RegionNameDelegate(ui->DBGrid1));
    ui->DBGrid1->setColumnWidth(0, 150);
    ui->DBGrid1->setMinimumWidth(150 + ui->DBGrid1->verticalScrollBar()->sizeHint().width()
                                 + 2 * ui->DBGrid1->frameWidth());

    connect(ui->BitBtn2, &QPushButton::clicked, this, &TTBRegionEdit::BitBtn2Click);
    connect(ui->BitBtn3, &QPushButton::clicked, this, &TTBRegionEdit::BitBtn3Click);
    connect(ui->DBGrid1, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previousRow, int) { DBGrid1RowChange(row, previousRow); });

    guard([this] { reload(); });
}

TTBRegionEdit::~TTBRegionEdit() = default;

void TTBRegionEdit::reload(int row)
{
    const QList<RegionRow> regions = m_store.ofParish(session.CurrentParishID);
    QScopedValueRollback rebuilding(m_rebuilding, true);
    QTableWidget *grid = ui->DBGrid1;
    grid->setRowCount(0);
    grid->setRowCount(int(regions.size()));
    for (int i = 0; i < regions.size(); ++i) {
        auto *item = new QTableWidgetItem(regions[i].regionName);
        item->setData(IdRole, regions[i].regionId);
        item->setData(StoredNameRole, regions[i].regionName);
        grid->setItem(i, 0, item);
    }
    standOn(std::min(row, grid->rowCount() - 1));
}

void TTBRegionEdit::standOn(int row)
{
    QScopedValueRollback rebuilding(m_rebuilding, true);
    if (row >= 0)
        ui->DBGrid1->setCurrentCell(row, 0);
}

bool TTBRegionEdit::storeRow(int row)
{
    const QTableWidgetItem *item = ui->DBGrid1->item(row, 0);
    if (!item)
        return false;
    const int id = item->data(IdRole).toInt();
    const QString name = item->text();
    if (id == 0 && name.isEmpty()) {
        dropNewRow(row);
        return false;
    }
    if (id == 0)
        m_store.add(session.CurrentParishID, name);
    else if (name != item->data(StoredNameRole).toString())
        m_store.rename(id, session.CurrentParishID, name);
    else
        return false;
    reload();
    return true;
}

void TTBRegionEdit::dropNewRow(int row)
{
    QScopedValueRollback rebuilding(m_rebuilding, true);
    ui->DBGrid1->removeRow(row);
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
    QTableWidget *grid = ui->DBGrid1;
    if (QWidget *editor = grid->indexWidget(grid->currentIndex())) {
        emit grid->itemDelegate()->commitData(editor);
        emit grid->itemDelegate()->closeEditor(editor);
    }
}

void TTBRegionEdit::BitBtn2Click()
{
    guard([this] {
        commitOpenEditor();
        const int current = ui->DBGrid1->currentRow();
        if (current >= 0 && !storeRow(current))
            reload();
        QScopedValueRollback rebuilding(m_rebuilding, true);
        QTableWidget *grid = ui->DBGrid1;
        grid->insertRow(0);
        auto *item = new QTableWidgetItem;
        item->setData(IdRole, 0);
        grid->setItem(0, 0, item);
        grid->setCurrentCell(0, 0);
        grid->setFocus();
        grid->editItem(item);
    });
}

void TTBRegionEdit::BitBtn3Click()
{
    guard([this] {
        commitOpenEditor();
        const int current = ui->DBGrid1->currentRow();
        const QTableWidgetItem *item = ui->DBGrid1->item(current, 0);
        if (!item)
            return;
        if (!session.messages.confirmed(item->text(), QStringLiteral("Delete this region?"),
                                        Messages::Buttons::OkCancel, Messages::Default::Decline))
            return;
        const int id = item->data(IdRole).toInt();
        if (id == 0) {
            dropNewRow(current);
            return;
        }
        m_store.remove(id, session.CurrentParishID);
        reload(current);
    });
}

void TTBRegionEdit::settlePending()
{
    commitOpenEditor();
    const int current = ui->DBGrid1->currentRow();
    if (current >= 0)
        storeRow(current);
}
