#include "ui/IdListModel.h"

#include <QComboBox>

namespace ui {

void IdListModel::setEntries(QList<Entry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int IdListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_entries.size()); }

QVariant IdListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !checkIndex(index))
        return {};
    const Entry &entry = m_entries[index.row()];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return entry.text;
    if (role == Qt::UserRole)
        return entry.id;
    return {};
}

bool IdListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !checkIndex(index))
        return false;
    Entry &entry = m_entries[index.row()];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        entry.text = value.toString();
    else if (role == Qt::UserRole)
        entry.id = value;
    else
        return false;
    emit dataChanged(index, index, {role});
    return true;
}

bool IdListModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row > m_entries.size() || count <= 0)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    m_entries.insert(row, count, Entry{});
    endInsertRows();
    return true;
}

bool IdListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_entries.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_entries.remove(row, count);
    endRemoveRows();
    return true;
}

Qt::ItemFlags IdListModel::flags(const QModelIndex &index) const
{
    return index.isValid() && checkIndex(index) ? Qt::ItemIsSelectable | Qt::ItemIsEnabled
                                                             : Qt::NoItemFlags;
}

void setIdList(QComboBox *box, QList<IdListModel::Entry> entries)
{
    auto *model = qobject_cast<IdListModel *>(box->model());
    if (!model) {
        model = new IdListModel(box);
        box->setModel(model);
    }
    model->setEntries(std::move(entries));
    box->setCurrentIndex(-1);
}

} // namespace ui
