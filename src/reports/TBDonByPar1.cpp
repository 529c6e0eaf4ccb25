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
#include <QStandardItemModel>
#include <algorithm>

namespace {

const QString ReportName = QStringLiteral("Statement of Donations Made");

QList<QStandardItem *> gridRow(const ParishionerRow &p)
{
    auto *env = new QStandardItem(QString::number(p.envNo));
    env->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return {env, new QStandardItem(p.lastName), new QStandardItem(p.firstName), new QStandardItem(p.addr1)};
}

} // namespace

TTBDonByPar1::TTBDonByPar1(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Verbose, 518, QStringLiteral("TBDonByPar1"), true}, parent),
      ui(new Ui::TTBDonByPar1),
      m_model(new QStandardItemModel(this)),
      m_sortGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    helpPanel()->setHelpParagraphs({{"Select parishioner from ", "table on the left and ", "click ",
                                     "'View Statement' button ", "to see contributions."},
                                    {"If required, print a ", "statement of ", "contributions by clicking ",
                                     "'Print Statement' button."},
                                    {"Click 'Finished' button ", "when done."}});
    m_model->setHorizontalHeaderLabels({"Env. No.", "Last Name", "First Name", "Address"});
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
        selectRow(0);
    });
}

bool TTBDonByPar1::byEnvelope() const { return ui->ParSortEnvNoRBtn->isChecked(); }

void TTBDonByPar1::loadParishioners()
{
    m_rows = ParishionerStore(session.data)
                 .ofParish(session.CurrentParishID,
                           byEnvelope() ? ParishionerStore::Order::EnvNo : ParishionerStore::Order::LastName);
}

void TTBDonByPar1::showParishioners()
{
    m_model->removeRows(0, m_model->rowCount());
    for (const ParishionerRow &p : m_rows)
        m_model->appendRow(gridRow(p));
    ui->DBGrid1->resizeColumnsToContents();
    ui->BitBtn1->setEnabled(!m_rows.isEmpty());
}

void TTBDonByPar1::selectRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    ui->DBGrid1->selectRow(row);
    ui->DBGrid1->scrollTo(m_model->index(row, 0));
}

int TTBDonByPar1::selectedEnvNo() const
{
    const int row = ui->DBGrid1->currentIndex().row();
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).envNo : 0;
}

// The first row whose key is at or after the text in the order shown; the last row when none is.
int TTBDonByPar1::rowAtOrAfter(const QString &text) const
{
    if (!byEnvelope())
        return int(ParishionerStore::nearestLastName(m_rows, text));
    bool ok = false;
    const int envNo = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return int(ParishionerStore::nearestEnvNo(m_rows, envNo));
}

void TTBDonByPar1::ParSortRGrpClick()
{
    guard([&] {
        const int envNo = selectedEnvNo();
        loadParishioners();
        showParishioners();
        const auto it = std::find_if(m_rows.cbegin(), m_rows.cend(), [&](const ParishionerRow &p) { return p.envNo == envNo; });
        selectRow(it == m_rows.cend() ? 0 : int(it - m_rows.cbegin()));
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
