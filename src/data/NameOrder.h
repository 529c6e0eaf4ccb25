#pragma once
#include <QCollatorSortKey>
#include <QHash>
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

namespace detail {

// The place of each row's name among the distinct names in name order; names that compare equal
// share it. A register repeats its surnames many times over, so each distinct one is keyed once.
template <typename Row, typename Key>
std::vector<int> ranks(const QList<Row> &rows, Key key)
{
    QHash<QString, int> seen;
    std::vector<int> slot;
    slot.reserve(rows.size());
    QList<QString> names;
    for (const Row &r : rows) {
        const QString name = key(r);
        const auto it = seen.constFind(name);
        if (it != seen.constEnd()) {
            slot.push_back(*it);
            continue;
        }
        seen.insert(name, int(names.size()));
        slot.push_back(int(names.size()));
        names.append(name);
    }
    std::vector<SortKey> keys;
    keys.reserve(names.size());
    for (const QString &name : names)
        keys.push_back(sortKey(name));
    std::vector<int> byName(names.size());
    std::iota(byName.begin(), byName.end(), 0);
    std::sort(byName.begin(), byName.end(), [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<int> rank(names.size());
    for (std::size_t i = 0; i < byName.size(); ++i)
        rank[byName[i]] = i > 0 && keys[byName[i - 1]].compare(keys[byName[i]]) == 0 ? rank[byName[i - 1]] : int(i);
    for (int &s : slot)
        s = rank[s];
    return slot;
}

} // namespace detail

// Sorts rows by the names keys(row) give, the first deciding unless equal; rows of equal names
// keep their order.
template <typename Row, typename... Keys>
void sort(QList<Row> &rows, Keys... key)
{
    const std::array<std::vector<int>, sizeof...(Keys)> ranks{detail::ranks(rows, key)...};
    std::vector<qsizetype> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&ranks](qsizetype a, qsizetype b) {
        for (const std::vector<int> &rank : ranks)
            if (rank[a] != rank[b])
                return rank[a] < rank[b];
        return false;
    });
    QList<Row> sorted;
    sorted.reserve(rows.size());
    for (qsizetype i : order)
        sorted.append(std::move(rows[i]));
    rows = std::move(sorted);
}

} // namespace NameOrder
