#include "data/Money.h"

#include <QRegularExpression>

#include <cfenv>
#include <cmath>

namespace Money {

QString euro(double amount) { return QString::fromUtf8("€") + plain(amount); }

QString plain(double amount)
{
    QString text = QString::number(amount, 'f', 2);
    return text == "-0.00" ? QStringLiteral("0.00") : text;
}

namespace {

QString withoutEuroSign(const QString &text)
{
    const QString t = text.trimmed();
    return t.startsWith(QString::fromUtf8("€")) ? t.mid(1).trimmed() : t;
}

// Plain decimal notation only: no exponents, no grouping.
std::optional<double> decimal(const QString &t)
{
    static const QRegularExpression form(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    bool ok = false;
    const double value = form.match(t).hasMatch() ? t.toDouble(&ok) : 0;
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

std::optional<double> parse(const QString &text)
{
    const std::optional<double> value = decimal(withoutEuroSign(text));
    if (!value || std::fabs(*value) >= MaxAmount)
        return std::nullopt;
    return value;
}

Refusal refusal(const QString &text)
{
    const QString t = withoutEuroSign(text);
    if (t.contains(','))
        return Refusal::Comma;
    return decimal(t) ? Refusal::TooLarge : Refusal::NotANumber;
}

double toCent(double amount) { return std::round(amount * 100) / 100; }

long long whole(double amount)
{
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(amount);
    std::fesetround(saved);
    return static_cast<long long>(r);
}

} // namespace Money
