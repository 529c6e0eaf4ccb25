#include "TestEnv.h"

#include "data/AccountStore.h"
#include "data/DbError.h"
#include "data/FundStore.h"
#include "data/ParishionerStore.h"
#include "data/RegionStore.h"
#include "data/Sql.h"
#include "data/TransactionStore.h"

#include <QTest>

#include <algorithm>

namespace {

template <typename Row>
using Reader = QList<Row> (*)(Sql &);

// The rows of a table read with its columns listed in the table's order and in the reverse order:
// a reader that took columns by position would put values in the wrong fields.
template <typename Row>
void readsTheSameInAnyOrder(TestEnv &env, Reader<Row> read, const QString &table, QStringList columns,
                            const QString &key)
{
    // Only "Transaction" is quoted in the schema; the server keeps quoted names as written.
    const QString from = table == "Transaction" ? "\"Transaction\"" : table;
    const auto statement = [&] {
        return QString("SELECT %1 FROM %2 ORDER BY %3").arg(columns.join(", "), from, key);
    };
    Sql natural(env.data.db(), statement());
    const QList<Row> expected = read(natural);
    QVERIFY(expected.size() > 1);
    std::reverse(columns.begin(), columns.end());
    Sql reversed(env.data.db(), statement());
    QCOMPARE(read(reversed), expected);
}

} // namespace

class TestStoreColumns : public QObject {
    Q_OBJECT

private slots:
    void accounts()
    {
        TestEnv env;
        readsTheSameInAnyOrder<AccountRow>(env, &AccountStore::rows, "Accounts",
                                           {"AccountID", "AccName", "ParishID", "Notes", "ParishMaintained",
                                            "Active", "InactivatedDate"},
                                           "AccountID");
    }

    void funds()
    {
        TestEnv env;
        readsTheSameInAnyOrder<FundRow>(env, &FundStore::rows, "Funds",
                                        {"FundID", "Name", "SubName", "ParishID", "AccountPeriod", "AccountID",
                                         "CollectionDate", "ShowOnRpt", "AggrOnRpt", "Active", "InactivatedDate"},
                                        "FundID");
    }

    void parishioners()
    {
        TestEnv env;
        readsTheSameInAnyOrder<ParishionerRow>(
            env, &ParishionerStore::rows, "Parishioner",
            ParishionerStore::columns(QString()).split(", "), "EnvNo");
    }

    void regions()
    {
        TestEnv env;
        readsTheSameInAnyOrder<RegionRow>(env, &RegionStore::rows, "ParishSubregion",
                                          {"RegionID", "ParishID", "RegionName", "Notes"}, "RegionID");
    }

    void transactions()
    {
        TestEnv env;
        readsTheSameInAnyOrder<TransactionRow>(env, &TransactionStore::rows, "Transaction",
                                               {"TransactionID", "ParishID", "AccountID", "Credit", "ChequeNo",
                                                "Payee", "Amount", "Notes", "TransactionDate", "ExpCatID"},
                                               "TransactionID");
    }

    // A column the statement does not return is refused, never read as empty.
    void missingColumnIsRefused()
    {
        TestEnv env;
        Sql q(env.data.db(), "SELECT AccountID, AccName FROM Accounts");
        QVERIFY_THROWS_EXCEPTION(DbError, AccountStore::rows(q));
    }
};

QTEST_GUILESS_MAIN(TestStoreColumns)
#include "tst_storecolumns.moc"
