#pragma once
#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>

class QComboBox;

namespace ui {

// The entries of a drop-down list of records: each shows its text and carries the record's number
// in Qt::UserRole, where QComboBox::itemData() and findData() look for it. Renaming an entry
// (setItemText) and typing one into an editable list work as on the box's own model.
class IdListModel : public QAbstractListModel {
    Q_OBJECT
public:
    struct Entry {
        QString text;
        QVariant id;
    };

    using QAbstractListModel::QAbstractListModel;

    void setEntries(QList<Entry> entries);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<Entry> m_entries;
};

// The entries of rows, by the fields that name and number them.
template <class Row>
QList<IdListModel::Entry> idEntries(const QList<Row> &rows, QString Row::*text, int Row::*id)
{
    QList<IdListModel::Entry> entries;
    entries.reserve(rows.size());
    for (const Row &row : rows)
        entries.append({row.*text, row.*id});
    return entries;
}

// Shows the entries in the box through its IdListModel, made on first use; nothing is chosen.
void setIdList(QComboBox *box, QList<IdListModel::Entry> entries);

} // namespace ui
