#include "transactions/TBCxEnv.h"
#include "ui_TBCxEnv.h"

#include "data/AsRead.h"
#include "data/DateCodec.h"
#include "data/FieldText.h"
#include "data/Money.h"
#include "transactions/AmountRules.h"
#include "ui/ViewOnly.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyledItemDelegate>

#include <functional>

namespace {

enum Column { EnvNoColumn = 0, AmountColumn = 1 };

// The window is never narrower than it was declared; a Sunday's envelopes want rows to scroll
// through, at least this many on the smallest desktop an office has (768 pixels high).
constexpr int DeclaredWidth = 232;
constexpr int RowsShown = 25;
// Room for the window manager's title bar and borders, which the window does not know before it
// is shown.
constexpr int WindowFrameAllowance = 40;

// Cells shown and typed as the entry boxes show and read them, whatever the system's locale:
// amounts as "0.00", envelope numbers without grouping. The screen reads what is typed; a refused
// text leaves the cell as it was.
class CorrectionDelegate : public QStyledItemDelegate {
public:
    using Reader = std::function<std::optional<QVariant>(int column, const QString &text)>;

    CorrectionDelegate(Reader read, QObject *parent) : QStyledItemDelegate(parent), m_read(std::move(read)) {}

    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        if (value.typeId() == QMetaType::Int)
            return QString::number(value.toInt());
        return QStyledItemDelegate::displayText(value, locale);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QLineEdit *>(editor)->setText(displayText(index.data(Qt::EditRole), QLocale::c()));
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // The editor losing the focus to the refusal's message box commits it once more.
        if (m_reading)
            return;
        const QScopedValueRollback reading(m_reading, true);
        if (const std::optional<QVariant> value = m_read(index.column(), static_cast<QLineEdit *>(editor)->text()))
            model->setData(index, *value, Qt::EditRole);
    }

private:
    Reader m_read;
    mutable bool m_reading = false;
};

// Headed by the field names, as the table has them.
QList<ui::RowsModel<EnvelopeRow>::Column> columns()
{
    constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
    return {
        {TTBCxEnv::tr("EnvNo"), [](const EnvelopeRow &r) { return QVariant(r.envNo); },
         [](EnvelopeRow &r, const QVariant &v) { r.envNo = v.toInt(); }, Right},
        {TTBCxEnv::tr("Amount"), [](const EnvelopeRow &r) { return QVariant::fromValue(r.amount); },
         [](EnvelopeRow &r, const QVariant &v) { r.amount = v.value<Money>(); }, Right},
    };
}

} // namespace

TTBCxEnv::TTBCxEnv(Session &session, int fundId, const QDate &day, QWidget *parent)
    : TBScreen(session, {}, parent), ui(new Ui::TTBCxEnv), m_rows(new ui::RowsModel<EnvelopeRow>(columns(), this)),
      m_fundId(fundId), m_day(day)
{
    ui->setupUi(this);
    initConventions(nullptr, ui->BitBtn1);
    QFont fundFont(QStringLiteral("Tahoma"));
    fundFont.setPixelSize(13);
    fundFont.setBold(true);
    ui->DBText1->setFont(fundFont);
    ui->DBGrid1->setModel(m_rows);
    ui->DBGrid1->setItemDelegate(new CorrectionDelegate(
        [this](int column, const QString &text) { return readCell(column, text); }, ui->DBGrid1));
    // Rows as high as their text needs, so a day's envelopes fit without much scrolling.
    ui->DBGrid1->verticalHeader()->setDefaultSectionSize(ui->DBGrid1->fontMetrics().height() + 4);

    auto *remove = new QAction(this);
    remove->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    addAction(remove);
    connect(remove, &QAction::triggered, this, &TTBCxEnv::RemoveBtnClick);
    connect(ui->RemoveBtn, &QPushButton::clicked, this, &TTBCxEnv::RemoveBtnClick);

    loadRows();
    connect(ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, &TTBCxEnv::DBGrid1RowChange);
    if (changesRefused())
        ui::viewOnly({ui->DBGrid1, ui->RemoveBtn});
    fitToScreen();
}

TTBCxEnv::~TTBCxEnv() = default;

void TTBCxEnv::loadRows(int row)
{
    const QList<EnvelopeRow> rows = DonationStore(session.data).envelopesOfDay(session.CurrentParishID, m_fundId, m_day);
    if (!rows.isEmpty())
        ui->DBText1->setText(rows.constFirst().fundName);
    m_rows->setRows(rows);
    standOn(row);
}

void TTBCxEnv::standOn(int row)
{
    row = std::min(row, m_rows->rowCount() - 1);
    if (row >= 0)
        ui->DBGrid1->setCurrentIndex(m_rows->index(row, AmountColumn));
    ui->RemoveBtn->setEnabled(row >= 0 && !changesRefused());
}

void TTBCxEnv::fitToScreen()
{
    setSizeGripEnabled(true);
    setMinimumWidth(DeclaredWidth);
    QTableView *grid = ui->DBGrid1;
    layout()->activate();
    const int besideGrid = sizeHint().height() - grid->sizeHint().height();
    const int gridHeight = grid->horizontalHeader()->sizeHint().height()
                           + std::max(m_rows->rowCount(), RowsShown) * grid->verticalHeader()->defaultSectionSize()
                           + 2 * grid->frameWidth();
    const int room = screen()->availableGeometry().height() - WindowFrameAllowance;
    // Wide enough for the title beside the window manager's buttons.
    const int titleWidth = fontMetrics().horizontalAdvance(windowTitle()) * 3 / 2 + 3 * WindowFrameAllowance;
    resize(std::max(DeclaredWidth, titleWidth), std::max(minimumSizeHint().height(), std::min(besideGrid + gridHeight, room)));
}

std::optional<QVariant> TTBCxEnv::readCell(int column, const QString &text)
{
    std::optional<QVariant> value;
    guard([&] {
        if (column == EnvNoColumn) {
            value = FieldText::envelopeNumber(text).value_or(0);
            return;
        }
        const Money amount = FieldText::amount(text).value_or(Money());
        if (AmountRules::isEnvelopeAmount(amount))
            value = QVariant::fromValue(amount);
        else
            session.messages.show(tr("Error!"), AmountRules::noEnvelopeAmount());
    });
    return value;
}

void TTBCxEnv::DBGrid1RowChange(const QModelIndex &current, const QModelIndex &previous)
{
    if (!m_removing && previous.isValid() && previous.row() != current.row())
        guard([&] { postRow(previous.row()); });
}

void TTBCxEnv::RemoveBtnClick()
{
    const int row = ui->DBGrid1->currentIndex().row();
    if (row < 0 || changesRefused())
        return;
    guard([&] {
        // What the row shows is what the user points at; a change typed into it goes with it.
        QTableView *grid = ui->DBGrid1;
        if (QWidget *editor = grid->indexWidget(grid->currentIndex()))
            emit grid->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        const EnvelopeRow &shown = m_rows->at(row);
        const QString question =
            tr("Remove envelope %1 of %2, entered on %3?\r\n\r\nThe donation is deleted: it no longer "
                           "counts on the parishioner's statement or in the fund's totals.")
                .arg(QString::number(shown.envNo), shown.amount.euro(), DateCodec::display(shown.dateStamp.date()));
        if (!session.messages.confirmed(tr("Confirm delete"), question, Messages::Buttons::YesNo,
                                        Messages::Default::Decline))
            return;
        AsRead::refreshedIfChanged([&] { DonationStore(session.data).removeEnvelope(m_rows->stored(row)); },
                                   [&] { loadRows(row); });
        {
            const QScopedValueRollback removing(m_removing, true);
            m_rows->removeAt(row);
        }
        standOn(row);
        grid->setFocus();
    });
}

void TTBCxEnv::postRow(int row)
{
    if (!m_rows->isChanged(row))
        return;
    const EnvelopeRow &typed = m_rows->at(row);
    AsRead::refreshedIfChanged(
        [&] { DonationStore(session.data).correctEnvelope(m_rows->stored(row), typed.envNo, typed.amount); },
        [&] { loadRows(row); });
    m_rows->markStored(row);
}

void TTBCxEnv::settlePending()
{
    const int row = ui->DBGrid1->currentIndex().row();
    if (row < 0)
        return;
    // A cell still being typed in counts as changed, as it would on leaving the row.
    QWidget *editor = focusWidget();
    while (editor && editor->parentWidget() != ui->DBGrid1->viewport())
        editor = editor->parentWidget();
    if (editor)
        ui->DBGrid1->itemDelegate()->setModelData(editor, ui->DBGrid1->model(), ui->DBGrid1->currentIndex());
    postRow(row);
}
