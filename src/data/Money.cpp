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

std::optional<double> parse(const QString &text)
{
    QString t = text.trimmed();
    if (t.startsWith(QString::fromUtf8("€")))
        t = t.mid(1).trimmed();
    t.replace(',', '.');
    // Plain decimal notation only: no exponents, no grouping, and no amount beyond any parish's.
    static const QRegularExpression decimal(QStringLiteral("^-?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!decimal.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || std::fabs(value) >= MaxAmount)
        return std::nullopt;
    return value;
}

long long whole(double amount)
{
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(amount);
    std::fesetround(saved);
    return static_cast<long long>(r);
}

} // namespace Money
