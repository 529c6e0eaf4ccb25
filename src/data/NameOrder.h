#pragma once
#include <QList>
#include <QString>

#include <algorithm>

// Names compare as a name index compares them, whatever the user's locale: case does not count,
// and accented letters sort beside their plain ones ("Ó Briain" among the O's, "Éigse" among the E's).
namespace NameOrder {

int compare(const QString &a, const QString &b);

// Sorts rows by the name key(row) gives; rows of equal names keep their order.
template <typename Row, typename Key>
void sort(QList<Row> &rows, Key key)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [&key](const Row &a, const Row &b) { return compare(key(a), key(b)) < 0; });
}

} // namespace NameOrder
