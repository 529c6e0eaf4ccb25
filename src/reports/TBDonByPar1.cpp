#include "reports/TBDonByPar1.h"
#include "ui_TBDonByPar1.h"

#include "data/DbError.h"
#include "data/ParishionerStore.h"
#include "data/StatementStore.h"
#include "exchange/logic/ReportTables.h"
#include "reports/drawing/StatementReport.h"
#include "reports/output/ReportOutput.h"
#include "settings/SettingsStore.h"
#include "ui/HelpPanel.h"

#include <QButtonGroup>
#include <algorithm>

namespace {

const char *const ReportName = QT_TRANSLATE_NOOP("TTBDonByPar1", "Statement of Donations Made");

QList<ui::RowsModel<ParishionerListRow>::Column> gridColumns()
{
    return {{TTBDonByPar1::tr("Env. No."), [](const ParishionerListRow &p) { return QVariant(p.envNo); }, {},
             Qt::AlignRight | Qt::AlignVCenter},
            {TTBDonByPar1::tr("Last Name"), [](const ParishionerListRow &p) { return QVariant(p.lastName); }, {}},
            {TTBDonByPar1::tr("First Name"), [](const ParishionerListRow &p) { return QVariant(p.firstName); }, {}},
            {TTBDonByPar1::tr("Address"), [](const ParishionerListRow &p) { return QVariant(p.addr1); }, {}}};
}

} // namespace

TTBDonByPar1::TTBDonByPar1(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Verbose, 518, QStringLiteral("TBDonByPar1"), true}, parent),
      ui(new Ui::TTBDonByPar1),
      m_model(new ui::RowsModel<ParishionerListRow>(gridColumns(), this)),
      m_sortGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    helpPanel()->setHelpParagraphs("TTBDonByPar1", {
        {QT_TRANSLATE_NOOP("TTBDonByPar1", "Select parishioner from "),
         QT_TRANSLATE_NOOP("TTBDonByPar1", "table on the left and "),
         QT_TRANSLATE_NOOP("TTBDonByPar1", "click "),
         QT_TRANSLATE_NOOP("TTBDonByPar1", "'View Statement' button "),
         QT_TRANSLATE_NOOP("TTBDonByPar1", "to see contributions.")},
        {QT_TRANSLATE_NOOP("TTBDonByPar1", "If required, print a "),
         QT_TRANSLATE_NOOP("TTBDonByPar1", "statement of "),
         QT_TRANSLATE_NOOP("TTBDonByPar1", "contributions by clicking "),
         QT_TRANSLATE_NOOP("TTBDonByPar1", "'Print Statement' button.")},
        {QT_TRANSLATE_NOOP("TTBDonByPar1", "Click 'Finished' button "),
         QT_TRANSLATE_NOOP("TTBDonByPar1", "when done.")},
    });
    ui->DBGrid1->setModel(m_model);
    m_sortGroup->addButton(ui->ParSortEnvNoRBtn, 0);
    m_sortGroup->addButton(ui->ParSortLastNameRBtn, 1);

    connect(m_sortGroup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            ParSortRGrpClick();
    });
    connect(ui->SearchEdit, &QLineEdit::textChanged, this, &TTBDonByPar1::SearchEditChange);
    connect(ui->Button1, &QPushButton::clicked, this, &TTBDonByPar1::Button1Click);
    connect(ui->BitBtn1, &QPushButton::clicked, this, &TTBDonByPar1::BitBtn1Click);
    FormCreate();
}

TTBDonByPar1::~TTBDonByPar1() = default;

void TTBDonByPar1::FormCreate()
{
    guard([&] {
        loadParishioners();
        showParishioners();
        // Sized once, by the rows the view measures; a change of order keeps the widths.
        ui->DBGrid1->resizeColumnsToContents();
        selectRow(0);
    });
}

bool TTBDonByPar1::byEnvelope() const { return ui->ParSortEnvNoRBtn->isChecked(); }

void TTBDonByPar1::loadParishioners()
{
    m_byEnvelope = ParishionerStore(session.data).list(session.CurrentParishID, ParishionerStore::Order::EnvNo);
    m_bySurname.reset();
    ui->BitBtn1->setEnabled(!m_byEnvelope.isEmpty());
}

const QList<ParishionerListRow> &TTBDonByPar1::rowsInOrder()
{
    if (byEnvelope())
        return m_byEnvelope;
    if (!m_bySurname) {
        m_bySurname = m_byEnvelope;
        ParishionerStore::arrange(*m_bySurname, ParishionerStore::Order::LastName);
    }
    return *m_bySurname;
}

// The model takes the list as it is, shared: nothing is copied or made per row.
void TTBDonByPar1::showParishioners() { m_model->setRows(rowsInOrder()); }

void TTBDonByPar1::selectRow(int row)
{
    if (row < 0 || row >= shownRows().size())
        return;
    ui->DBGrid1->selectRow(row);
    ui->DBGrid1->scrollTo(m_model->index(row, 0));
}

int TTBDonByPar1::selectedEnvNo() const
{
    const int row = ui->DBGrid1->currentIndex().row();
    return row >= 0 && row < shownRows().size() ? shownRows().at(row).envNo : 0;
}

// The first row whose key is at or after the text in the order shown; the last row when none is.
int TTBDonByPar1::rowAtOrAfter(const QString &text) const
{
    if (!byEnvelope())
        return int(ParishionerStore::nearestLastName(shownRows(), text));
    bool ok = false;
    const int envNo = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(tr("'%1' is not a valid integer value").arg(text));
    return int(ParishionerStore::nearestEnvNo(shownRows(), envNo));
}

void TTBDonByPar1::ParSortRGrpClick()
{
    guard([&] {
        const int envNo = selectedEnvNo();
        showParishioners();
        const QList<ParishionerListRow> &rows = shownRows();
        const auto it = std::find_if(rows.cbegin(), rows.cend(), [&](const ParishionerListRow &p) { return p.envNo == envNo; });
        selectRow(it == rows.cend() ? 0 : int(it - rows.cbegin()));
    });
}

void TTBDonByPar1::SearchEditChange(const QString &text)
{
    guard([&] {
        if (text.isEmpty()) {
            loadParishioners();
            showParishioners();
            selectRow(0);
            return;
        }
        selectRow(rowAtOrAfter(text));
    });
}

void TTBDonByPar1::Button1Click() { ui->SearchEdit->clear(); }

void TTBDonByPar1::BitBtn1Click()
{
    guard([&] {
        const StatementRows rows = StatementStore(session.data).statements(session.CurrentParishID, selectedEnvNo());
        if (rows.listNoDonation()) {
            session.messages.show(tr("Report"),
                                  tr("There are no donations for %1.")
                                      .arg(StatementReport::addresseeName(rows.parishioner)));
            return;
        }
        const QDate today = QDate::currentDate();
        const ParishDetails details = session.settings.parishDetails();
        ReportOutput output(session, this);
        output.setChooser(m_chooser);
        output.run(
            tr(ReportName),
            [&](ReportCanvas &canvas) {
                StatementReport::printStatements(canvas, rows, session.CurrentParishName, details, today);
            },
            [&] { return ReportTables::statement(rows); });
    });
}
