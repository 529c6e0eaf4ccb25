#include "data/AccountReportStore.h"
#include "data/DateCodec.h"
#include "data/NameOrder.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"
#include "data/TransactionStore.h"

#include <algorithm>

namespace {

// The first day of the period and the first day after it.
std::pair<QString, QString> period(int year, int month)
{
    const QDate from(year, month > 0 ? month : 1, 1);
    return {DateCodec::toDb(from), DateCodec::toDb(month > 0 ? from.addMonths(1) : from.addYears(1))};
}

} // namespace

QList<AccountTotalRow> AccountReportStore::totals(int parishId, int year) const
{
    const auto [from, to] = period(year, 0);
    Sql q(m_data.db(), "SELECT a.AccName, " + Sql::centsSum("CASE WHEN t.Credit = 1 THEN t.Amount ELSE 0 END") +
                           ", " + Sql::centsSum("CASE WHEN t.Credit = 0 THEN t.Amount ELSE 0 END") +
                           ", (SELECT " + Sql::centsSum("d.Amount") +
                           " FROM Funds f INNER JOIN Donations d ON d.FundID = f.FundID"
                           " WHERE f.AccountID = a.AccountID AND f.ParishID = a.ParishID AND f.AccountPeriod = :year)"
                       " FROM Accounts a LEFT JOIN \"Transaction\" t ON t.AccountID = a.AccountID"
                       " AND t.ParishID = a.ParishID AND t.TransactionDate >= :from AND t.TransactionDate < :to"
                       " WHERE a.ParishID = :parish AND a.Active = 1"
                       " GROUP BY a.AccountID, a.AccName");
    q.bind(":from", from).bind(":to", to).bind(":parish", parishId).bind(":year", year).exec();
    QList<AccountTotalRow> rows;
    while (q.next())
        rows.append({q.value(0).toString(), q.sum(1).value_or(Money()), q.sum(2).value_or(Money()),
                     q.sum(3).value_or(Money())});
    NameOrder::sort(rows, [](const AccountTotalRow &r) { return r.accountName; });
    return rows;
}

QList<ExpenditureRow> AccountReportStore::expenditure(int parishId, int year, int month,
                                                      std::optional<int> accountId) const
{
    const auto [from, to] = period(year, month);
    Sql q(m_data.db(), QStringLiteral("SELECT c.ExpCatName, t.TransactionDate, t.ChequeNo, t.Payee, a.AccName,"
                                      " t.Notes, t.Amount"
                                      " FROM \"Transaction\" t INNER JOIN Accounts a ON a.AccountID = t.AccountID"
                                      " LEFT JOIN ExpCat c ON c.ExpCatID = t.ExpCatID"
                                      " WHERE t.ParishID = :parish AND a.ParishID = t.ParishID AND a.Active = 1"
                                      " AND t.Credit = 0 AND t.TransactionDate >= :from AND t.TransactionDate < :to"
                                      "%1 ORDER BY t.TransactionDate, t.TransactionID")
                             .arg(accountId ? QStringLiteral(" AND t.AccountID = :account") : QString()));
    q.bind(":parish", parishId).bind(":from", from).bind(":to", to);
    if (accountId)
        q.bind(":account", *accountId);
    q.exec();
    QList<ExpenditureRow> rows;
    while (q.next())
        rows.append({q.value(0).toString(), DateCodec::fromDb(q.value(1)), TransactionStore::paymentInWords(q.value(2).toInt()),
                     q.value(3).toString(), q.value(4).toString(), q.value(5).toString(), q.money(6)});
    NameOrder::sort(rows, [](const ExpenditureRow &r) { return r.category; });
    std::stable_partition(rows.begin(), rows.end(), [](const ExpenditureRow &r) { return !r.category.isEmpty(); });
    return rows;
}
