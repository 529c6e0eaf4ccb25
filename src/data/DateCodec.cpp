#include "data/DateCodec.h"

namespace DateCodec {

namespace {
const QString DbForm = QStringLiteral("yyyy-MM-dd HH:mm:ss");
}

QString toDb(const QDate &date) { return QDateTime(date, QTime(0, 0)).toString(DbForm); }
QString toDb(const QDateTime &moment) { return moment.toString(DbForm); }

QVariant toDbValue(const QDate &date)
{
    return date.isValid() ? QVariant(toDb(date)) : QVariant(QMetaType(QMetaType::QString));
}

QVariant toDbValue(const QDateTime &moment)
{
    return moment.isValid() ? QVariant(toDb(moment)) : QVariant(QMetaType(QMetaType::QString));
}

QDateTime fromDb(const QVariant &stored)
{
    if (stored.isNull())
        return {};
    const QString text = stored.toString();
    QDateTime m = QDateTime::fromString(text, DbForm);
    if (!m.isValid())
        m = QDateTime(QDate::fromString(text.left(10), "yyyy-MM-dd"), QTime(0, 0));
    return m;
}

QString yearStart(int year) { return toDb(QDate(year, 1, 1)); }
QString yearEnd(int year) { return toDb(QDateTime(QDate(year, 12, 31), QTime(23, 59, 59))); }

QString display(const QDate &date) { return date.toString("dd/MM/yyyy"); }

QString displayMoment(const QDateTime &m)
{
    if (m.time() == QTime(0, 0))
        return display(m.date());
    return m.toString("dd/MM/yyyy HH:mm:ss");
}

std::optional<QDate> parseDisplay(const QString &text)
{
    const QString t = text.trimmed();
    for (const char *form : {"dd/MM/yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, form);
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

} // namespace DateCodec
