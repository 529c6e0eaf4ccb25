#include "TestEnv.h"

#include "data/DbError.h"
#include "data/Sql.h"

#include <QFile>
#include <QSqlRecord>
#include <QTest>

class TestSchema : public QObject {
    Q_OBJECT

    static QStringList columns(const QSqlDatabase &db, const QString &table)
    {
        QStringList names;
        const QSqlRecord r = db.record(table);
        for (int i = 0; i < r.count(); ++i)
            names << r.fieldName(i);
        return names;
    }

private slots:
    void tablesAndColumns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Parishes") << "Parishes" << QStringList{"ParishID", "ParishName"};
        QTest::newRow("Parishioner") << "Parishioner"
            << QStringList{"EnvNo", "ParishID", "LastName", "FirstName", "SecondaryFirstName", "SecondaryLastName",
                           "Addr1", "Addr2", "Addr3", "Region", "Active", "PAYE", "RSINum", "Notes"};
        QTest::newRow("ParishSubregion") << "ParishSubregion" << QStringList{"RegionID", "ParishID", "RegionName", "Notes"};
        QTest::newRow("Funds") << "Funds"
            << QStringList{"FundID", "Name", "SubName", "ParishID", "AccountPeriod", "AccountID", "CollectionDate",
                           "ShowOnRpt", "AggrOnRpt", "Active", "InactivatedDate"};
        QTest::newRow("Accounts") << "Accounts"
            << QStringList{"AccountID", "AccName", "ParishID", "Notes", "ParishMaintained", "Active", "InactivatedDate"};
        QTest::newRow("ExpCat") << "ExpCat" << QStringList{"ExpCatID", "ExpCatName"};
        QTest::newRow("Donations") << "Donations"
            << QStringList{"DonationID", "ParishID", "FundID", "EnvNo", "DateStamp", "Amount"};
        QTest::newRow("Transaction") << "Transaction"
            << QStringList{"TransactionID", "ParishID", "AccountID", "Credit", "ChequeNo", "Payee", "Amount", "Notes",
                           "TransactionDate", "ExpCatID"};
    }

    void tablesAndColumns()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, expected);
        TestEnv env;
        QCOMPARE(columns(env.data.db(), table), expected);
    }

    void namedIndexes()
    {
        TestEnv env;
        Sql q(env.data.db(), "SELECT name FROM sqlite_master WHERE type = 'index'");
        q.exec();
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        for (const char *name : {"PrimaryKey", "DateStamp", "DonationID", "DonationsPIDEnvNo", "FundID", "ParishID",
                                 "FundName", "RegionName", "AccountName", "ExpCatName", "ParishionerEnvNo",
                                 "ParishionerLName"})
            QVERIFY2(names.contains(name), name);
    }

    void envelopeNumbersAreNeverReused()
    {
        TestEnv env;
        const auto add = [&] {
            return Sql(env.data.db(), "INSERT INTO Parishioner (ParishID, LastName) VALUES (1, 'Test')")
                .exec().lastInsertId().toInt();
        };
        const int first = add();
        QCOMPARE(first, Fixture::EnvRetiredOther + 1);
        Sql(env.data.db(), "DELETE FROM Parishioner WHERE EnvNo = :env").bind(":env", first).exec();
        QCOMPARE(add(), first + 1);
    }

    void openRefusesWhatIsNotOurDatabase_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "the file does not exist";
        QTest::newRow("text file") << QByteArray("just some notes\n") << "it is not a database file";
        QTest::newRow("empty file") << QByteArray("") << "it is not a Tithebook database";
    }

    void openRefusesWhatIsNotOurDatabase()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        TestEnv env;
        const QString path = env.path("Other.mdb");
        if (!content.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QVERIFY(TTBDataMod::checkDatabaseFile(path).startsWith(reason));
        try {
            env.data.openFile(path);
            QFAIL("opened a file that is not a Tithebook database");
        } catch (const DbError &e) {
            QVERIFY(QString::fromUtf8(e.what()).contains(path));
            QVERIFY(QString::fromUtf8(e.what()).contains(reason));
        }
        QVERIFY(!env.data.isOpen());
        QVERIFY(TTBDataMod::checkDatabaseFile(env.dbPath).isEmpty());
    }

    void createRefusesAnExistingFile()
    {
        TestEnv env;
        QVERIFY_THROWS_EXCEPTION(DbError, TTBDataMod::createDatabaseFile(env.dbPath));
        QVERIFY(TTBDataMod::checkDatabaseFile(env.dbPath).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
