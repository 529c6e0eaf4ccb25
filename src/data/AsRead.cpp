#include "data/AsRead.h"
#include "data/DateCodec.h"
#include "data/Dialect.h"
#include "data/Sql.h"

// form names the column %1 and the value read %2.
AsRead &AsRead::condition(const QString &column, const QString &form, const QVariant &value)
{
    const QString placeholder = QStringLiteral(":asRead%1").arg(m_values.size());
    m_conditions.append(form.arg(column, placeholder));
    m_values.append({placeholder, value});
    return *this;
}

AsRead &AsRead::text(const QString &column, const QString &value)
{
    return condition(column, QStringLiteral("COALESCE(%1, '') = %2"), value.isNull() ? QStringLiteral("") : value);
}

AsRead &AsRead::number(const QString &column, int value)
{
    return condition(column, QStringLiteral("COALESCE(%1, 0) = %2"), value);
}

AsRead &AsRead::money(const QString &column, Money value)
{
    return condition(column, "COALESCE(" + Sql::cents(QStringLiteral("%1")) + ", 0) = %2",
                     QVariant::fromValue(value.cents()));
}

// The stored moment is compared as the codec read it, so a file's text of another form that reads
// the same (or a text that reads as none) is no change of anyone's.
AsRead &AsRead::moment(const QString &column, const QDateTime &value)
{
    const QString stored = Dialect::momentOf(m_db, column);
    if (!value.isValid()) {
        m_conditions.append(stored + QStringLiteral(" IS NULL"));
        return *this;
    }
    return condition(stored, QStringLiteral("%1 = %2"), DateCodec::toDbValue(value));
}

AsRead &AsRead::date(const QString &column, const QDate &value)
{
    return moment(column, value.isValid() ? QDateTime(value, QTime(0, 0)) : QDateTime());
}

QString AsRead::conditions() const
{
    QString where;
    for (const QString &c : m_conditions)
        where += QStringLiteral(" AND ") + c;
    return where;
}

bool AsRead::found(Sql &q) const
{
    for (const auto &[placeholder, value] : m_values)
        q.bind(placeholder, value);
    q.exec();
    return q.rowsAffected() > 0;
}

void AsRead::exec(Sql &q, const QString &changed) const
{
    if (!found(q))
        throw DbError(changed, DbError::Kind::Changed);
}
