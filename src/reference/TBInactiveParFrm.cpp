#include "reference/TBInactiveParFrm.h"
#include "ui_TBInactiveParFrm.h"

#include "data/AsRead.h"
#include "data/RegionStore.h"
#include "exchange/ListFile.h"
#include "exchange/logic/ReportTables.h"
#include "ui/HelpPanel.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

const QList<QStringList> HelpText = {
    {QT_TRANSLATE_NOOP("TTBInactiveParFrm", "The names in the table opposite " "are those parishioners who " "have been deleted.")},
    {QT_TRANSLATE_NOOP("TTBInactiveParFrm", "For the sake of preserving " "historical data, the details are " "kept, although they are not "
     "visible in the active parishioner " "lists.")},
    {QT_TRANSLATE_NOOP("TTBInactiveParFrm", "If a parishioner has been " "deleted accidentally, select that " "parishioner from the list "
     "opposite, and click the 'Restore " "this parishioner' button. ")},
    {QT_TRANSLATE_NOOP("TTBInactiveParFrm", "Their details, including donations " "will then be available again in " "the active parishioners list.")},
};

// Display widths of the columns, in characters.
constexpr int ColumnChars[] = {15, 15, 12, 8};

// Headed by the field names, as the table has them; nothing is typed here.
QList<ui::RowsModel<ParishionerRow>::Column> columns()
{
    return {
        {TTBInactiveParFrm::tr("LastName"), [](const ParishionerRow &r) { return QVariant(r.lastName); }, {}},
        {TTBInactiveParFrm::tr("FirstName"), [](const ParishionerRow &r) { return QVariant(r.firstName); }, {}},
        {TTBInactiveParFrm::tr("Addr1"), [](const ParishionerRow &r) { return QVariant(r.addr1); }, {}},
        {TTBInactiveParFrm::tr("EnvNo"), [](const ParishionerRow &r) { return QVariant(QString::number(r.envNo)); }, {},
         Qt::AlignRight | Qt::AlignVCenter},
    };
}

} // namespace

TTBInactiveParFrm::TTBInactiveParFrm(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 600, QStringLiteral("TBInactiveParFrm")}, parent),
      ui(std::make_unique<Ui::TTBInactiveParFrm>()), m_store(session.data),
      m_rows(new ui::RowsModel<ParishionerRow>(columns(), this))
{
    ui->setupUi(this);
    ui->DBGrid1->setModel(m_rows);
    initConventions(ui->HelpBtn, ui->FinBtn);
    // One flowing line per paragraph: the memo wraps it to the width of the panel.
    helpPanel()->setHelpParagraphs("TTBInactiveParFrm", HelpText);

    connect(ui->BitBtn3, &QPushButton::clicked, this, &TTBInactiveParFrm::BitBtn3Click);
    connect(ui->CsvBtn, &QPushButton::clicked, this, &TTBInactiveParFrm::CsvBtnClick);
    guard([this] { reload(0); });
    sizeColumns();
}

TTBInactiveParFrm::~TTBInactiveParFrm() = default;

// Each column is as wide as its declared number of characters, wider for longer names up to twice that.
void TTBInactiveParFrm::sizeColumns()
{
    QTableView *grid = ui->DBGrid1;
    grid->resizeColumnsToContents();
    const int charWidth = grid->fontMetrics().averageCharWidth();
    int total = grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth();
    for (int c = 0; c < m_rows->columnCount(); ++c) {
        const int declared = std::max(ColumnChars[c] * charWidth + 8, grid->horizontalHeader()->sectionSizeHint(c));
        grid->setColumnWidth(c, std::clamp(grid->columnWidth(c), declared, 2 * declared));
        total += grid->columnWidth(c);
    }
    grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch); // the address takes what is left
    grid->setMinimumWidth(total);
}

void TTBInactiveParFrm::reload(int row)
{
    m_rows->setRows(m_store.inactive());
    const int count = m_rows->rowCount();
    if (count > 0)
        ui->DBGrid1->setCurrentIndex(m_rows->index(std::min(row, count - 1), 0));
    ui->BitBtn3->setEnabled(count > 0 && !changesRefused());
}

// The list as it stands: removed parishioners of every parish, each with its own parish's region.
void TTBInactiveParFrm::CsvBtnClick()
{
    guard([this] {
        const QList<ParishionerRow> rows = m_store.inactive();
        RegionStore regions(session.data);
        QSet<int> parishes;
        QHash<int, QString> regionNames;
        for (const ParishionerRow &p : rows) {
            if (parishes.contains(p.parishId))
                continue;
            parishes.insert(p.parishId);
            for (const RegionRow &r : regions.ofParish(p.parishId))
                regionNames.insert(r.regionId, r.regionName);
        }
        ListFile::save(session, QStringLiteral("Removed parishioners"), ReportTables::parishioners(rows, regionNames));
    });
}

void TTBInactiveParFrm::BitBtn3Click()
{
    const int current = ui->DBGrid1->currentIndex().row();
    if (current < 0 || current >= m_rows->rowCount())
        return;
    guard([&] {
        AsRead::refreshedIfChanged([&] { m_store.setActive(m_rows->at(current), true); },
                                   [&] { reload(current); });
        reload(current);
    });
}
