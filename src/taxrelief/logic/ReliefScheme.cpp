#include "taxrelief/logic/ReliefScheme.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace ReliefScheme {

QString typeName(CertType type) { return type == CertType::Chy3 ? QStringLiteral("CHY3") : QStringLiteral("CHY4"); }

int lastYear(CertType type, int firstYear)
{
    return type == CertType::Chy3 ? firstYear + EnduringFollowingYears : firstYear;
}

int lastClaimYear(int taxYear) { return taxYear + ClaimYears; }

bool qualifies(Money yearTotal) { return yearTotal >= Threshold; }

Money claimable(Money yearTotal) { return std::min(yearTotal, Cap); }

Money refund(Money total) { return total.part(RefundRate, NetRate); }

Money gross(Money total) { return total.part(100, NetRate); }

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

QString capText() { return QStringLiteral("€") + QLocale(QLocale::English).toString(Cap.cents() / 100); }

} // namespace ReliefScheme
