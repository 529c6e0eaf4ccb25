#include "data/YearEndStore.h"
#include "data/DateCodec.h"
#include "data/Dialect.h"
#include "data/Sql.h"

#include <QSqlDriver>

namespace YearEndStore {

namespace {

// An index of the donations and the statement the file made it with.
struct Index {
    QString name;
    QString definition;
};

// The donations' indexes but the one a strip searches by, or none when one of them was not made
// by a plain CREATE INDEX (its statement is run again as the file holds it).
QList<Index> otherDonationIndexes(const QSqlDatabase &db, const QString &searched)
{
    // The file's own statements are read back from its catalogue; the server keeps its indexes.
    if (Dialect::onServer(db))
        return {};
    Sql q(db, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Donations'"
              " AND sql IS NOT NULL AND name <> :searched ORDER BY name");
    q.bind(":searched", searched).exec();
    QList<Index> indexes;
    while (q.next()) {
        const QString definition = q.value(1).toString().trimmed();
        if (!(definition.startsWith("CREATE INDEX ", Qt::CaseInsensitive)
              || definition.startsWith("CREATE UNIQUE INDEX ", Qt::CaseInsensitive))
            || definition.contains(';'))
            return {};
        indexes.append({q.value(0).toString(), definition});
    }
    return indexes;
}

// The rows a strip or a holding covers: every parish of the file, or the one parish named.
struct Scope {
    std::optional<int> parish;
    // The condition that keeps a statement to the parish, after its own condition.
    QString rows(const QString &table = {}) const
    {
        return parish ? " AND " + (table.isEmpty() ? QString() : table + ".") + "ParishID = :parish" : QString();
    }
    Sql &bound(Sql &q) const { return parish ? q.bind(":parish", *parish) : q; }
    // A statement made for this one use, bound and run within the same expression.
    Sql &bound(Sql &&q) const { return bound(q); }
};

// The index the strips search the donations of a fund by.
const QString FundIndex = QStringLiteral("FundID");

// Deletes the donations of the funds the condition on AccountPeriod (:year) picks. When they are
// many beside those that stay, the donations' other indexes are dropped first and made again after:
// taking a year's entries one by one out of an index in the envelopes' order reads and writes
// nearly every page of it, while making it again is one sort of the rows that stay. All of it
// happens inside the caller's transaction, so an interruption leaves the indexes as they were.
void deleteDonationsOfFunds(const QSqlDatabase &db, const QString &periodCondition, int year, const Scope &scope = {})
{
    const QString funds = "SELECT FundID FROM Funds WHERE " + periodCondition + scope.rows();
    const qint64 going = scope.bound(Sql(db, "SELECT COUNT(*) FROM Donations WHERE FundID IN (" + funds + ")" + scope.rows())
                                         .bind(":year", year))
                             .scalar()
                             .toLongLong();
    // The indexes hold every parish's donations.
    const qint64 staying = Sql(db, "SELECT COUNT(*) FROM Donations").scalar().toLongLong() - going;
    // Measured on parishes of 5,000 to 25,000 households: remaking pays once a row goes for every
    // two that stay.
    const QList<Index> remade = 2 * going >= staying ? otherDonationIndexes(db, FundIndex) : QList<Index>();
    for (const Index &index : remade)
        Sql(db, "DROP INDEX " + db.driver()->escapeIdentifier(index.name, QSqlDriver::TableName)).exec();
    scope.bound(Sql(db, "DELETE FROM Donations WHERE FundID IN (" + funds + ")" + scope.rows()).bind(":year", year)).exec();
    for (const Index &index : remade)
        Sql(db, index.definition).exec();
}

} // namespace

void stripAfter(const QSqlDatabase &db, int year)
{
    deleteDonationsOfFunds(db, "AccountPeriod > :year", year);
    Sql(db, "DELETE FROM Funds WHERE AccountPeriod > :year").bind(":year", year).exec();
    Sql(db, "DELETE FROM \"Transaction\" WHERE TransactionDate >= :start")
        .bind(":start", DateCodec::yearStart(year + 1))
        .exec();
    Sql(db, "DELETE FROM BankCredit WHERE CreditDate >= :start").bind(":start", DateCodec::yearStart(year + 1)).exec();
}

void stripUpTo(const QSqlDatabase &db, int year, std::optional<int> parishId)
{
    const Scope scope{parishId};
    const QString start = DateCodec::yearStart(year + 1);
    scope.bound(Sql(db, "DELETE FROM Parishioner WHERE EnvNo IN ("
                        " SELECT EnvNo FROM Donations"
                        " WHERE EnvNo IN (SELECT EnvNo FROM Parishioner WHERE Active = 0)"
                        " GROUP BY EnvNo, ParishID"
                        " HAVING MAX(DateStamp) < :start)" + scope.rows())
                    .bind(":start", start))
        .exec();
    deleteDonationsOfFunds(db, "AccountPeriod <= :year", year, scope);
    scope.bound(Sql(db, "DELETE FROM Funds WHERE AccountPeriod <= :year" + scope.rows()).bind(":year", year)).exec();
    scope.bound(Sql(db, "DELETE FROM \"Transaction\" WHERE TransactionDate < :start" + scope.rows()).bind(":start", start))
        .exec();
    // What the bank brought in of those years goes with their donations, and the orders of the
    // parishioners removed with them.
    scope.bound(Sql(db, "DELETE FROM BankCredit WHERE CreditDate < :start" + scope.rows()).bind(":start", start)).exec();
    scope.bound(Sql(db, "DELETE FROM StandingOrder WHERE NOT EXISTS"
                        " (SELECT 1 FROM Parishioner p WHERE p.EnvNo = StandingOrder.EnvNo AND p.ParishID = StandingOrder.ParishID)"
                        + scope.rows()))
        .exec();
}

Holding holdingUpTo(const QSqlDatabase &db, int year, std::optional<int> parishId)
{
    const Scope scope{parishId};
    Holding h;
    Sql funds(db, "SELECT f.FundID AS FundID, f.ParishID AS ParishID, f.AccountPeriod AS AccountPeriod,"
                  " f.Name AS Name, COUNT(d.DonationID) AS Donations, " + Sql::centsSum("d.Amount") + " AS Total"
                  " FROM Funds f LEFT JOIN Donations d ON d.FundID = f.FundID"
                  " WHERE f.AccountPeriod <= :year" + scope.rows("f") +
                  " GROUP BY f.FundID, f.ParishID, f.AccountPeriod, f.Name ORDER BY f.FundID");
    scope.bound(funds.bind(":year", year)).exec();
    const int id = funds.column("FundID"), parish = funds.column("ParishID"), period = funds.column("AccountPeriod"),
              name = funds.column("Name"), donations = funds.column("Donations"), total = funds.column("Total");
    while (funds.next())
        h.funds.append({.fundId = funds.value(id).toInt(),
                        .parishId = funds.value(parish).toInt(),
                        .accountPeriod = funds.value(period).toInt(),
                        .name = funds.value(name).toString(),
                        .donations = funds.value(donations).toInt(),
                        .total = funds.sum(total).value_or(Money())});
    Sql tx(db, "SELECT COUNT(*) AS Transactions, " + Sql::centsSum("Amount") + " AS Total FROM \"Transaction\""
               " WHERE TransactionDate < :start" + scope.rows());
    scope.bound(tx.bind(":start", DateCodec::yearStart(year + 1))).exec();
    if (tx.next()) {
        h.transactions = tx.value(tx.column("Transactions")).toInt();
        h.transactionTotal = tx.sum(tx.column("Total")).value_or(Money());
    }
    return h;
}

QList<Retired> retiredOfParish(const QSqlDatabase &db, int parishId)
{
    // "+d.ParishID" keeps the planner on the envelope's index: by the parish's it would read every
    // donation of the parish for each retired parishioner.
    Sql q(db, "SELECT p.EnvNo AS EnvNo, p.FirstName AS FirstName, p.LastName AS LastName,"
              " (SELECT " + Sql::centsSum("d.Amount") + " FROM Donations d WHERE d.EnvNo = p.EnvNo AND +d.ParishID = p.ParishID)"
              " AS Given"
              " FROM Parishioner p WHERE p.Active = 0 AND p.ParishID = :parish ORDER BY p.EnvNo");
    q.bind(":parish", parishId).exec();
    const int env = q.column("EnvNo"), first = q.column("FirstName"), last = q.column("LastName"),
              given = q.column("Given");
    QList<Retired> rows;
    while (q.next())
        rows.append({.envNo = q.value(env).toInt(),
                     .firstName = q.value(first).toString(),
                     .lastName = q.value(last).toString(),
                     .given = q.sum(given).value_or(Money())});
    return rows;
}

void makePlaceholder(const QSqlDatabase &db, int parishId, int envNo)
{
    Sql(db, "UPDATE Parishioner SET FirstName = 'Unused', LastName = 'Unused', SecondaryFirstName = '',"
            " SecondaryLastName = '', Addr1 = '', Addr2 = '', Addr3 = '', RSINum = '', Notes = '',"
            " Region = 0, PAYE = 0, Active = 1, Erased = 0"
            " WHERE ParishID = :parish AND EnvNo = :env")
        .bind(":parish", parishId)
        .bind(":env", envNo)
        .exec();
    // The new holder of the number does not pay the old one's standing order.
    Sql(db, "DELETE FROM StandingOrder WHERE ParishID = :parish AND EnvNo = :env")
        .bind(":parish", parishId)
        .bind(":env", envNo)
        .exec();
}

int parishionerCount(const QSqlDatabase &db) { return Sql(db, "SELECT COUNT(*) FROM Parishioner").scalar().toInt(); }

int donationCount(const QSqlDatabase &db) { return Sql(db, "SELECT COUNT(*) FROM Donations").scalar().toInt(); }

QList<int> accountingYears(const QSqlDatabase &db, std::optional<int> parish)
{
    const auto ofParish = [&](const char *name) { return parish ? QStringLiteral(" AND ParishID = ") + name : QString(); };
    Sql q(db, "SELECT AccountPeriod AS Year FROM Funds WHERE AccountPeriod IS NOT NULL" + ofParish(":funds") +
              " UNION SELECT CAST(" + Dialect::yearOf(db, QStringLiteral("TransactionDate")) + " AS INTEGER) FROM \"Transaction\""
              " WHERE TransactionDate IS NOT NULL" + ofParish(":transactions") + " ORDER BY Year");
    if (parish)
        q.bind(":funds", *parish).bind(":transactions", *parish);
    q.exec();
    const int year = q.column("Year");
    QList<int> years;
    while (q.next())
        years << q.value(year).toInt();
    return years;
}

} // namespace YearEndStore
