#include "transactions/TBCxEnv.h"
#include "ui_TBCxEnv.h"

#include "data/FieldText.h"
#include "data/Money.h"
#include "transactions/AmountRules.h"

#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include <functional>

namespace {

enum Column { EnvNoColumn = 0, AmountColumn = 1 };

// Cells shown and typed as the entry boxes show and read them, whatever the system's locale:
// amounts as "0.00", envelope numbers without grouping. The screen reads what is typed; a refused
// text leaves the cell as it was.
class CorrectionDelegate : public QStyledItemDelegate {
public:
    using Reader = std::function<std::optional<QVariant>(int column, const QString &text)>;

    CorrectionDelegate(Reader read, QObject *parent) : QStyledItemDelegate(parent), m_read(std::move(read)) {}

    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        if (value.metaType() == QMetaType::fromType<Money>())
            return value.value<Money>().plain();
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
        {QStringLiteral("EnvNo"), [](const EnvelopeRow &r) { return QVariant(r.envNo); },
         [](EnvelopeRow &r, const QVariant &v) { r.envNo = v.toInt(); }, Right},
        {QStringLiteral("Amount"), [](const EnvelopeRow &r) { return QVariant::fromValue(r.amount); },
         [](EnvelopeRow &r, const QVariant &v) { r.amount = v.value<Money>(); }, Right},
    };
}

} // namespace

TTBCxEnv::TTBCxEnv(Session &session, int fundId, const QDate &day, QWidget *parent)
    : TBScreen(session, {}, parent), ui(new Ui::TTBCxEnv), m_rows(new ui::RowsModel<EnvelopeRow>(columns(), this))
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

    loadRows(fundId, day);
    connect(ui->DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, &TTBCxEnv::DBGrid1RowChange);
}

TTBCxEnv::~TTBCxEnv() = default;

void TTBCxEnv::loadRows(int fundId, const QDate &day)
{
    const QList<EnvelopeRow> rows = DonationStore(session.data).envelopesOfDay(session.CurrentParishID, fundId, day);
    ui->DBText1->setText(rows.isEmpty() ? QString() : rows.constFirst().fundName);
    m_rows->setRows(rows);
    if (!rows.isEmpty())
        ui->DBGrid1->setCurrentIndex(m_rows->index(0, AmountColumn));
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
            session.messages.show(QStringLiteral("Error!"), AmountRules::NoEnvelopeAmount);
    });
    return value;
}

void TTBCxEnv::DBGrid1RowChange(const QModelIndex &current, const QModelIndex &previous)
{
    if (previous.isValid() && previous.row() != current.row())
        guard([&] { postRow(previous.row()); });
}

void TTBCxEnv::postRow(int row)
{
    if (!m_rows->isChanged(row))
        return;
    const EnvelopeRow &typed = m_rows->at(row);
    DonationStore(session.data).correctEnvelope(typed.donationId, typed.envNo, typed.amount);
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
