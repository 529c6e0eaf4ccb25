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

int compare(const QString &a, const QString &b) { return collator().compare(a, b); }

QCollatorSortKey sortKey(const QString &name) { return collator().sortKey(name); }

} // namespace NameOrder
