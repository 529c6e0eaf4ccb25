#include "data/AccountStore.h"
#include "data/CertificateStore.h"
#include "data/ClaimStore.h"
#include "data/DonationStore.h"
#include "data/FundStore.h"
#include "data/ParishionerStore.h"
#include "data/RegionStore.h"
#include "data/Sql.h"
#include "data/StandingOrderStore.h"
#include "data/TransactionStore.h"
#include "support/TestEnv.h"

#include <QSqlRecord>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A change an editor makes to a row it read, and the row as the table holds it.
struct Edit {
    std::function<void()> store;
    QString table;
    QString key;  // the row's key, as the WHERE of a SELECT
};

const QString FirstTransaction =
    QStringLiteral("TransactionID = (SELECT MIN(TransactionID) FROM \"Transaction\" WHERE ParishID = 1)");
const QString FirstEnvelope =
    QStringLiteral("DonationID = (SELECT MIN(DonationID) FROM Donations WHERE ParishID = 1 AND EnvNo = 1)");

} // namespace

// Every store an editor writes through changes or deletes a row only as the editor read it, so
// a second secretary's work in between is never overwritten unseen; on both engines.
class TestChangedRows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;

    // Reads the row as its editor does, then gives the editor's change to it.
    Edit editOf(const QString &editor)
    {
        TTBDataMod &data = env->data;
        if (editor == "fund") {
            const FundRow read = *FundStore(data).byId(Fixture::FundOffertory);
            FundRow mine = read;
            mine.subName = "Sunday";
            return {[&data, read, mine] { FundStore(data).update(mine, read); }, "Funds", "FundID = 1"};
        }
        if (editor == "account") {
            const AccountRow read = *AccountStore(data).byId(Fixture::AccParish);
            AccountRow mine = read;
            mine.notes = "Bank of Ireland";
            return {[&data, read, mine] { AccountStore(data).update(mine, read); }, "Accounts", "AccountID = 1"};
        }
        if (editor == "region rename" || editor == "region delete") {
            const RegionRow read = RegionStore(data).ofParish(Fixture::Parish).first();
            if (editor == "region delete")
                return {[&data, read] { RegionStore(data).remove(read); }, "ParishSubregion", "RegionID = 1"};
            return {[&data, read] { RegionStore(data).rename(read, "Village"); }, "ParishSubregion", "RegionID = 1"};
        }
        if (editor == "transaction change" || editor == "transaction delete") {
            const int id = Sql(data.db(), "SELECT MIN(TransactionID) FROM \"Transaction\" WHERE ParishID = 1").scalar().toInt();
            const TransactionRow read = *TransactionStore(data).find(Fixture::Parish, id);
            if (editor == "transaction delete")
                return {[&data, read] { TransactionStore(data).remove(read); }, "\"Transaction\"", FirstTransaction};
            TransactionRow mine = read;
            mine.amount = Money::fromCents(45100);
            return {[&data, read, mine] { TransactionStore(data).update(mine, read); }, "\"Transaction\"",
                    FirstTransaction};
        }
        if (editor == "envelope correct" || editor == "envelope delete") {
            const int id = Sql(data.db(), "SELECT MIN(DonationID) FROM Donations WHERE ParishID = 1 AND EnvNo = 1").scalar().toInt();
            EnvelopeRow read;
            for (const EnvelopeRow &r : DonationStore(data).ofEnvelope(Fixture::Parish, Fixture::EnvSean))
                if (r.donationId == id)
                    read = r;
            if (editor == "envelope delete")
                return {[&data, read] { DonationStore(data).removeEnvelope(read); }, "Donations", FirstEnvelope};
            return {[&data, read] { DonationStore(data).correctEnvelope(read, read.envNo, Money::fromCents(1100)); },
                    "Donations", FirstEnvelope};
        }
        if (editor == "standing order" || editor == "standing order removed") {
            const std::optional<StandingOrderRow> read = StandingOrderStore(data).ofEnvelope(Fixture::Parish, Fixture::EnvSean);
            const QString key = QStringLiteral("ParishID = 1 AND EnvNo = 1");
            if (editor == "standing order removed")
                return {[&data, read] { StandingOrderStore(data).remove(Fixture::Parish, Fixture::EnvSean, read); },
                        "StandingOrder", key};
            const StandingOrderRow mine{Fixture::Parish, Fixture::EnvSean, "O BRIAIN SEAN", "Weekly Offertory"};
            return {[&data, read, mine] { StandingOrderStore(data).save(mine, read); }, "StandingOrder", key};
        }
        if (editor.startsWith("certificate")) {
            const CertificateRow read = CertificateStore(data).ofEnvelope(Fixture::Parish, Fixture::EnvSean).first();
            const QString key = QStringLiteral("EnvNo = 1");
            if (editor == "certificate cancel")
                return {[&data, read] { CertificateStore(data).cancel(read, QDate(Fixture::Year, 6, 1)); }, "Certificate", key};
            if (editor == "certificate delete")
                return {[&data, read] { QVERIFY(CertificateStore(data).remove(read)); }, "Certificate", key};
            CertificateRow mine = read;
            mine.pps = "1234567TA";
            return {[&data, read, mine] { CertificateStore(data).correct(mine, read); }, "Certificate", key};
        }
        if (editor == "claim refund") {
            const ClaimRow read = ClaimStore(data).claims(Fixture::Parish).first();
            return {[&data, read] { ClaimStore(data).setRefundReceived(read, Money::fromCents(9000), QDate(Fixture::Year, 5, 3)); },
                    "Claim", "ParishID = 1"};
        }
        if (editor == "parishioner retire" || editor == "parishioner bring back") {
            const bool back = editor == "parishioner bring back";
            const int env = back ? Fixture::EnvRetired : Fixture::EnvSean;
            const ParishionerRow read = *ParishionerStore(data).envelopeOwner(Fixture::Parish, env);
            return {[&data, read, back] { ParishionerStore(data).setActive(read, back); }, "Parishioner",
                    QStringLiteral("EnvNo = %1").arg(env)};
        }
        if (editor == "parishioner") {
            const ParishionerRow read = *ParishionerStore(data).envelopeOwner(Fixture::Parish, Fixture::EnvSean);
            ParishionerRow mine = read;
            mine.addr1 = "1 Main Street";
            return {[&data, read, mine] { ParishionerStore(data).updateDetails(mine, read); }, "Parishioner",
                    "EnvNo = 1"};
        }
        qFatal("no such editor");
    }

    // Every column of the edited row, or nothing when it is gone.
    QStringList stored(const Edit &edit)
    {
        Sql q(env->data.db(), "SELECT * FROM " + edit.table + " WHERE " + edit.key);
        q.exec();
        QStringList values;
        while (q.next())
            for (int i = 0; i < q.query().record().count(); ++i)
                values << q.value(i).toString();
        return values;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        // A standing order to change, and an amount kept in the file with a double's noise: it reads
        // as €10.00 and is no change of anyone's.
        StandingOrderStore(env->data).save({Fixture::Parish, Fixture::EnvSean, "O BRIAIN S", "Weekly Offertory"});
        // A certificate and a claim of the year before, its refund not yet come.
        Fixture::alter(env->dbPath, {"INSERT INTO Certificate (ParishID, EnvNo, CertType, DonorName, FirstYear, LastYear,"
                                     " SignedOn) VALUES (1, 1, 'CHY3', 'Máire Ó Briain', 2025, 2029, '2025-01-10 00:00:00')",
                                     "INSERT INTO Claim (ParishID, TaxYear, ClaimedOn, Reference, Total, Gross, Refund)"
                                     " VALUES (1, 2025, '2026-02-01 00:00:00', 'CHY-1', 300, 331.25, 81.25)"});
        Fixture::alter(env->dbPath, {"UPDATE Donations SET Amount = 9.99999999999 WHERE " + FirstEnvelope});
    }
    void cleanup() { env.reset(); }

    // What someone else does between the editor's read and its change.
    void changedSinceReadIsNeverOverwritten_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("other");
        QTest::newRow("fund: renamed") << "fund" << "UPDATE Funds SET Name = 'Offertory' WHERE FundID = 1";
        QTest::newRow("fund: retired")
            << "fund" << "UPDATE Funds SET Active = 0, InactivatedDate = '2026-05-01 10:00:00' WHERE FundID = 1";
        QTest::newRow("fund: collection date cleared") << "fund" << "UPDATE Funds SET CollectionDate = NULL WHERE FundID = 1";
        QTest::newRow("account: paid from another") << "account" << "UPDATE Accounts SET ParishMaintained = 0 WHERE AccountID = 1";
        QTest::newRow("region: renamed") << "region rename" << "UPDATE ParishSubregion SET RegionName = 'Village' WHERE RegionID = 1";
        QTest::newRow("region: deleted") << "region rename" << "DELETE FROM ParishSubregion WHERE RegionID = 1";
        QTest::newRow("region: renamed, then deleted here")
            << "region delete" << "UPDATE ParishSubregion SET RegionName = 'Upper Village' WHERE RegionID = 1";
        QTest::newRow("transaction: amount") << "transaction change"
                                             << "UPDATE \"Transaction\" SET Amount = 455 WHERE " + FirstTransaction;
        QTest::newRow("transaction: date") << "transaction change"
            << "UPDATE \"Transaction\" SET TransactionDate = '2026-03-02 09:15:00' WHERE " + FirstTransaction;
        QTest::newRow("transaction: deleted") << "transaction change" << "DELETE FROM \"Transaction\" WHERE " + FirstTransaction;
        QTest::newRow("transaction: category set, then deleted here")
            << "transaction delete" << "UPDATE \"Transaction\" SET ExpCatID = 1 WHERE " + FirstTransaction;
        QTest::newRow("envelope: amount by a cent") << "envelope correct" << "UPDATE Donations SET Amount = 10.01 WHERE " + FirstEnvelope;
        QTest::newRow("envelope: number") << "envelope correct" << "UPDATE Donations SET EnvNo = 2 WHERE " + FirstEnvelope;
        QTest::newRow("envelope: deleted") << "envelope correct" << "DELETE FROM Donations WHERE " + FirstEnvelope;
        QTest::newRow("envelope: corrected, then deleted here")
            << "envelope delete" << "UPDATE Donations SET Amount = 12 WHERE " + FirstEnvelope;
        QTest::newRow("standing order: reference") << "standing order"
            << "UPDATE StandingOrder SET Reference = 'SEAN OB' WHERE ParishID = 1 AND EnvNo = 1";
        QTest::newRow("standing order: taken away") << "standing order"
            << "DELETE FROM StandingOrder WHERE ParishID = 1 AND EnvNo = 1";
        QTest::newRow("standing order: fund, then taken away here") << "standing order removed"
            << "UPDATE StandingOrder SET FundName = 'Christmas Dues' WHERE ParishID = 1 AND EnvNo = 1";
        QTest::newRow("certificate: received") << "certificate correct"
                                               << "UPDATE Certificate SET ReceivedOn = '2025-01-20 00:00:00' WHERE EnvNo = 1";
        QTest::newRow("certificate: deleted") << "certificate correct" << "DELETE FROM Certificate WHERE EnvNo = 1";
        QTest::newRow("certificate: cancelled, then cancelled here")
            << "certificate cancel" << "UPDATE Certificate SET CancelledOn = '2026-04-01 00:00:00' WHERE EnvNo = 1";
        QTest::newRow("certificate: last year, then deleted here")
            << "certificate delete" << "UPDATE Certificate SET LastYear = 2027 WHERE EnvNo = 1";
        QTest::newRow("claim: refund recorded") << "claim refund"
            << "UPDATE Claim SET RefundReceived = 81.25, ReceivedOn = '2026-04-30 00:00:00' WHERE ParishID = 1";
        QTest::newRow("parishioner: region") << "parishioner" << "UPDATE Parishioner SET Region = 2 WHERE EnvNo = 1";
        QTest::newRow("parishioner: retired, then retired here")
            << "parishioner retire" << "UPDATE Parishioner SET Active = 0 WHERE EnvNo = 1";
        QTest::newRow("parishioner: erased, then brought back here")
            << "parishioner bring back"
            << "UPDATE Parishioner SET LastName = '(details removed)', FirstName = '', Erased = 1 WHERE EnvNo = 3";
    }

    void changedSinceReadIsNeverOverwritten()
    {
        QFETCH(QString, editor);
        QFETCH(QString, other);
        const Edit edit = editOf(editor);
        Fixture::alter(env->dbPath, {other});
        const QStringList theirs = stored(edit);
        try {
            edit.store();
            QFAIL("stored over someone else's change");
        } catch (const DbError &e) {
            QCOMPARE(e.kind(), DbError::Kind::Changed);
            QVERIFY2(QString::fromUtf8(e.what()).contains("by someone else"), e.what());
        }
        QCOMPARE(stored(edit), theirs);
    }

    // Nobody else's change in between, or one to another row: the editor's change is stored.
    void unchangedSinceReadIsStored_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("other");
        QTest::newRow("fund, another fund renamed")
            << "fund" << "UPDATE Funds SET Name = 'Christmas' WHERE FundID = 2";
        QTest::newRow("fund, its collection date kept as a date alone")
            << "fund" << "UPDATE Funds SET CollectionDate = '2026-01-04' WHERE FundID = 1";
        QTest::newRow("account") << "account" << QString();
        QTest::newRow("region rename") << "region rename" << "UPDATE ParishSubregion SET RegionName = 'Road' WHERE RegionID = 2";
        QTest::newRow("region delete") << "region delete" << QString();
        QTest::newRow("transaction change") << "transaction change" << QString();
        QTest::newRow("transaction change, its date kept in another form")
            << "transaction change" << "UPDATE \"Transaction\" SET TransactionDate = '2026-03-02T00:00:00.000' WHERE " + FirstTransaction;
        QTest::newRow("transaction delete") << "transaction delete" << QString();
        QTest::newRow("envelope correct, its twin of the next week deleted")
            << "envelope correct"
            << "DELETE FROM Donations WHERE DonationID = (SELECT MAX(DonationID) FROM Donations WHERE EnvNo = 1 "
               "AND FundID = 1)";
        QTest::newRow("envelope delete") << "envelope delete" << QString();
        QTest::newRow("standing order") << "standing order" << QString();
        QTest::newRow("standing order removed") << "standing order removed" << QString();
        QTest::newRow("certificate correct") << "certificate correct" << QString();
        QTest::newRow("certificate cancel") << "certificate cancel" << QString();
        QTest::newRow("certificate delete") << "certificate delete" << QString();
        QTest::newRow("claim refund") << "claim refund" << QString();
        QTest::newRow("parishioner") << "parishioner" << QString();
        QTest::newRow("parishioner retire, their address changed") << "parishioner retire"
                                                                   << "UPDATE Parishioner SET Addr1 = 'Main St' WHERE EnvNo = 1";
        QTest::newRow("parishioner bring back") << "parishioner bring back" << QString();
    }

    void unchangedSinceReadIsStored()
    {
        QFETCH(QString, editor);
        QFETCH(QString, other);
        const Edit edit = editOf(editor);
        if (!other.isEmpty())
            Fixture::alter(env->dbPath, {other});
        const QStringList before = stored(edit);
        edit.store();
        QVERIFY(stored(edit) != before);
    }

    // An envelope with no order when it was read: one added since is not replaced unseen.
    void standingOrderAddedSinceIsNeverReplaced()
    {
        const StandingOrderRow mine{Fixture::Parish, Fixture::EnvAine, "AOC", "Weekly Offertory"};
        Fixture::alter(env->dbPath, {"INSERT INTO StandingOrder (ParishID, EnvNo, Reference, FundName)"
                                     " VALUES (1, 2, 'AINE OC', 'Christmas Dues')"});
        StandingOrderStore orders(env->data);
        QVERIFY_THROWS_EXCEPTION(DbError, orders.save(mine, std::nullopt));
        QVERIFY_THROWS_EXCEPTION(DbError, orders.remove(Fixture::Parish, Fixture::EnvAine, std::nullopt));
        QCOMPARE(orders.ofEnvelope(Fixture::Parish, Fixture::EnvAine)->reference, QString("AINE OC"));
    }
};

QTEST_GUILESS_MAIN(TestChangedRows)
#include "tst_changedrows.moc"
