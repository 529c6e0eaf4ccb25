#include "data/DateCodec.h"
#include "data/Money.h"

#include <QTest>

// The codec, the money texts and the whole-number view that every screen relies on.
class TestValues : public QObject {
    Q_OBJECT
private slots:
    void wholeNumberViewHalvesToEven_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<long long>("whole");
        QTest::newRow("0.5") << 0.5 << 0LL;
        QTest::newRow("1.5") << 1.5 << 2LL;
        QTest::newRow("2.5") << 2.5 << 2LL;
        QTest::newRow("0.51") << 0.51 << 1LL;
        QTest::newRow("1.49") << 1.49 << 1LL;
        QTest::newRow("-0.5") << -0.5 << 0LL;
        QTest::newRow("-1.5") << -1.5 << -2LL;
    }
    void wholeNumberViewHalvesToEven()
    {
        QFETCH(double, amount);
        QFETCH(long long, whole);
        QCOMPARE(Money::whole(amount), whole);
    }

    void moneyTexts()
    {
        QCOMPARE(Money::euro(1234.56), QString::fromUtf8("€1234.56"));
        QCOMPARE(Money::euro(0), QString::fromUtf8("€0.00"));
        QCOMPARE(Money::plain(-0.001), QString("0.00"));
        QCOMPARE(Money::plain(1.005e6), QString("1005000.00"));
    }

    void moneyParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "12" << true << 12.0;
        QTest::newRow("decimal point") << "1.49" << true << 1.49;
        // A comma could be the cents or a thousands separator: no reading is safe.
        QTest::newRow("decimal comma") << "12,50" << false << 0.0;
        QTest::newRow("thousands comma") << "1,000" << false << 0.0;
        QTest::newRow("euro sign") << QString::fromUtf8("€7.00") << true << 7.0;
        QTest::newRow("negative") << "-10" << true << -10.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters") << "ten" << false << 0.0;
        QTest::newRow("grouping") << "1,234.56" << false << 0.0;
        QTest::newRow("exponent") << "1e300" << false << 0.0;
        QTest::newRow("beyond any parish") << "99999999999" << false << 0.0;
        QTest::newRow("largest taken") << "999999999.99" << true << 999999999.99;
        QTest::newRow("leading point") << ".5" << true << 0.5;
    }
    void moneyParse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto parsed = Money::parse(text);
        QCOMPARE(parsed.has_value(), ok);
        if (ok)
            QCOMPARE(*parsed, value);
    }

    void datesStoreSortableAndShowDayFirst()
    {
        const QDate d(2026, 3, 1);
        QCOMPARE(DateCodec::toDb(d), QString("2026-03-01 00:00:00"));
        QCOMPARE(DateCodec::fromDb(DateCodec::toDb(d)), QDateTime(d, QTime(0, 0)));
        QCOMPARE(DateCodec::display(d), QString("01/03/2026"));
        QCOMPARE(DateCodec::parseDisplay("1/3/2026"), std::optional<QDate>(d));
        QCOMPARE(DateCodec::parseDisplay("31/02/2026"), std::nullopt);
        QCOMPARE(DateCodec::displayMoment(QDateTime(d, QTime(0, 0))), QString("01/03/2026"));
        QCOMPARE(DateCodec::displayMoment(QDateTime(d, QTime(9, 5, 7))), QString("01/03/2026 09:05:07"));
        // Year bounds take in the whole of the last day.
        QVERIFY(DateCodec::toDb(QDateTime(QDate(2026, 12, 31), QTime(18, 0))) <= DateCodec::yearEnd(2026));
        QVERIFY(DateCodec::toDb(QDate(2027, 1, 1)) > DateCodec::yearEnd(2026));
        QVERIFY(DateCodec::toDb(QDate(2026, 1, 1)) >= DateCodec::yearStart(2026));
        QVERIFY(DateCodec::fromDb(QVariant()).isNull());
        QCOMPARE(DateCodec::fromDb("2026-12-31 23:59:58"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)));
        QCOMPARE(DateCodec::fromDb("2026-02-03"), QDateTime(QDate(2026, 2, 3), QTime(0, 0)));
        QVERIFY(DateCodec::fromDb("03/02/2026").isNull());
    }
};

QTEST_GUILESS_MAIN(TestValues)
#include "tst_values.moc"
