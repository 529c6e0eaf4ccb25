#include "exchange/logic/BankStatement.h"
#include "data/DateCodec.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

constexpr std::pair<const char *, int BankColumns::*> Names[] = {
    {"date", &BankColumns::date},     {"reference", &BankColumns::reference}, {"amount", &BankColumns::amount},
    {"credit", &BankColumns::credit}, {"debit", &BankColumns::debit},
};

} // namespace

QString BankColumns::toText() const
{
    QStringList parts;
    for (const auto &[name, member] : Names)
        if (this->*member >= 0)
            parts << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(this->*member);
    return parts.join(';');
}

BankColumns BankColumns::fromText(const QString &text)
{
    BankColumns columns;
    for (const QString &part : text.split(';', Qt::SkipEmptyParts)) {
        const QString name = part.section('=', 0, 0).trimmed();
        bool ok = false;
        const int column = part.section('=', 1).trimmed().toInt(&ok);
        for (const auto &[known, member] : Names)
            if (ok && column >= 0 && name == QLatin1String(known))
                columns.*member = column;
    }
    return columns;
}

std::optional<QDate> BankStatement::date(const QString &text)
{
    const QString t = text.trimmed();
    if (const std::optional<QDate> dayFirst = DateCodec::parseDisplay(QString(t).replace('-', '/').replace('.', '/')))
        return dayFirst;
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})([ T]\\d{2}:\\d{2}(:\\d{2})?)?$"));
    if (const QRegularExpressionMatch m = yearFirst.match(t); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    static const QRegularExpression shortYear(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{2})$"));
    if (const QRegularExpressionMatch m = shortYear.match(t); m.hasMatch()) {
        const QDate d(2000 + m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        return d.isValid() ? std::optional(d) : std::nullopt;
    }
    // Month names as English banks write them, whatever the computer's language.
    const QString spaced = QString(t).replace('-', ' ');
    for (const char *format : {"d MMM yyyy", "d MMMM yyyy", "d MMM yy"}) {
        QDate d = QLocale::c().toDate(spaced, QLatin1String(format));
        if (d.isValid() && d.year() < 2000 && QLatin1String(format).endsWith(QLatin1String(" yy")))
            d = d.addYears(100);
        if (d.isValid())
            return d;
    }
    return std::nullopt;
}

std::optional<Money> BankStatement::amount(const QString &text)
{
    QString t = text.trimmed();
    if (t.startsWith('+'))
        t.remove(0, 1);
    // Thousands grouped with commas, as long as a comma can be nothing else.
    static const QRegularExpression grouped(QStringLiteral("^-?€?\\d{1,3}(,\\d{3})+(\\.\\d+)?$"));
    if (grouped.match(t).hasMatch())
        t.remove(',');
    return Money::parse(t);
}

void BankStatement::add(qint64 line, const QStringList &fields)
{
    const auto at = [&](int column) { return column >= 0 ? fields.value(column).trimmed() : QString(); };
    const auto refuse = [&](const QString &reason) { m_refused.append({line, reason}); };

    const QString dateText = at(m_columns.date);
    const std::optional<QDate> day = date(dateText);
    if (!day) {
        refuse(dateText.isEmpty() ? tr("it has no date") : tr("the date \"%1\" cannot be read").arg(dateText));
        return;
    }
    // One amount column, signed; or, where it is empty, a credit and a debit column.
    Money money;
    if (const QString amountText = at(m_columns.amount); !amountText.isEmpty()) {
        const std::optional<Money> read = amount(amountText);
        if (!read) {
            refuse(tr("the amount \"%1\" cannot be read").arg(amountText));
            return;
        }
        money = *read;
    } else {
        const QString creditText = at(m_columns.credit), debitText = at(m_columns.debit);
        if (creditText.isEmpty() && debitText.isEmpty()) {
            refuse(tr("it has no amount"));
            return;
        }
        const std::optional<Money> credit = creditText.isEmpty() ? Money() : amount(creditText);
        const std::optional<Money> debit = debitText.isEmpty() ? Money() : amount(debitText);
        if (!credit || !debit) {
            refuse(tr("the amount \"%1\" cannot be read").arg(credit ? debitText : creditText));
            return;
        }
        // A debit column may show money paid out with or without its minus sign.
        money = *credit > Money() ? *credit : (*debit > Money() ? -*debit : *debit);
    }
    if (money <= Money()) {
        ++m_debits;
        return;
    }
    m_credits.append({line, *day, at(m_columns.reference).simplified(), money});
}
