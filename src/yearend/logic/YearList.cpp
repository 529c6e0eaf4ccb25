#include "yearend/logic/YearList.h"

#include <QCoreApplication>
#include <QStringList>

namespace YearList {

QString text(const QList<int> &years)
{
    QStringList runs;
    for (qsizetype i = 0; i < years.size();) {
        qsizetype end = i;
        while (end + 1 < years.size() && years[end + 1] == years[end] + 1)
            ++end;
        runs << (end == i ? QString::number(years[i]) : QStringLiteral("%1-%2").arg(years[i]).arg(years[end]));
        i = end + 1;
    }
    if (runs.size() < 2)
        return runs.join(QString());
    const QString last = runs.takeLast();
    return runs.join(QStringLiteral(", ")) + QCoreApplication::translate("YearList", " and ") + last;
}

} // namespace YearList
