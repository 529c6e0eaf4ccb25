#include "transactions/TBCxEnv.h"
#include "ui_TBCxEnv.h"

#include "data/Money.h"

#include <QStyledItemDelegate>

namespace {

enum Column { EnvNoColumn = 0, AmountColumn = 1 };

// Numbers shown and typed the same way whatever the system's locale: amounts as "0.00",
// envelope numbers without grouping. The editors are spin boxes, so a cell only ever holds a number.
class CorrectionDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        if (value.typeId() == QMetaType::Double)
            return Money::plain(value.toDouble());
        if (value.typeId() == QMetaType::Int)
            return QString::number(value.toInt());
        return QStyledItemDelegate::displayText(value, locale);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor->setLocale(QLocale::c());
        return editor;
    }
};

QTableWidgetItem *numberItem(const QVariant &value)
{
    auto *item = new QTableWidgetItem;
    item->setData(Qt::EditRole, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

TTBCxEnv::TTBCxEnv(Session &session, int fundId, const QDate &day, QWidget *parent)
    : TBScreen(session, {}, parent), ui(new Ui::TTBCxEnv)
{
    ui->setupUi(this);
    initConventions();
    QFont fundFont(QStringLiteral("Tahoma"));
    fundFont.setPixelSize(13);
    fundFont.setBold(true);
    ui->DBText1->setFont(fundFont);
    ui->DBGrid1->setItemDelegate(new CorrectionDelegate(ui->DBGrid1));
    connect(ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    loadRows(fundId, day);
    connect(ui->DBGrid1, &QTableWidget::currentCellChanged, this, &TTBCxEnv::DBGrid1RowChange);
}

TTBCxEnv::~TTBCxEnv() = default;

void TTBCxEnv::loadRows(int fundId, const QDate &day)
{
    m_rows = DonationStore(session.data).envelopesOfDay(session.CurrentParishID, fundId, day);
    ui->DBText1->setText(m_rows.isEmpty() ? QString() : m_rows.constFirst().fundName);
    ui->DBGrid1->setRowCount(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row) {
        ui->DBGrid1->setItem(row, EnvNoColumn, numberItem(m_rows[row].envNo));
        ui->DBGrid1->setItem(row, AmountColumn, numberItem(m_rows[row].amount));
    }
    if (!m_rows.isEmpty())
        ui->DBGrid1->setCurrentCell(0, AmountColumn);
}

void TTBCxEnv::DBGrid1RowChange(int currentRow, int, int previousRow, int)
{
    if (previousRow >= 0 && previousRow != currentRow)
        guard([&] { postRow(previousRow); });
}

void TTBCxEnv::postRow(int row)
{
    EnvelopeRow &stored = m_rows[row];
    const int envNo = ui->DBGrid1->item(row, EnvNoColumn)->data(Qt::EditRole).toInt();
    const double amount = ui->DBGrid1->item(row, AmountColumn)->data(Qt::EditRole).toDouble();
    if (envNo == stored.envNo && amount == stored.amount)
        return;
    DonationStore(session.data).correctEnvelope(stored.donationId, envNo, amount);
    stored.envNo = envNo;
    stored.amount = amount;
}

void TTBCxEnv::settlePending()
{
    const int row = ui->DBGrid1->currentRow();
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
