#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace ui {

// An editable grid's rows as a store gave them. Each row keeps its stored form beside the one
// being typed into, so the screen can tell on leaving a row whether there is anything to store.
// Row is a store's row struct with ==.
template <class Row>
class RowsModel : public QAbstractTableModel {
public:
    struct Column {
        QString header;
        std::function<QVariant(const Row &)> value;
        std::function<void(Row &, const QVariant &)> setValue; // none: the cell is read-only
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    explicit RowsModel(QList<Column> columns, QObject *parent = nullptr)
        : QAbstractTableModel(parent), m_columns(std::move(columns))
    {
    }

    // The rows as stored; nothing is changed.
    void setRows(QList<Row> rows)
    {
        beginResetModel();
        m_stored = rows;
        m_rows = std::move(rows);
        endResetModel();
    }

    const Row &at(int row) const { return m_rows[row]; }
    // The row as it was read or last stored.
    const Row &stored(int row) const { return m_stored[row]; }
    const QList<Row> &rows() const { return m_rows; }
    bool isChanged(int row) const { return !(m_rows[row] == m_stored[row]); }
    // The row as it stands is what is stored now.
    void markStored(int row) { m_stored[row] = m_rows[row]; }

    // A row not in the store; its stored form is the one given, so it counts as unchanged.
    void insertNew(int row, const Row &value = {})
    {
        beginInsertRows({}, row, row);
        m_rows.insert(row, value);
        m_stored.insert(row, value);
        endInsertRows();
    }

    void removeAt(int row)
    {
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        m_stored.removeAt(row);
        endRemoveRows();
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Views ask for the invalid index too (a combo box with no current item): an answer, not a fault.
        if (!index.isValid() || !checkIndex(index))
            return {};
        const Column &column = m_columns[index.column()];
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return column.value(m_rows[index.row()]);
        if (role == Qt::TextAlignmentRole)
            return column.alignment.toInt();
        return {};
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
            return false;
        m_columns[index.column()].setValue(m_rows[index.row()], value);
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid() || !checkIndex(index))
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        if (m_columns[index.column()].setValue)
            f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
            return m_columns[section].header;
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    QList<Column> m_columns;
    QList<Row> m_rows;   // as typed
    QList<Row> m_stored; // as stored
};

} // namespace ui
