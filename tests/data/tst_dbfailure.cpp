#include "TestEnv.h"
#include "PlatformLimits.h"
#include "ReadOnlyPath.h"

#include "data/DbError.h"
#include "data/Sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(DbError::Kind)

namespace {

constexpr int FixtureTransactions = 5;

// A payment with a long note, so the file has to grow to take it.
void storePayment(TTBDataMod &data)
{
    Sql(data.db(), "INSERT INTO \"Transaction\" (ParishID, AccountID, Credit, ChequeNo, Payee, Amount, Notes, "
                   "TransactionDate) VALUES (1, 1, 0, 12, 'Kilmore Oil Ltd', 100, :notes, '2026-03-09 00:00:00')")
        .bind(":notes", QString(200000, 'x'))
        .exec();
}

int payments(TTBDataMod &data) { return Sql(data.db(), "SELECT COUNT(*) FROM \"Transaction\"").scalar().toInt(); }

} // namespace

// A write that the engine refuses is told in the program's words: what happened to the file
// and what to do; never the engine's text or the statement.
class TestDbFailure : public QObject {
    Q_OBJECT

private slots:
    void writeFailureIsSaidPlainly_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<DbError::Kind>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("read-only file") << "read-only file" << DbError::Kind::ReadOnlyFile << "\" is read-only";
        QTest::newRow("read-only folder") << "read-only folder" << DbError::Kind::ReadOnlyFolder
                                          << "does not allow changes";
        QTest::newRow("deleted while open") << "deleted" << DbError::Kind::Gone << "\" is no longer there";
        QTest::newRow("replaced while open") << "replaced" << DbError::Kind::Replaced << "was replaced by another file";
        QTest::newRow("disk full") << "full" << DbError::Kind::NoRoom << "its disk is full";
        QTest::newRow("damaged") << "damaged" << DbError::Kind::Damaged << "\" is damaged";
    }

    void writeFailureIsSaidPlainly()
    {
        QFETCH(QString, condition);
        QFETCH(DbError::Kind, kind);
        QFETCH(QString, said);
        if ((condition == "deleted" || condition == "replaced") && !OpenFilesMove)
            QSKIP(OpenFilesStay);
        if (condition == "full" && !FileSizeLimit::Available)
            QSKIP(FileSizeLimit::Unavailable);
        TestEnv env;
        std::unique_ptr<ReadOnlyPath> readOnly;
        std::unique_ptr<FileSizeLimit> limit;
        if (condition.startsWith("read-only") || condition == "damaged") {
            env.data.close();
            if (condition == "damaged")
                Fixture::damage(env.dbPath, "Transaction");
            else
                readOnly = std::make_unique<ReadOnlyPath>(condition == "read-only file" ? env.dbPath : env.dir.path());
            if (readOnly && !readOnly->made())
                QSKIP("this machine lets the test write to a read-only file");
            env.data.open();
        } else if (condition == "deleted") {
            QVERIFY(QFile::remove(env.dbPath));
        } else if (condition == "replaced") {
            QVERIFY(QFile::rename(env.dbPath, env.path("Moved.mdb")));
            QVERIFY(QFile::copy(env.path("Moved.mdb"), env.dbPath));
        } else if (condition == "full") {
            limit = std::make_unique<FileSizeLimit>(QFileInfo(env.dbPath).size() + 16384);
        }
        QCOMPARE(env.data.isReadOnly(), bool(readOnly));

        try {
            storePayment(env.data);
            QFAIL("the write was taken");
        } catch (const DbError &e) {
            const QString text = QString::fromUtf8(e.what());
            QCOMPARE(e.kind(), kind);
            QVERIFY2(text.contains(said), qPrintable(text));
            QVERIFY2(text.contains(QDir::toNativeSeparators(env.dbPath)), qPrintable(text));
            for (const char *engine : {"INSERT", "readonly", "Unable", "I/O", "malformed", "full of"})
                QVERIFY2(!text.contains(engine), engine);
        }
        env.data.close();
        QVERIFY2(!env.data.isReadOnly(), "a closed connection still says read-only");
        limit.reset();
        readOnly.reset();
        if (condition != "deleted" && condition != "damaged") {
            env.data.open();
            QCOMPARE(payments(env.data), FixtureTransactions);
        }
    }

    // The engine's text, its code and the statement go to the error output for whoever looks
    // into a fault; the values bound to it (a parishioner's name, an RSI number) never do.
    void errorOutputNamesNoValues()
    {
        TestEnv env;
        static QStringList logged;
        logged.clear();
        {
            const QtMessageHandler previous = qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext &, const QString &text) { logged << text; });
            const auto restore = qScopeGuard([&] { qInstallMessageHandler(previous); });
            QVERIFY_THROWS_EXCEPTION(DbError, Sql(env.data.db(), "INSERT INTO Parishioner (ParishID, FirstName, "
                                                                 "LastName, RSINum) VALUES (NULL, :first, :last, :rsi)")
                                                  .bind(":first", "Siobhán")
                                                  .bind(":last", "D'Arcy")
                                                  .bind(":rsi", "7654321X")
                                                  .exec());
        }
        const QString log = logged.join('\n');
        QVERIFY2(log.contains("INSERT INTO Parishioner") && log.contains("code"), qPrintable(log));
        for (const char *value : {"Siobhán", "D'Arcy", "7654321X"})
            QVERIFY2(!log.contains(QString::fromUtf8(value)), qPrintable(log));
    }

    void soundFileTakesWrites()
    {
        TestEnv env;
        QVERIFY(!env.data.isReadOnly());
        storePayment(env.data);
        QCOMPARE(payments(env.data), FixtureTransactions + 1);
        QVERIFY(!QFileInfo::exists(env.dbPath + "-journal"));
    }
};

QTEST_GUILESS_MAIN(TestDbFailure)
#include "tst_dbfailure.moc"
