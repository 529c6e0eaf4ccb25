#include "data/Money.h"

#include <QLocale>
#include <QMetaType>
#include <QRegularExpression>

#include <cmath>

namespace {

QString withoutEuroSign(const QString &text)
{
    const QString t = text.trimmed();
    return t.startsWith(QString::fromUtf8("€")) ? t.mid(1).trimmed() : t;
}

// Plain decimal notation only: no exponents, no grouping, no digits of other scripts.
bool isDecimal(const QString &t)
{
    static const QRegularExpression form(QStringLiteral("^-?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    return form.match(t).hasMatch();
}

// The cents of a decimal text, read digit by digit: a third decimal of 5 or more rounds away from
// zero. Nothing when the amount is beyond what 64-bit cents hold.
std::optional<qint64> centsOf(QStringView t)
{
    const bool negative = t.startsWith(u'-');
    if (negative)
        t = t.mid(1);
    const qsizetype point = t.indexOf(u'.');
    QStringView units = point < 0 ? t : t.left(point);
    const QStringView fraction = point < 0 ? QStringView() : t.mid(point + 1);
    while (units.startsWith(u'0'))
        units = units.mid(1);
    if (units.size() > 16)
        return std::nullopt;
    qint64 cents = 0;
    for (const QChar digit : units)
        cents = cents * 10 + digit.digitValue();
    for (qsizetype i = 0; i < 2; ++i)
        cents = cents * 10 + (i < fraction.size() ? fraction[i].digitValue() : 0);
    if (fraction.size() > 2 && fraction[2].digitValue() >= 5)
        ++cents;
    return negative ? -cents : cents;
}

// An amount held in a QVariant (a grid's cell) reads as its plain text: views, screen readers
// and copies show what the entry boxes show, whatever the locale.
void registerTextConversion() { QMetaType::registerConverter<Money, QString>(&Money::plain); }
Q_CONSTRUCTOR_FUNCTION(registerTextConversion)

} // namespace

Money Money::fromDouble(double euro)
{
    if (!std::isfinite(euro))
        return {};
    const double scaled = euro * 100;
    constexpr double limit = 9e18;
    if (std::fabs(scaled) >= limit)
        return fromCents(scaled < 0 ? -qint64(limit) : qint64(limit));
    // Away from a half cent the product's own rounding error cannot change the answer.
    const double fraction = std::fabs(scaled - std::trunc(scaled));
    if (std::fabs(fraction - 0.5) > 1e-3)
        return fromCents(std::llround(scaled));
    // Near one, decide on the shortest decimal that reads back as this double: the amount as typed.
    return fromCents(centsOf(QString::number(euro, 'f', QLocale::FloatingPointShortest)).value_or(0));
}

QString Money::plain() const
{
    const qint64 units = m_cents < 0 ? -m_cents : m_cents;
    return QStringLiteral("%1%2.%3")
        .arg(m_cents < 0 ? QStringLiteral("-") : QString())
        .arg(units / 100)
        .arg(units % 100, 2, 10, QLatin1Char('0'));
}

QString Money::euro() const { return QString::fromUtf8("€") + plain(); }

qint64 Money::whole() const
{
    qint64 units = m_cents / 100;
    const qint64 rest = m_cents % 100; // carries the amount's sign
    const bool odd = units % 2 != 0;
    if (rest > 50 || (rest == 50 && odd))
        ++units;
    else if (rest < -50 || (rest == -50 && odd))
        --units;
    return units;
}

Money Money::part(qint64 numerator, qint64 denominator) const
{
    const qint64 scaled = m_cents * numerator;
    qint64 cents = scaled / denominator;
    const qint64 rest = scaled % denominator; // carries the sign of scaled
    if (2 * (rest < 0 ? -rest : rest) >= denominator)
        cents += scaled < 0 ? -1 : 1;
    return fromCents(cents);
}

std::optional<Money> Money::parse(const QString &text)
{
    const QString t = withoutEuroSign(text);
    if (!isDecimal(t))
        return std::nullopt;
    const std::optional<qint64> cents = centsOf(t);
    if (!cents || *cents >= MaxAmount.m_cents || *cents <= -MaxAmount.m_cents)
        return std::nullopt;
    return fromCents(*cents);
}

Money::Refusal Money::refusal(const QString &text)
{
    const QString t = withoutEuroSign(text);
    if (t.contains(','))
        return Refusal::Comma;
    return isDecimal(t) ? Refusal::TooLarge : Refusal::NotANumber;
}
