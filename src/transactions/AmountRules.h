#pragma once
#include "data/Money.h"

#include <QCoreApplication>
#include <QString>

// When an amount counts as given, judged on its whole-number view (halves to even). Each rule is
// kept by every box and grid cell that takes such an amount.
namespace AmountRules {

// An envelope: at least one euro, so 0.50 is nothing and 0.51 an amount.
inline QString noEnvelopeAmount() { return QCoreApplication::translate("AmountRules", "No amount specified."); }
inline bool isEnvelopeAmount(Money amount) { return amount.whole() >= 1; }

// An account transaction: anything that does not round to nothing; -10 is a correction.
inline QString noTransactionAmount() { return QCoreApplication::translate("AmountRules", "Enter amount."); }
inline bool isTransactionAmount(Money amount) { return amount.whole() != 0; }

} // namespace AmountRules
