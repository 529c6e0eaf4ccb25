#include "data/NameOrder.h"

#include <QCollator>
#include <QLocale>

namespace NameOrder {

namespace {
const QCollator &collator()
{
    static const QCollator c = [] {
        QCollator made(QLocale(QLocale::English, QLocale::Ireland));
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return c;
}
} // namespace

// Case is folded before collating as well: not every system's collator honours the case
// insensitivity in its sort keys, and compare() and sortKey() must agree everywhere.
int compare(const QString &a, const QString &b) { return collator().compare(a.toCaseFolded(), b.toCaseFolded()); }

SortKey sortKey(const QString &name)
{
#ifdef Q_OS_WIN
    return {name};
#else
    return collator().sortKey(name.toCaseFolded());
#endif
}

} // namespace NameOrder
