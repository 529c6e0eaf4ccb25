#include "exchange/logic/ImportValues.h"

#include <QRegularExpression>

namespace {

// Groups of a thousands mark: the first of one to three digits, each later one of three.
bool groupsOfThousands(const QStringList &groups)
{
    if (groups.isEmpty() || groups.first().isEmpty() || groups.first().size() > 3)
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3)
            return false;
    return true;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The form nearly every cell takes ("12", "12.50", "-3,5"), read at once; nothing for any other,
// which the full rules then read or refuse.
std::optional<Money> plainAmount(QStringView t)
{
    qsizetype i = 0;
    const bool negative = !t.isEmpty() && t[0] == u'-';
    if (negative)
        ++i;
    qint64 units = 0;
    const qsizetype unitsFrom = i;
    for (; i < t.size() && isDigit(t[i]); ++i)
        units = units * 10 + t[i].digitValue();
    if (i == unitsFrom || i - unitsFrom > 12)
        return std::nullopt;
    qint64 cents = 0;
    if (i < t.size()) {
        if (t[i] != u'.' && t[i] != u',')
            return std::nullopt;
        const qsizetype decimals = t.size() - i - 1;
        if (decimals < 1 || decimals > 2 || !isDigit(t[i + 1]) || (decimals == 2 && !isDigit(t[i + 2])))
            return std::nullopt;
        cents = t[i + 1].digitValue() * 10 + (decimals == 2 ? t[i + 2].digitValue() : 0);
    }
    const Money m = Money::fromCents(units * 100 + cents);
    if (m >= Money::MaxAmount)
        return std::nullopt;
    return negative ? -m : m;
}

// dd/mm/yyyy, read at once.
std::optional<QDate> plainDate(QStringView t)
{
    if (t.size() != 10 || t[2] != u'/' || t[5] != u'/')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const qsizetype from[3] = {0, 3, 6}, length[3] = {2, 2, 4};
    for (int p = 0; p < 3; ++p)
        for (qsizetype i = from[p]; i < from[p] + length[p]; ++i) {
            if (!isDigit(t[i]))
                return std::nullopt;
            parts[p] = parts[p] * 10 + t[i].digitValue();
        }
    const QDate day(parts[2], parts[1], parts[0]);
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

} // namespace

std::optional<Money> ImportValues::amount(const QString &text, QString *why)
{
    if (const std::optional<Money> plain = plainAmount(text))
        return plain;
    const QString shown = text.trimmed();
    QString t = shown;
    t.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}\\x{2009}\\x{202F}]")));
    bool negative = false;
    if (t.startsWith('(') && t.endsWith(')')) {
        negative = true;
        t = t.mid(1, t.size() - 2);
    }
    if (t.startsWith('-') || t.startsWith('+')) {
        negative = negative || t.startsWith('-');
        t = t.mid(1);
    }
    if (t.startsWith(QString::fromUtf8("€")))
        t = t.mid(1);
    else if (t.endsWith(QString::fromUtf8("€")))
        t.chop(1);
    else if (t.endsWith(QStringLiteral("EUR"), Qt::CaseInsensitive))
        t.chop(3);

    const auto refuse = [&](const QString &reason) -> std::optional<Money> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    static const QRegularExpression form(QStringLiteral("^[0-9][0-9.,]*$"));
    if (!form.match(t).hasMatch())
        return refuse(tr("the amount \"%1\" is not a number").arg(shown));

    QString units = t;
    QString cents;
    const qsizetype points = t.count('.'), commas = t.count(',');
    if (points > 0 && commas > 0) {
        // Both marks: the last is the decimal one, and comes once; the other groups thousands.
        const QChar decimal = t.lastIndexOf('.') > t.lastIndexOf(',') ? u'.' : u',';
        const QChar grouping = decimal == u'.' ? u',' : u'.';
        if (t.count(decimal) != 1)
            return refuse(tr("the amount \"%1\" is not a number").arg(shown));
        units = t.section(decimal, 0, 0);
        cents = t.section(decimal, 1);
        if (!groupsOfThousands(units.split(grouping)))
            return refuse(tr("the amount \"%1\" is not a number").arg(shown));
        units.remove(grouping);
        if (cents.isEmpty())
            return refuse(tr("the amount \"%1\" is not a number").arg(shown));
    } else if (points + commas > 1) {
        const QChar grouping = points > 0 ? u'.' : u',';
        if (!groupsOfThousands(t.split(grouping)))
            return refuse(tr("the amount \"%1\" is not a number").arg(shown));
        units.remove(grouping);
    } else if (points + commas == 1) {
        const QChar mark = points > 0 ? u'.' : u',';
        units = t.section(mark, 0, 0);
        cents = t.section(mark, 1);
        if (cents.size() == 3)
            return refuse(tr("the amount \"%1\" could be read two ways (a thousands mark or decimals); write it "
                             "with two decimals, as 1234.00 or 1.23")
                              .arg(shown));
    }
    if (cents.size() > 2)
        return refuse(tr("the amount \"%1\" has more than two decimals").arg(shown));
    const QString plain = (negative ? QStringLiteral("-") : QString()) + units
        + (cents.isEmpty() ? QString() : '.' + cents);
    const std::optional<Money> money = Money::parse(plain);
    if (!money)
        return refuse(tr("the amount \"%1\" is too large").arg(shown));
    return money;
}

std::optional<QDate> ImportValues::date(const QString &text, QString *why)
{
    static const QRegularExpression dayFirst(
        QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4})(?:[ T]00:00(?::00)?)?$"));
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T]00:00(?::00)?)?$"));
    if (const std::optional<QDate> plain = plainDate(text))
        return plain;
    const QString t = text.trimmed();
    QDate day;
    if (const QRegularExpressionMatch m = dayFirst.match(t); m.hasMatch())
        day = QDate(m.captured(4).toInt(), m.captured(3).toInt(), m.captured(1).toInt());
    else if (const QRegularExpressionMatch m = yearFirst.match(t); m.hasMatch())
        day = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (day.isValid())
        return day;
    if (why)
        *why = t.isEmpty() ? tr("it has no date") : tr("\"%1\" is not a date in the form dd/mm/yyyy").arg(t);
    return std::nullopt;
}

std::optional<bool> ImportValues::yesNo(const QString &text)
{
    const QString t = text.trimmed().toCaseFolded();
    const auto is = [&](const QString &word) { return t == word.toCaseFolded(); };
    // The words the program writes in its own files, as the user's language has them.
    if (is(QCoreApplication::translate("ReportTables", "Yes")))
        return true;
    if (is(QCoreApplication::translate("ReportTables", "No")))
        return false;
    for (const char *yes : {"yes", "y", "true", "1"})
        if (t == QLatin1String(yes))
            return true;
    for (const char *no : {"no", "n", "false", "0"})
        if (t == QLatin1String(no))
            return false;
    return std::nullopt;
}

std::optional<int> ImportValues::envelopeNumber(const QString &text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    // Far beyond any register: the numbers handed out after it would pass what the file can hold.
    constexpr int Largest = 999'999'999;
    if (!ok || number <= 0 || number > Largest)
        return std::nullopt;
    return number;
}
