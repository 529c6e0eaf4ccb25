#pragma once
#include "data/StandingOrderStore.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

class TTBDataMod;

// Which standing order a credit of the bank's statement belongs to. References are compared
// trimmed, with runs of spaces as one and case folded ("J  Murphy " is "j murphy"). A credit
// belongs to an order when its reference is the order's, or begins with it and goes on after a
// space or a sign (the bank adds a number or a date): "MURPHY J 0412" is the order "Murphy J"'s,
// "MURPHYSTOWN" is not "Murphy"'s. An order of the full 18 characters is taken to be the bank's
// reference cut short, so it needs no such break.
class StandingOrderRules {
    Q_DECLARE_TR_FUNCTIONS(StandingOrderRules)

public:
    explicit StandingOrderRules(const QList<StandingOrderRow> &orders);

    static QString folded(const QString &reference);
    // The envelopes whose orders the credit's reference belongs to: none, one, or (when orders
    // overlap) several, which the import lists and never chooses between.
    QList<int> envelopesFor(const QString &reference) const;
    const StandingOrderRow &order(int envNo) const { return m_byEnvelope.find(envNo).value(); }

    // Why the order cannot be stored for the envelope; empty when it can. An empty reference
    // means no standing order and is always accepted. The message names the envelope that has
    // the reference already, never its holder.
    static QString refusal(TTBDataMod &data, const StandingOrderRow &order);

private:
    QHash<QString, QList<int>> m_byReference; // folded reference: envelopes
    QHash<int, StandingOrderRow> m_byEnvelope;
};
