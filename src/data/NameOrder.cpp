#include "data/NameOrder.h"

#include <QCollator>
#include <QLocale>

namespace NameOrder {

int compare(const QString &a, const QString &b)
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::English, QLocale::Ireland));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

} // namespace NameOrder
