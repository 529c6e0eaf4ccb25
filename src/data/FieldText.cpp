#include "data/FieldText.h"
#include "data/DateCodec.h"
#include "data/DbError.h"

namespace FieldText {

namespace {
ConversionError refusal(const QString &text, const char *what)
{
    return ConversionError(QStringLiteral("'%1' is not a valid %2").arg(text, QString::fromLatin1(what)));
}
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}
} // namespace

std::optional<int> integer(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return requiredInteger(text);
}

std::optional<int> envelopeNumber(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<int> number = wholeNumber(text);
    if (!number)
        throw ConversionError(QStringLiteral("'%1' is not a valid envelope number.").arg(text.trimmed()));
    return number;
}

std::optional<Money> amount(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return requiredAmount(text);
}

std::optional<QDateTime> moment(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return requiredMoment(text);
}

int requiredInteger(const QString &text)
{
    const std::optional<int> value = wholeNumber(text);
    if (!value)
        throw refusal(text, "integer value");
    return *value;
}

Money requiredAmount(const QString &text)
{
    const std::optional<Money> value = Money::parse(text);
    if (value)
        return *value;
    switch (Money::refusal(text)) {
    case Money::Refusal::Comma:
        throw ConversionError(QStringLiteral("'%1' is not a valid amount: type it without a comma, with a point "
                                             "before the cents, as in 1000.00").arg(text.trimmed()));
    case Money::Refusal::TooLarge:
        throw ConversionError(QStringLiteral("'%1' is not a valid amount: an amount is less than %2")
                                  .arg(text.trimmed(), Money::MaxAmount.plain()));
    case Money::Refusal::NotANumber:
        break;
    }
    throw refusal(text, "floating point value");
}

QDateTime requiredMoment(const QString &text)
{
    const QString t = text.trimmed();
    const QString datePart = t.section(' ', 0, 0);
    const QString timePart = t.section(' ', 1).trimmed();
    const std::optional<QDate> date = DateCodec::parseDisplay(datePart);
    QTime time(0, 0);
    if (!timePart.isEmpty()) {
        time = QTime::fromString(timePart, "H:mm:ss");
        if (!time.isValid())
            time = QTime::fromString(timePart, "H:mm");
    }
    if (!date || !time.isValid())
        throw refusal(text, "date");
    return QDateTime(*date, time);
}

QDate requiredDate(const QString &text)
{
    const std::optional<QDate> date = DateCodec::parseDisplay(text);
    if (!date)
        throw refusal(text, "date");
    return *date;
}

int chequeNumber(const QString &text)
{
    const int number = requiredInteger(text);
    if (number <= 0)
        throw refusal(text, "cheque number");
    return number;
}

} // namespace FieldText
