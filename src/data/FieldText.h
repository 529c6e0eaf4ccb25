#pragma once
#include "data/Money.h"

#include <QDateTime>
#include <QString>
#include <optional>

// What the entry boxes bound to a column accept: the text typed becomes the column's value, or
// the refusal a user sees ("'12a' is not a valid integer value") as a ConversionError.
namespace FieldText {

// Empty text gives nothing.
std::optional<int> integer(const QString &text);
// A whole number, refused as "'1a' is not a valid envelope number.".
std::optional<int> envelopeNumber(const QString &text);
std::optional<Money> amount(const QString &text);
// dd/MM/yyyy, optionally followed by HH:mm or HH:mm:ss.
std::optional<QDateTime> moment(const QString &text);

// The same, but empty text is refused too.
int requiredInteger(const QString &text);
// An amount as Money::parse reads it; a comma or a too large amount is refused with the form to type.
Money requiredAmount(const QString &text);
QDateTime requiredMoment(const QString &text);
// dd/MM/yyyy alone.
QDate requiredDate(const QString &text);

// A cheque number: a whole number above 0 (0 and below code other payment methods).
int chequeNumber(const QString &text);

} // namespace FieldText
