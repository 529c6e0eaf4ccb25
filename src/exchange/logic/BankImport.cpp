#include "exchange/logic/BankImport.h"
#include "data/BankCreditStore.h"
#include "data/DonationStore.h"
#include "data/FundStore.h"
#include "data/Sql.h"
#include "data/StandingOrderStore.h"
#include "data/TBDataMod.h"
#include "exchange/logic/StandingOrderRules.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

namespace {

// A credit as it is compared with those brought in before.
QString creditKey(const QDate &date, const QString &folded, Money amount, int occurrence)
{
    return QStringLiteral("%1|%2|%3|%4").arg(date.toJulianDay()).arg(amount.cents()).arg(occurrence).arg(folded);
}

QString envelopeList(const QList<int> &envelopes)
{
    QStringList numbers;
    for (int env : envelopes)
        numbers << QString::number(env);
    const QString last = numbers.takeLast();
    return numbers.join(QStringLiteral(", ")) + QCoreApplication::translate("BankImport", " and ") + last;
}

// Rows stored per step told, so the window moves on a long statement.
constexpr qsizetype StepRows = 2000;

} // namespace

Money BankImportPlan::total() const
{
    Money sum;
    for (const Donation &d : donations)
        sum += d.credit.amount;
    return sum;
}

QList<BankImportPlan::FundTotal> BankImportPlan::byFund() const
{
    QList<FundTotal> funds;
    for (const Donation &d : donations) {
        auto it = std::find_if(funds.begin(), funds.end(),
                               [&](const FundTotal &f) { return f.fundName == d.fundName && f.year == d.year; });
        if (it == funds.end())
            it = funds.insert(funds.end(), {d.fundName, d.year, 0, Money()});
        ++it->count;
        it->total += d.credit.amount;
    }
    std::sort(funds.begin(), funds.end(), [](const FundTotal &a, const FundTotal &b) {
        const int byName = QString::localeAwareCompare(a.fundName, b.fundName);
        return byName != 0 ? byName < 0 : a.year < b.year;
    });
    return funds;
}

namespace BankImport {

BankImportPlan plan(TTBDataMod &data, int parishId, const BankStatement &statement)
{
    BankImportPlan plan;
    plan.debits = statement.debits();
    plan.refused = statement.refused();
    const QList<BankCreditLine> &credits = statement.credits();
    if (credits.isEmpty())
        return plan;

    const StandingOrderRules rules(StandingOrderStore(data).ofParish(parishId));
    const auto [first, last] = std::minmax_element(credits.begin(), credits.end(),
                                                   [](const BankCreditLine &a, const BankCreditLine &b) { return a.date < b.date; });
    QSet<QString> broughtIn;
    for (const BankCreditRow &row : BankCreditStore(data).between(parishId, first->date, last->date))
        broughtIn.insert(creditKey(row.date, row.reference, row.amount, row.occurrence));

    FundStore funds(data);
    QHash<QPair<QString, int>, std::optional<FundRow>> fundOfYear;
    QHash<QString, int> seen; // identical credits of a day met so far
    for (const BankCreditLine &credit : credits) {
        const QString folded = StandingOrderRules::folded(credit.reference);
        const int occurrence = ++seen[creditKey(credit.date, folded, credit.amount, 0)];
        if (broughtIn.contains(creditKey(credit.date, folded, credit.amount, occurrence))) {
            plan.alreadyIn.append(credit);
            continue;
        }
        const QList<int> envelopes = rules.envelopesFor(credit.reference);
        if (envelopes.isEmpty()) {
            plan.unmatched.append({credit, QCoreApplication::translate("BankImport", "no standing order has this reference")});
            continue;
        }
        if (envelopes.size() > 1) {
            plan.unmatched.append({credit, QCoreApplication::translate("BankImport", "the standing orders of envelopes %1 all match it").arg(envelopeList(envelopes))});
            continue;
        }
        const StandingOrderRow &order = rules.order(envelopes.first());
        const int year = credit.date.year();
        const QPair<QString, int> fundKey{order.fundName, year};
        auto fund = fundOfYear.constFind(fundKey);
        if (fund == fundOfYear.constEnd())
            fund = fundOfYear.insert(fundKey, funds.named(parishId, year, order.fundName));
        if (!fund.value()) {
            plan.unmatched.append(
                {credit, QCoreApplication::translate("BankImport", "the fund \"%2\" of envelope %1's standing order is not a fund of %3").arg(QString::number(order.envNo), order.fundName, QString::number(year))});
            continue;
        }
        plan.donations.append({credit, order.envNo, fund.value()->fundId, order.fundName, year, occurrence});
    }
    return plan;
}

QString summary(const BankImportPlan &plan)
{
    QStringList lines;
    lines << QCoreApplication::translate("BankImport", "Credits that match a standing order: %1, %2 in all").arg(QString::number(plan.donations.size()), plan.total().euro());
    for (const BankImportPlan::FundTotal &f : plan.byFund())
        lines << QCoreApplication::translate("BankImport", "    %1 %2: %3, total %4").arg(f.fundName, QString::number(f.year), QString::number(f.count), f.total.euro());
    lines << QCoreApplication::translate("BankImport", "Credits that match no single standing order, listed and not brought in: %1").arg(plan.unmatched.size());
    lines << QCoreApplication::translate("BankImport", "Credits brought in from an earlier statement: %1").arg(plan.alreadyIn.size());
    lines << QCoreApplication::translate("BankImport", "Debits, left out: %1").arg(plan.debits);
    if (!plan.refused.isEmpty())
        lines << QCoreApplication::translate("BankImport", "Lines that could not be read: %1").arg(plan.refused.size());
    lines << QString() << QCoreApplication::translate("BankImport", "Store the donations?");
    return lines.join(QStringLiteral("\r\n"));
}

bool store(TTBDataMod &data, int parishId, const BankImportPlan &plan, const ImportProgress &progress)
{
    SqlTransaction tx(data.db());
    DonationStore::Inserter donations(data);
    BankCreditStore credits(data);
    const qsizetype count = plan.donations.size();
    for (qsizetype from = 0; from < count; from += StepRows) {
        if (progress && !progress(from, count))
            return false;
        const qsizetype to = std::min(count, from + StepRows);
        QList<BankCreditRow> brought;
        for (qsizetype i = from; i < to; ++i) {
            const BankImportPlan::Donation &d = plan.donations[i];
            const int donationId = donations.insert({.parishId = parishId, .fundId = d.fundId, .envNo = d.envNo,
                                                     .dateStamp = QDateTime(d.credit.date, QTime(0, 0)),
                                                     .amount = d.credit.amount});
            brought.append({.parishId = parishId, .envNo = d.envNo, .date = d.credit.date,
                            .reference = StandingOrderRules::folded(d.credit.reference), .amount = d.credit.amount,
                            .occurrence = d.occurrence, .donationId = donationId});
        }
        credits.record(brought);
    }
    if (progress && !progress(count, count))
        return false;
    tx.commit();
    return true;
}

CsvFile::Table unmatchedTable(const BankImportPlan &plan)
{
    CsvFile::Table table;
    table.headings = {QCoreApplication::translate("BankImport", "Line"), QCoreApplication::translate("BankImport", "Date"), QCoreApplication::translate("BankImport", "Amount"), QCoreApplication::translate("BankImport", "Reference"), QCoreApplication::translate("BankImport", "Why it was not brought in")};
    for (const BankImportPlan::Unmatched &u : plan.unmatched)
        table.add({QString::number(u.credit.line), CsvFile::date(u.credit.date), CsvFile::amount(u.credit.amount),
                   u.credit.reference, u.reason});
    return table;
}

} // namespace BankImport
