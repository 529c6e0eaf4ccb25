#pragma once
#include "data/Money.h"

#include <QString>

// An envelope holds an amount only when it rounds to at least one euro (halves to even): 0.50 is
// nothing, 0.51 is an amount. The entry boxes and the corrections grid keep to the same rule.
namespace EnvelopeAmount {

inline const QString Missing = QStringLiteral("No amount specified.");

inline bool given(double amount) { return Money::whole(amount) >= 1; }

} // namespace EnvelopeAmount
