#include "reports/TBTaxStats.h"
#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "data/Sql.h"

#include <QLabel>
#include <QTest>

namespace {

QStringList figures(TTBTaxStats &w)
{
    QStringList shown;
    for (const char *name : {"DBText1", "DBText2", "DBText3", "DBText5", "DBText4", "DBText6"})
        shown << child<QLabel>(w, name)->text();
    return shown;
}

// Replaces the file's donations by count donations of parish 1 sharing total in whole cents, as
// amounts are typed: the last one takes what is left over.
void donate(const QSqlDatabase &db, int count, double total)
{
    Sql(db, "DELETE FROM Donations").exec();
    const qint64 cents = Money::fromDouble(total).cents();
    for (int i = 0; i < count; ++i) {
        const qint64 share = i + 1 < count ? cents / count : cents - (count - 1) * (cents / count);
        Fixture::insert(db, "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (?, ?, ?, ?, ?)",
                        {Fixture::Parish, Fixture::FundOffertory, Fixture::EnvSean, "2026-03-01 00:00:00",
                         Money::fromCents(share).toDouble()});
    }
}

} // namespace

class TestTaxStats : public QObject {
    Q_OBJECT
private slots:
    void figuresOfTheWholeFile();
    void donationFigures_data();
    void donationFigures();
    void figuresAreReadWhenTheWindowOpens();
};

void TestTaxStats::figuresOfTheWholeFile()
{
    TestEnv env;
    TTBTaxStats w(env.session);
    QCOMPARE(w.windowTitle(), QString("View Parish Tax Statistics"));
    // Six parishioners of two parishes, retired ones too; one PAYE with an RSI number; eleven
    // donations of both parishes and both years, €337.50 in all.
    QCOMPARE(figures(w), QStringList({"6", "1", "1", "11", "337.5", "84.38"}));
    for (const char *caption : {"Caption1", "Caption2", "Caption3", "Caption4", "Caption5", "Caption6"})
        QVERIFY2(!child<QLabel>(w, caption)->text().isEmpty(), caption);
}

void TestTaxStats::donationFigures_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("total");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no donations") << 0 << 0.0 << QStringList{"", "", ""};
    QTest::newRow("exactly 250") << 4 << 250.0 << QStringList{"", "", ""};
    QTest::newRow("just over 250") << 1 << 250.01 << QStringList{"1", "250.01", "62.5"};
    QTest::newRow("1200 over 37 donations") << 37 << 1200.0 << QStringList{"37", "1200", "300"};
}

void TestTaxStats::donationFigures()
{
    QFETCH(int, count);
    QFETCH(double, total);
    QFETCH(QStringList, shown);
    TestEnv env;
    donate(env.data.db(), count, total);
    TTBTaxStats w(env.session);
    QCOMPARE(figures(w).mid(3), shown);
}

void TestTaxStats::figuresAreReadWhenTheWindowOpens()
{
    TestEnv env;
    TTBTaxStats before(env.session);
    Fixture::insert(env.data.db(), "INSERT INTO Parishioner (ParishID, LastName, PAYE, RSINum) VALUES (?, ?, 1, '')",
                    {Fixture::Parish, "Brennan"});
    TTBTaxStats after(env.session);
    QCOMPARE(figures(before).mid(0, 3), QStringList({"6", "1", "1"}));
    QCOMPARE(figures(after).mid(0, 3), QStringList({"7", "2", "1"}));
}

QTEST_MAIN(TestTaxStats)
#include "tst_taxstats.moc"
