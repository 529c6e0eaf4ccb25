#include "TestEnv.h"

#include "data/DbError.h"
#include "data/Schema.h"
#include "data/Sql.h"

#include <QDir>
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
                           "Addr1", "Addr2", "Addr3", "Region", "Active", "PAYE", "RSINum", "Notes", "Erased"};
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
        QTest::newRow("Certificate") << "Certificate"
            << QStringList{"CertificateID", "ParishID", "EnvNo", "CertType", "DonorName", "PPSNum", "FirstYear",
                           "LastYear", "SignedOn", "ReceivedOn", "CancelledOn", "Associated", "Notes"};
        QTest::newRow("Claim") << "Claim"
            << QStringList{"ClaimID", "ParishID", "TaxYear", "ClaimedOn", "Reference", "Total", "Gross", "Refund",
                           "RefundReceived", "ReceivedOn"};
        QTest::newRow("ClaimLine") << "ClaimLine"
            << QStringList{"ClaimLineID", "ClaimID", "ParishID", "TaxYear", "EnvNo", "CertificateID", "DonorName",
                           "PPSNum", "Total", "Gross", "Refund", "Associated"};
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

    // Files that look like ours and are not; the reason is in the program's words.
    void openRefusesWhatIsNotOurDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing" << "the file does not exist";
        QTest::newRow("text file") << "text" << "it is not a database";
        QTest::newRow("empty file") << "empty" << "it is not a Tithebook database (it has no table Parishes)";
        QTest::newRow("the eight tables with other columns")
            << "other columns" << "it is not a Tithebook database (the table Parishes has no column ParishID)";
        QTest::newRow("a table missing") << "no Transaction" << "it is not a Tithebook database (it has no table Transaction)";
        QTest::newRow("version 0") << "version 0" << "it is not a Tithebook database (it carries no version of the program)";
        QTest::newRow("version -7") << "version -7" << "it is not a Tithebook database (it carries no version of the program)";
        QTest::newRow("newer version") << QString("version %1").arg(Schema::Version + 1) << "it belongs to a newer version of the program";
    }

    void openRefusesWhatIsNotOurDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        TestEnv env;
        const QString path = env.path("Other.mdb");
        if (kind == "text" || kind == "empty") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kind == "text" ? "just some notes\n" : "");
        } else if (kind != "missing") {
            Fixture::build(path);
            if (kind == "other columns") {
                QStringList statements;
                for (const char *t : {"Parishes", "Parishioner", "ParishSubregion", "Funds", "Accounts", "ExpCat",
                                      "Donations", "Transaction"})
                    statements << QString("DROP TABLE \"%1\"").arg(t) << QString("CREATE TABLE \"%1\" (ID INTEGER, Name TEXT)").arg(t);
                Fixture::alter(path, statements);
            } else if (kind == "no Transaction") {
                Fixture::alter(path, {"DROP TABLE \"Transaction\""});
            } else {
                Fixture::alter(path, {"PRAGMA user_version = " + kind.mid(8)});
            }
        }
        QCOMPARE(TTBDataMod::checkDatabaseFile(path), reason);
        try {
            env.data.openFile(path);
            QFAIL("opened a file that is not a Tithebook database");
        } catch (const DbError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QString("The database file \"%1\" cannot be opened: %2.").arg(QDir::toNativeSeparators(path), reason));
        }
        QVERIFY(!env.data.isOpen());
        QVERIFY(TTBDataMod::checkDatabaseFile(env.dbPath).isEmpty());
    }

    // A damaged page is found by the full check, which reports each step it has done.
    void checkFindsDamageAndReportsProgress_data()
    {
        QTest::addColumn<QString>("damaged"); // empty: a sound file
        QTest::addColumn<QString>("reason");
        QTest::newRow("sound") << "" << "";
        QTest::newRow("donations damaged") << "Donations" << "it is damaged";
        QTest::newRow("an index damaged") << "ParishionerLName" << "it is damaged";
    }

    void checkFindsDamageAndReportsProgress()
    {
        QFETCH(QString, damaged);
        QFETCH(QString, reason);
        TestEnv env;
        const QString path = env.path("Copy.mdb");
        Fixture::build(path);
        if (!damaged.isEmpty())
            Fixture::damage(path, damaged);
        QList<QPair<int, int>> steps;
        QCOMPARE(TTBDataMod::checkDatabaseFile(path, [&](int done, int total) { steps.append({done, total}); }), reason);
        QVERIFY(!steps.isEmpty());
        QCOMPARE(steps.first().first, 0);
        for (qsizetype i = 1; i < steps.size(); ++i)
            QCOMPARE(steps[i].first, steps[i - 1].first + 1);
        if (reason.isEmpty())
            QCOMPARE(steps.last(), qMakePair(13, 13));
    }

    // Opening reads only the schema: the damage shows when the work reaches it, in plain words.
    void damageMetDuringWorkIsSaidPlainly()
    {
        TestEnv env;
        env.data.close();
        Fixture::damage(env.dbPath, "Donations");
        env.data.open();
        try {
            // The table itself, not an index that holds the amounts too.
            Sql(env.data.db(), "SELECT SUM(Amount) FROM Donations NOT INDEXED").scalar();
            QFAIL("a damaged table was read without complaint");
        } catch (const DbError &e) {
            QCOMPARE(e.kind(), DbError::Kind::Damaged);
            const QString text = QString::fromUtf8(e.what());
            QVERIFY2(text.startsWith(QString("The database file \"%1\" is damaged").arg(QDir::toNativeSeparators(env.dbPath))), qPrintable(text));
            QVERIFY(text.contains("Restore your last backup under File / Restore..."));
            QVERIFY(!text.contains("malformed"));
            QVERIFY(!text.contains("SELECT"));
        }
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
