#include "exchange/logic/StandingOrderRules.h"

#include <algorithm>

StandingOrderRules::StandingOrderRules(const QList<StandingOrderRow> &orders)
{
    for (const StandingOrderRow &order : orders) {
        m_byEnvelope.insert(order.envNo, order);
        m_byReference[folded(order.reference)].append(order.envNo);
    }
}

QString StandingOrderRules::folded(const QString &reference) { return reference.simplified().toCaseFolded(); }

QList<int> StandingOrderRules::envelopesFor(const QString &reference) const
{
    const QString text = folded(reference);
    QList<int> found;
    // Every order that could be a beginning of the text is one of its first 18 characters or fewer.
    const qsizetype longest = std::min<qsizetype>(text.size(), StandingOrderStore::ReferenceLength);
    for (qsizetype length = 1; length <= longest; ++length) {
        const auto it = m_byReference.constFind(text.left(length));
        if (it == m_byReference.constEnd())
            continue;
        const bool whole = length == text.size() || length == StandingOrderStore::ReferenceLength ||
                           !text.at(length).isLetterOrNumber() || !text.at(length - 1).isLetterOrNumber();
        if (whole)
            found += it.value();
    }
    std::sort(found.begin(), found.end());
    return found;
}

QString StandingOrderRules::refusal(TTBDataMod &data, const StandingOrderRow &order)
{
    const QString reference = order.reference.simplified();
    if (reference.isEmpty())
        return {};
    if (reference.size() > StandingOrderStore::ReferenceLength)
        return tr("The bank's reference can be at most %1 characters long; this one has %2.")
            .arg(QString::number(StandingOrderStore::ReferenceLength), QString::number(reference.size()));
    if (order.fundName.trimmed().isEmpty())
        return tr("Choose the fund the standing order goes to.");
    for (const StandingOrderRow &other : StandingOrderStore(data).ofParish(order.parishId))
        if (other.envNo != order.envNo && folded(other.reference) == folded(reference))
            // A reference is often the giver's name: the message names the envelope alone.
            return tr("This bank's reference is already the standing order of envelope %1.").arg(other.envNo);
    return {};
}
