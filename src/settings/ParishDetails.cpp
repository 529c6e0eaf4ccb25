#include "settings/ParishDetails.h"

#include <QRegularExpression>

QString ParishDetails::statementFooter() const
{
    return tr("Registered Charity: %1 --- Tax Ref: %2").arg(charityNumber, taxReference);
}

QString ParishDetails::fundReportFooter() const { return tr("Confidential, Diocese of %1").arg(diocese); }

ParishDetails::Typed ParishDetails::typedDiocese(const QString &text)
{
    const QString value = text.simplified();
    if (value.isEmpty())
        return {value, tr("Type the name of the diocese, as it follows \"Diocese of\" on the fund reports.")};
    if (value.size() > MaxDioceseLength)
        return {value, tr("The name of the diocese can have at most %1 characters.").arg(MaxDioceseLength)};
    return {value, {}};
}

ParishDetails::Typed ParishDetails::typedCharityNumber(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^CHY\\d{1,%1}$").arg(MaxCharityDigits));
    const QString value = text.trimmed().toUpper();
    if (!form.match(value).hasMatch())
        return {value, tr("'%1' is not a charity number: type CHY followed by its digits, as in CHY0418.")
                           .arg(text.trimmed())};
    return {value, {}};
}

ParishDetails::Typed ParishDetails::typedTaxReference(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9A-Z]{1,%1}$").arg(MaxTaxReferenceLength));
    const QString value = text.trimmed().toUpper();
    if (!form.match(value).hasMatch())
        return {value, tr("'%1' is not a tax reference: type its digits and letters without spaces, "
                                      "as in 083215B.")
                           .arg(text.trimmed())};
    return {value, {}};
}

QString ParishDetails::approvedBody(const QString &parishName) const
{
    return bodyName.isEmpty() ? tr("The Parish of %1").arg(parishName) : bodyName;
}

QString ParishDetails::approvedBodyCharityNumber() const
{
    return bodyCharityNumber.isEmpty() ? charityNumber : bodyCharityNumber;
}

ParishDetails::Typed ParishDetails::typedBodyName(const QString &text)
{
    const QString value = text.simplified();
    if (value.size() > MaxBodyNameLength)
        return {value, tr("The approved body's name can have at most %1 characters.").arg(MaxBodyNameLength)};
    return {value, {}};
}

ParishDetails::Typed ParishDetails::typedBodyCharityNumber(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {QString(), {}};
    return typedCharityNumber(text);
}

ParishDetails::Typed ParishDetails::typedBodyRcn(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{1,%1}$").arg(MaxRcnDigits));
    const QString value = text.trimmed();
    if (!value.isEmpty() && !form.match(value).hasMatch())
        return {value, tr("'%1' is not a Charities Regulator number: type its digits, as in 20012345.")
                           .arg(value)};
    return {value, {}};
}
