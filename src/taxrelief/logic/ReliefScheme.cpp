#include "taxrelief/logic/ReliefScheme.h"

#include <QRegularExpression>
#include <cmath>

namespace ReliefScheme {

namespace {

// numerator / denominator to the nearest whole number, halves away from zero.
Cents rounded(Cents numerator, Cents denominator)
{
    const Cents half = denominator / 2;
    return numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator);
}

} // namespace

QString typeName(CertType type) { return type == CertType::Chy3 ? QStringLiteral("CHY3") : QStringLiteral("CHY4"); }

int lastYear(CertType type, int firstYear)
{
    return type == CertType::Chy3 ? firstYear + EnduringFollowingYears : firstYear;
}

int lastClaimYear(int taxYear) { return taxYear + ClaimYears; }

bool qualifies(Cents yearTotal) { return yearTotal >= Threshold; }

Cents claimable(Cents yearTotal) { return std::min(yearTotal, Cap); }

// 69 and 138 are even and odd: twice the numerator over twice the denominator keeps halves exact.
Cents refund(Cents total) { return rounded(2 * total * RefundRate, 2 * NetRate); }

Cents gross(Cents total) { return rounded(2 * total * 100, 2 * NetRate); }

QString normalPps(const QString &text) { return text.toUpper().remove(QRegularExpression(QStringLiteral("\\s"))); }

bool validPps(const QString &normal)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{7})([A-W])([AHWTX]?)$"));
    const QRegularExpressionMatch m = form.match(normal);
    if (!m.hasMatch())
        return false;
    const QString digits = m.captured(1);
    int sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += digits.at(i).digitValue() * (8 - i);
    const QChar second = m.captured(3).isEmpty() ? QChar() : m.captured(3).at(0);
    if (second == 'A' || second == 'H')
        sum += 9 * (second.unicode() - 'A' + 1);
    const int check = sum % 23;
    return m.captured(2).at(0) == (check == 0 ? QChar('W') : QChar('A' + check - 1));
}

Cents fromEuro(double euro) { return Cents(std::llround(euro * 100)); }

double toEuro(Cents cents) { return double(cents) / 100; }

QString plain(Cents cents)
{
    const Cents whole = std::abs(cents);
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? "-" : "")
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QChar('0'));
}

QString euro(Cents cents) { return QStringLiteral("€") + plain(cents); }

} // namespace ReliefScheme
