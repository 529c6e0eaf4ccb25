#pragma once
#include <QCollatorSortKey>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

// Names compare as a name index compares them, whatever the user's locale: case does not count,
// and accented letters sort beside their plain ones ("Ó Briain" among the O's, "Éigse" among the E's).
namespace NameOrder {

int compare(const QString &a, const QString &b);

#ifdef Q_OS_WIN
// Qt's collator keys on Windows do not compare reliably (equal names can come out unequal), so
// there the key is the name itself, compared whole.
struct SortKey {
    QString name;
    int compare(const SortKey &other) const { return NameOrder::compare(name, other.name); }
};
#else
using SortKey = QCollatorSortKey;
#endif
// The name's key: keys compare as compare() compares the names.
SortKey sortKey(const QString &name);

// Sorts rows by the names keys(row) give, the first deciding unless equal; rows of equal names
// keep their order. Each name is keyed once: comparing keys costs far less than comparing names.
template <typename Row, typename... Keys>
void sort(QList<Row> &rows, Keys... key)
{
    using RowKeys = std::array<SortKey, sizeof...(Keys)>;
    std::vector<RowKeys> keys;
    keys.reserve(rows.size());
    for (const Row &r : rows)
        keys.push_back(RowKeys{sortKey(key(r))...});
    std::vector<qsizetype> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        for (std::size_t k = 0; k < sizeof...(Keys); ++k)
            if (const int c = keys[a][k].compare(keys[b][k]); c != 0)
                return c < 0;
        return false;
    });
    QList<Row> sorted;
    sorted.reserve(rows.size());
    for (qsizetype i : order)
        sorted.append(std::move(rows[i]));
    rows = std::move(sorted);
}

} // namespace NameOrder
