#include "reference/TBInactiveParFrm.h"
#include "ui_TBInactiveParFrm.h"

#include "ui/GridCell.h"
#include "ui/HelpPanel.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

const QList<QStringList> HelpText = {
    {"The names in the table opposite " "are those parishioners who " "have been deleted."},
    {"For the sake of preserving " "historical data, the details are " "kept, although they are not "
     "visible in the active parishioner " "lists."},
    {"If a parishioner has been " "deleted accidentally, select that " "parishioner from the list "
     "opposite, and click the 'Restore " "this parishioner' button. "},
    {"Their details, including donations " "will then be available again in " "the active parishioners list."},
};

// Display widths of the columns, in characters.
constexpr int ColumnChars[] = {15, 15, 12, 8};

} // namespace

TTBInactiveParFrm::TTBInactiveParFrm(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 600, QStringLiteral("TBInactiveParFrm")}, parent),
      ui(std::make_unique<Ui::TTBInactiveParFrm>()), m_store(session.data)
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    // One flowing line per paragraph: the memo wraps it to the width of the panel.
    helpPanel()->setHelpParagraphs(HelpText);

    connect(ui->BitBtn3, &QPushButton::clicked, this, &TTBInactiveParFrm::BitBtn3Click);
    guard([this] { reload(0); });
    sizeColumns();
}

TTBInactiveParFrm::~TTBInactiveParFrm() = default;

// Each column is as wide as its declared number of characters, wider for longer names up to twice that.
void TTBInactiveParFrm::sizeColumns()
{
    QTableWidget *grid = ui->DBGrid1;
    grid->resizeColumnsToContents();
    const int charWidth = grid->fontMetrics().averageCharWidth();
    int total = grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth();
    for (int c = 0; c < grid->columnCount(); ++c) {
        const int declared = std::max(ColumnChars[c] * charWidth + 8, grid->horizontalHeader()->sectionSizeHint(c));
        grid->setColumnWidth(c, std::clamp(grid->columnWidth(c), declared, 2 * declared));
        total += grid->columnWidth(c);
    }
    grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch); // the address takes what is left
    grid->setMinimumWidth(total);
}

void TTBInactiveParFrm::reload(int row)
{
    m_rows = m_store.inactive();
    QTableWidget *grid = ui->DBGrid1;
    grid->setRowCount(0);
    grid->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const ParishionerRow &r = m_rows[i];
        grid->setItem(i, 0, ui::cell(r.lastName));
        grid->setItem(i, 1, ui::cell(r.firstName));
        grid->setItem(i, 2, ui::cell(r.addr1));
        grid->setItem(i, 3, ui::cell(QString::number(r.envNo), Qt::AlignRight | Qt::AlignVCenter));
    }
    if (!m_rows.isEmpty())
        grid->setCurrentCell(std::min(row, int(m_rows.size()) - 1), 0);
    ui->BitBtn3->setEnabled(!m_rows.isEmpty() && !changesRefused());
}

void TTBInactiveParFrm::BitBtn3Click()
{
    const int current = ui->DBGrid1->currentRow();
    if (current < 0 || current >= m_rows.size())
        return;
    guard([&] {
        m_store.setActive(m_rows[current].envNo, true);
        reload(current);
    });
}
