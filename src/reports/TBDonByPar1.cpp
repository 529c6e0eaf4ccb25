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

const QString ReportName = QStringLiteral("Statement of Donations Made");

QList<ui::RowsModel<ParishionerListRow>::Column> gridColumns()
{
    return {{QStringLiteral("Env. No."), [](const ParishionerListRow &p) { return QVariant(p.envNo); }, {},
             Qt::AlignRight | Qt::AlignVCenter},
            {QStringLiteral("Last Name"), [](const ParishionerListRow &p) { return QVariant(p.lastName); }, {}},
            {QStringLiteral("First Name"), [](const ParishionerListRow &p) { return QVariant(p.firstName); }, {}},
            {QStringLiteral("Address"), [](const ParishionerListRow &p) { return QVariant(p.addr1); }, {}}};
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
    helpPanel()->setHelpParagraphs({{"Select parishioner from ", "table on the left and ", "click ",
                                     "'View Statement' button ", "to see contributions."},
                                    {"If required, print a ", "statement of ", "contributions by clicking ",
                                     "'Print Statement' button."},
                                    {"Click 'Finished' button ", "when done."}});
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
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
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
            session.messages.show(QStringLiteral("Report"),
                                  QStringLiteral("There are no donations for %1.")
                                      .arg(StatementReport::addresseeName(rows.parishioner)));
            return;
        }
        const QDate today = QDate::currentDate();
        const ParishDetails details = session.settings.parishDetails();
        ReportOutput output(session, this);
        output.setChooser(m_chooser);
        output.run(
            ReportName,
            [&](ReportCanvas &canvas) {
                StatementReport::printStatements(canvas, rows, session.CurrentParishName, details, today);
            },
            [&] { return ReportTables::statement(rows); });
    });
}
