#include "data/DateCodec.h"

#include <QHash>

namespace DateCodec {

namespace {
const QString DbForm = QStringLiteral("yyyy-MM-dd HH:mm:ss");
}

// Without a local date-time, which would ask the time-zone rules (see fromDb).
QString toDb(const QDate &date) { return date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"); }
QString toDb(const QDateTime &moment) { return moment.toString(DbForm); }

QVariant toDbValue(const QDate &date)
{
    return date.isValid() ? QVariant(toDb(date)) : QVariant(QMetaType(QMetaType::QString));
}

QVariant toDbValue(const QDateTime &moment)
{
    return moment.isValid() ? QVariant(toDb(moment)) : QVariant(QMetaType(QMetaType::QString));
}

namespace {

// Fixed positions: reading long lists of rows must not pay for a format parser.
QDateTime parseStored(QStringView v)
{
    const auto field = [&](qsizetype from, qsizetype length) {
        bool ok = false;
        const int n = v.size() >= from + length ? v.mid(from, length).toInt(&ok) : 0;
        return ok ? n : -1;
    };
    const QDate date(field(0, 4), field(5, 2), field(8, 2));
    if (!date.isValid() || v.size() < 10 || v[4] != '-' || v[7] != '-')
        return {};
    if (v.size() < 19)
        return QDateTime(date, QTime(0, 0));
    return QDateTime(date, QTime(field(11, 2), field(14, 2), field(17, 2)));
}

} // namespace

QDateTime fromDb(const QVariant &stored)
{
    if (stored.isNull())
        return {};
    // Making a local date-time asks the C library's time-zone rules, which re-check the zone file
    // on every call while TZ is unset. Lists repeat few distinct stamps (a day's envelopes share
    // one), so each stamp is made once; the bound only keeps a long session's memory in check.
    thread_local QHash<QString, QDateTime> made;
    const QString text = stored.toString();
    if (const auto it = made.constFind(text); it != made.cend())
        return *it;
    if (made.size() >= 65536)
        made.clear();
    return *made.insert(text, parseStored(text));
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
