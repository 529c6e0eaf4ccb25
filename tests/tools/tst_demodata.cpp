#include "TestEnv.h"

#include "data/DateCodec.h"
#include "install/DemoData.h"
#include "install/InitialRows.h"
#include "data/Money.h"
#include "data/Sql.h"

#include <QRegularExpression>
#include <QSqlRecord>
#include <QSet>
#include <QTest>

namespace {

constexpr int Parish = 1;
const QDate Today(2026, 6, 14);

DemoData::Options demoOptions(int parishioners = 300)
{
    DemoData::Options o;
    o.parishId = Parish;
    o.parishioners = parishioners;
    o.years = 2;
    o.today = Today;
    o.seed = 7;
    return o;
}

// A new database file named `name` with the sample diocese, open on the env's connection.
void openNewDatabase(TestEnv &env, const QString &name)
{
    const QString path = env.path(name);
    TTBDataMod::createDatabaseFile(path);
    env.data.openFile(path);
    InitialRows::write(env.data.db(), InitialRows::sampleDiocese());
}

int count(TestEnv &env, const QString &statement, int parish = Parish)
{
    return Sql(env.data.db(), statement).bind(":parish", parish).scalar().toInt();
}

QStringList column(TestEnv &env, const QString &statement, int parish = Parish)
{
    Sql q(env.data.db(), statement);
    q.bind(":parish", parish).exec();
    QStringList values;
    while (q.next())
        values << q.value(0).toString();
    return values;
}

// Every row of every table the generator writes, as text.
QStringList dump(TestEnv &env)
{
    QStringList rows;
    for (const char *table : {"ParishSubregion", "Parishioner", "Accounts", "Funds", "Donations", "\"Transaction\""}) {
        Sql q(env.data.db(), QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
        q.exec();
        while (q.next()) {
            QStringList fields;
            for (int i = 0; i < q.query().record().count(); ++i)
                fields << q.value(i).toString();
            rows << fields.join('|');
        }
    }
    return rows;
}

} // namespace

class TestDemoData : public QObject {
    Q_OBJECT

private slots:
    void countsMatchTheRowsWritten()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        openNewDatabase(env, "Demo.mdb");
        const DemoData::Counts c = DemoData::fill(env.data.db(), demoOptions());

        QCOMPARE(c.parishioners, 300);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Parishioner WHERE ParishID = :parish"), c.parishioners);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Parishioner WHERE ParishID = :parish AND Active = 0"), c.retired);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Parishioner WHERE ParishID = :parish AND PAYE = 1"), c.paye);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM ParishSubregion WHERE ParishID = :parish"), c.regions);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Accounts WHERE ParishID = :parish"), c.accounts);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Funds WHERE ParishID = :parish"), c.funds);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Donations WHERE ParishID = :parish AND EnvNo > 0"), c.envelopeDonations);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Donations WHERE ParishID = :parish AND EnvNo < 0"), c.otherDonations);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM \"Transaction\" WHERE ParishID = :parish"), c.transactions);
        // A year and a half of Sundays for 300 households.
        QVERIFY2(c.envelopeDonations > 10000, qPrintable(QString::number(c.envelopeDonations)));
    }

    void registerHasRetiredAndPayeHouseholds()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        openNewDatabase(env, "Demo.mdb");
        const DemoData::Counts c = DemoData::fill(env.data.db(), demoOptions());

        QVERIFY(c.retired > 0 && c.retired < 30);
        QVERIFY(c.paye > 0 && c.paye < 45);
        const QRegularExpression rsi("^[0-9]{7}[A-W]A?$");
        for (const QString &number : column(env, "SELECT RSINum FROM Parishioner WHERE ParishID = :parish AND PAYE = 1"))
            QVERIFY2(rsi.match(number).hasMatch(), qPrintable(number));
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Parishioner WHERE ParishID = :parish AND PAYE = 0 AND RSINum <> ''"), 0);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Parishioner p WHERE p.ParishID = :parish AND p.Region <> 0"
                            " AND NOT EXISTS (SELECT 1 FROM ParishSubregion r WHERE r.RegionID = p.Region"
                            " AND r.ParishID = p.ParishID)"), 0);
        // Screens show every text column; none is left NULL or without an address.
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Parishioner WHERE ParishID = :parish AND (LastName IS NULL"
                            " OR FirstName IS NULL OR SecondaryFirstName IS NULL OR SecondaryLastName IS NULL"
                            " OR Addr1 = '' OR Addr2 = '' OR Addr3 = '' OR RSINum IS NULL OR Notes IS NULL)"), 0);
    }

    void fundsOfEveryYearInAllThreeStyles()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        openNewDatabase(env, "Demo.mdb");
        DemoData::fill(env.data.db(), demoOptions());

        QCOMPARE(column(env, "SELECT DISTINCT AccountPeriod FROM Funds WHERE ParishID = :parish ORDER BY 1"),
                 (QStringList{"2025", "2026"}));
        for (int year : {2025, 2026}) {
            Sql q(env.data.db(), "SELECT DISTINCT ShowOnRpt, AggrOnRpt FROM Funds WHERE ParishID = :parish"
                                 " AND AccountPeriod = :year");
            q.bind(":parish", Parish).bind(":year", year).exec();
            QSet<QString> styles;
            while (q.next())
                styles << q.value(0).toString() + q.value(1).toString();
            QCOMPARE(styles, (QSet<QString>{"10", "11", "00"}));
        }
        // In the complete year every style has envelopes to show (or to leave out).
        QCOMPARE(count(env, "SELECT COUNT(DISTINCT f.ShowOnRpt * 2 + f.AggrOnRpt) FROM Funds f, Donations d"
                            " WHERE d.FundID = f.FundID AND d.EnvNo > 0 AND f.ParishID = :parish"
                            " AND f.AccountPeriod = 2025"), 3);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Funds f WHERE f.ParishID = :parish AND NOT EXISTS"
                            " (SELECT 1 FROM Accounts a WHERE a.AccountID = f.AccountID AND a.ParishID = f.ParishID)"), 0);
        QVERIFY(count(env, "SELECT COUNT(*) FROM Funds f, Accounts a WHERE f.AccountID = a.AccountID"
                           " AND a.ParishMaintained = 0 AND f.ParishID = :parish AND f.AccountPeriod = 2026") > 0);
        QVERIFY(count(env, "SELECT COUNT(*) FROM Accounts WHERE ParishID = :parish AND ParishMaintained = 1") > 0);
    }

    void irishNamesSurvive()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        openNewDatabase(env, "Demo.mdb");
        DemoData::fill(env.data.db(), demoOptions());

        Sql q(env.data.db(), "SELECT FirstName, LastName, SecondaryFirstName, SecondaryLastName FROM Parishioner"
                             " WHERE ParishID = :parish ORDER BY EnvNo");
        q.bind(":parish", Parish).exec();
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString::fromUtf8("Seán"));
        QCOMPARE(q.value(1).toString(), QString::fromUtf8("Ó Briain"));
        QCOMPARE(q.value(2).toString(), QString::fromUtf8("Máire"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString::fromUtf8("Áine"));
        QCOMPARE(q.value(1).toString(), QString::fromUtf8("O'Connor"));

        const QStringList names = column(env, "SELECT FirstName || ' ' || LastName FROM Parishioner WHERE ParishID = :parish");
        const auto some = [&](const QString &part) {
            return std::count_if(names.begin(), names.end(), [&](const QString &n) { return n.contains(part); });
        };
        QVERIFY(some("'") > 5);
        QVERIFY(some(QString::fromUtf8("á")) + some(QString::fromUtf8("é")) + some(QString::fromUtf8("ó")) > 20);
        for (const QString &bad : {QString::fromUtf8("Ã"), QString("?"), QString(QChar::ReplacementCharacter)})
            QCOMPARE(some(bad), 0);
    }

    void twoParishesKeepTheirOwnEnvelopesAndRows()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        openNewDatabase(env, "Demo.mdb");
        DemoData::fill(env.data.db(), demoOptions(50));
        DemoData::Options other = demoOptions(30);
        other.parishId = 2;
        other.seed = 8;
        DemoData::fill(env.data.db(), other);

        const QStringList first = column(env, "SELECT EnvNo FROM Parishioner WHERE ParishID = :parish", 1);
        const QStringList second = column(env, "SELECT EnvNo FROM Parishioner WHERE ParishID = :parish", 2);
        QCOMPARE(first.size(), 50);
        QCOMPARE(second.size(), 30);
        QVERIFY(!QSet<QString>(first.begin(), first.end()).intersects(QSet<QString>(second.begin(), second.end())));
        for (int parish : {1, 2}) {
            QCOMPARE(count(env, "SELECT COUNT(*) FROM Donations d WHERE d.ParishID = :parish AND d.EnvNo > 0"
                                " AND NOT EXISTS (SELECT 1 FROM Parishioner p WHERE p.EnvNo = d.EnvNo"
                                " AND p.ParishID = d.ParishID)", parish), 0);
            QCOMPARE(count(env, "SELECT COUNT(*) FROM Donations d WHERE d.ParishID = :parish AND NOT EXISTS"
                                " (SELECT 1 FROM Funds f WHERE f.FundID = d.FundID AND f.ParishID = d.ParishID)",
                           parish), 0);
            QCOMPARE(count(env, "SELECT COUNT(*) FROM \"Transaction\" t WHERE t.ParishID = :parish AND NOT EXISTS"
                                " (SELECT 1 FROM Accounts a WHERE a.AccountID = t.AccountID AND a.ParishID = t.ParishID)",
                           parish), 0);
        }
    }

    void donationsLieInTheirFundsYearUpToToday()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        openNewDatabase(env, "Demo.mdb");
        DemoData::fill(env.data.db(), demoOptions());

        QCOMPARE(count(env, "SELECT COUNT(*) FROM Donations d, Funds f WHERE d.FundID = f.FundID"
                            " AND d.ParishID = :parish AND (d.DateStamp < f.AccountPeriod || '-01-01'"
                            " OR d.DateStamp > f.AccountPeriod || '-12-31 23:59:59')"), 0);
        QCOMPARE(column(env, "SELECT MAX(DateStamp) < '2026-06-15' FROM Donations WHERE ParishID = :parish"),
                 QStringList{"1"});
        QVERIFY(count(env, "SELECT COUNT(*) FROM Donations WHERE ParishID = :parish AND DateStamp >= '2026-06-01'") > 0);
        // Envelopes carry the day alone; the others the moment they were entered.
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Donations WHERE ParishID = :parish AND EnvNo > 0"
                            " AND DateStamp NOT LIKE '% 00:00:00'"), 0);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Donations WHERE ParishID = :parish AND EnvNo < 0"
                            " AND DateStamp LIKE '% 00:00:00'"), 0);
        QVERIFY(count(env, "SELECT COUNT(*) FROM Donations WHERE ParishID = :parish AND EnvNo = -1") > 50);
        QVERIFY(count(env, "SELECT COUNT(*) FROM Donations WHERE ParishID = :parish AND EnvNo = -2") > 0);
        QVERIFY(count(env, "SELECT COUNT(*) FROM Donations WHERE ParishID = :parish AND EnvNo NOT IN (-1, -2)"
                           " AND EnvNo <= 0") == 0);
        // Every envelope is one the entry screen would take: it rounds to a euro or more.
        for (const QString &amount : column(env, "SELECT DISTINCT Amount FROM Donations WHERE ParishID = :parish AND EnvNo > 0"))
            QVERIFY2(Money::fromDouble(amount.toDouble()).whole() >= 1, qPrintable(amount));
    }

    void accountTransactionsOfEveryKind()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        openNewDatabase(env, "Demo.mdb");
        DemoData::fill(env.data.db(), demoOptions());

        for (int year : {2025, 2026}) {
            Sql q(env.data.db(), "SELECT SUM(Credit = 1), SUM(Credit = 0 AND ChequeNo > 0), SUM(Credit = 0 AND ChequeNo = -1),"
                                 " SUM(Credit = 0 AND ChequeNo = -2) FROM \"Transaction\" WHERE ParishID = :parish"
                                 " AND TransactionDate BETWEEN :start AND :end");
            q.bind(":parish", Parish).bind(":start", DateCodec::yearStart(year)).bind(":end", DateCodec::yearEnd(year)).exec();
            QVERIFY(q.next());
            for (int kind = 0; kind < 4; ++kind)
                QVERIFY2(q.value(kind).toInt() > 0, qPrintable(QString("year %1, kind %2").arg(year).arg(kind)));
        }
        QCOMPARE(column(env, "SELECT MAX(TransactionDate) < '2026-06-15' FROM \"Transaction\" WHERE ParishID = :parish"),
                 QStringList{"1"});
        QCOMPARE(count(env, "SELECT COUNT(*) FROM \"Transaction\" t WHERE t.ParishID = :parish AND NOT EXISTS"
                            " (SELECT 1 FROM Accounts a WHERE a.AccountID = t.AccountID AND a.ParishMaintained = 1"
                            " AND a.Active = 1)"), 0);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM \"Transaction\" WHERE ParishID = :parish AND Credit = 0"
                            " AND (ChequeNo = -1 OR (ChequeNo > 0 AND Notes <> 'Funds transfer to Diocese'))"
                            " AND ExpCatID NOT IN (SELECT ExpCatID FROM ExpCat)"), 0);
        QCOMPARE(count(env, "SELECT COUNT(*) FROM (SELECT AccountID, ChequeNo FROM \"Transaction\""
                            " WHERE ParishID = :parish AND Credit = 0 AND ChequeNo > 0"
                            " GROUP BY AccountID, ChequeNo HAVING COUNT(*) > 1)"), 0);
        // What a diocesan collection brought in is what goes on to the diocese.
        QCOMPARE(count(env, "SELECT COUNT(*) FROM Funds f, Accounts a WHERE f.AccountID = a.AccountID"
                            " AND a.ParishMaintained = 0 AND f.ParishID = :parish AND f.AccountPeriod = 2025"
                            " AND NOT EXISTS (SELECT 1 FROM \"Transaction\" t WHERE t.Payee = f.Name"
                            " AND t.Notes = 'Funds transfer to Diocese' AND t.TransactionDate LIKE '2025%'"
                            " AND ABS(t.Amount - (SELECT SUM(d.Amount) FROM Donations d WHERE d.FundID = f.FundID)) < 0.005)"),
                 0);
    }

    void sameSeedGivesTheSameRows()
    {
        QStringList first, again, otherSeed;
        {
            TestEnv env(TestEnv::Start::EmptySettings);
            openNewDatabase(env, "First.mdb");
            DemoData::fill(env.data.db(), demoOptions(60));
            first = dump(env);
            openNewDatabase(env, "Again.mdb");
            DemoData::fill(env.data.db(), demoOptions(60));
            again = dump(env);
            openNewDatabase(env, "Other.mdb");
            DemoData::Options o = demoOptions(60);
            o.seed = 8;
            DemoData::fill(env.data.db(), o);
            otherSeed = dump(env);
        }
        QCOMPARE(again, first);
        QVERIFY(otherSeed != first);
    }

    void envelopesPerYearSetsTheSize()
    {
        TestEnv env(TestEnv::Start::EmptySettings);
        openNewDatabase(env, "Large.mdb");
        DemoData::Options o = demoOptions(200);
        o.years = 1;
        o.today = QDate(2026, 12, 31);
        o.envelopesPerYear = 10000; // the habits alone give about 7,200
        const DemoData::Counts c = DemoData::fill(env.data.db(), o);
        QVERIFY2(std::abs(c.envelopeDonations - 10000) < 300, qPrintable(QString::number(c.envelopeDonations)));
    }
};

QTEST_GUILESS_MAIN(TestDemoData)
#include "tst_demodata.moc"
