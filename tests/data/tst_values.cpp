#include "data/DateCodec.h"
#include "data/Money.h"
#include "data/NameOrder.h"
#include "data/Sql.h"
#include "support/MoneyText.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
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
        QTest::newRow("-0.51") << -0.51 << -1LL;
        QTest::newRow("-2.5") << -2.5 << -2LL;
        QTest::newRow("large half") << 123456789.5 << 123456790LL;
    }
    void wholeNumberViewHalvesToEven()
    {
        QFETCH(double, amount);
        QFETCH(long long, whole);
        QCOMPARE(Money::fromDouble(amount).whole(), whole);
    }

    void moneyTexts()
    {
        QCOMPARE(Money::fromDouble(1234.56).euro(), QString::fromUtf8("€1234.56"));
        QCOMPARE(Money().euro(), QString::fromUtf8("€0.00"));
        QCOMPARE(Money::fromDouble(-0.001).plain(), QString("0.00"));
        QCOMPARE(Money::fromDouble(1.005e6).plain(), QString("1005000.00"));
        QCOMPARE(Money::fromCents(-5).plain(), QString("-0.05"));
        QCOMPARE(Money::fromCents(-123456).euro(), QString::fromUtf8("€-1234.56"));
        QCOMPARE(Money::fromCents(7).plain(), QString("0.07"));
        QCOMPARE(QVariant::fromValue(Money::fromCents(1050)).toString(), QString("10.50"));
    }

    void moneyParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("whole") << "12" << true << 1200LL;
        QTest::newRow("decimal point") << "1.49" << true << 149LL;
        // A comma could be the cents or a thousands separator: no reading is safe.
        QTest::newRow("decimal comma") << "12,50" << false << 0LL;
        QTest::newRow("thousands comma") << "1,000" << false << 0LL;
        QTest::newRow("euro sign") << QString::fromUtf8("€7.00") << true << 700LL;
        QTest::newRow("negative") << "-10" << true << -1000LL;
        QTest::newRow("empty") << "" << false << 0LL;
        QTest::newRow("letters") << "ten" << false << 0LL;
        QTest::newRow("grouping") << "1,234.56" << false << 0LL;
        QTest::newRow("exponent") << "1e300" << false << 0LL;
        QTest::newRow("beyond any parish") << "99999999999" << false << 0LL;
        QTest::newRow("largest taken") << "999999999.99" << true << 99999999999LL;
        QTest::newRow("leading point") << ".5" << true << 50LL;
        QTest::newRow("negative leading point") << "-.5" << true << -50LL;
        QTest::newRow("trailing point") << "12." << true << 1200LL;
        QTest::newRow("leading zeros") << "0000000000000000000012.5" << true << 1250LL;
        QTest::newRow("sign and spaces") << QString::fromUtf8("  € 7.5 ") << true << 750LL;
        // Read as the decimal it is, never through a double (1.005 lies below it in binary).
        QTest::newRow("half a cent goes away from zero") << "1.005" << true << 101LL;
        QTest::newRow("negative half a cent") << "-1.005" << true << -101LL;
        QTest::newRow("below half a cent") << "2.0049999" << true << 200LL;
        QTest::newRow("rounds up to the limit") << "999999999.995" << false << 0LL;
        QTest::newRow("largest negative") << "-999999999.99" << true << -99999999999LL;
        QTest::newRow("a hundred digits") << QString(100, '9') << false << 0LL;
        QTest::newRow("digits of another script") << QString::fromUtf8("\u0661\u0662") << false << 0LL;
    }
    void moneyParse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, cents);
        const auto parsed = Money::parse(text);
        QCOMPARE(parsed.has_value(), ok);
        if (ok)
            QCOMPARE(parsed->cents(), cents);
    }

    void moneyRefusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Money::Refusal>("refusal");
        QTest::newRow("comma") << "12,50" << Money::Refusal::Comma;
        QTest::newRow("comma after the sign") << QString::fromUtf8("€1,000") << Money::Refusal::Comma;
        QTest::newRow("too large") << "1000000000" << Money::Refusal::TooLarge;
        QTest::newRow("too large negative") << "-1000000000.00" << Money::Refusal::TooLarge;
        QTest::newRow("a hundred digits") << QString(100, '9') << Money::Refusal::TooLarge;
        QTest::newRow("letters") << "12a" << Money::Refusal::NotANumber;
        QTest::newRow("exponent") << "1e3" << Money::Refusal::NotANumber;
        QTest::newRow("empty") << "" << Money::Refusal::NotANumber;
    }
    void moneyRefusals()
    {
        QFETCH(QString, text);
        QFETCH(Money::Refusal, refusal);
        QVERIFY(!Money::parse(text));
        QCOMPARE(Money::refusal(text), refusal);
    }

    // What the file holds becomes cents as a parish reads it: half a cent away from zero, judged on the
    // decimal that was typed, not on its binary neighbour.
    void moneyFromStoredDouble_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("12.505") << 12.505 << 1251LL;
        QTest::newRow("-12.505") << -12.505 << -1251LL;
        QTest::newRow("1.005") << 1.005 << 101LL;
        QTest::newRow("1.115") << 1.115 << 112LL;
        QTest::newRow("2.675") << 2.675 << 268LL;
        QTest::newRow("8.345") << 8.345 << 835LL;
        QTest::newRow("10.075") << 10.075 << 1008LL;
        QTest::newRow("0.125") << 0.125 << 13LL;
        QTest::newRow("-0.005") << -0.005 << -1LL;
        QTest::newRow("-0.004") << -0.004 << 0LL;
        QTest::newRow("0.0049") << 0.0049 << 0LL;
        QTest::newRow("drifted sum above") << 0.1 + 0.2 << 30LL;
        QTest::newRow("drifted sum below") << 0.3 - 0.1 << 20LL;
        QTest::newRow("drifted product") << 19.99 * 3 << 5997LL;
        QTest::newRow("1234.56") << 1234.56 << 123456LL;
        QTest::newRow("largest amount") << 999999999.99 << 99999999999LL;
        QTest::newRow("large half cent") << 99999999.995 << 10000000000LL;
        QTest::newRow("tiny") << 1e-300 << 0LL;
        QTest::newRow("not a number") << std::nan("") << 0LL;
    }
    void moneyFromStoredDouble()
    {
        QFETCH(double, stored);
        QFETCH(qint64, cents);
        QCOMPARE(Money::fromDouble(stored).cents(), cents);
    }

    // Every amount written and read again is the amount, and is written as the typed text would be.
    void moneyRoundTripsThroughTheFile()
    {
        for (qint64 cents = -100000; cents <= 300000; ++cents) {
            const Money m = Money::fromCents(cents);
            if (Money::fromDouble(m.toDouble()) != m || m.toDouble() != m.plain().toDouble())
                QFAIL(qPrintable(m.plain()));
        }
        for (const qint64 cents : {99999999999LL, -99999999999LL, 12345678901LL, 100000000LL})
            QCOMPARE(Money::fromDouble(Money::fromCents(cents).toDouble()).cents(), cents);
    }

    void moneyPartRoundsHalfAwayFromZero_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<qint64>("part");
        QTest::newRow("a quarter, half a cent up") << 337'50LL << 1LL << 4LL << 84'38LL;
        QTest::newRow("a quarter, below half") << 250'01LL << 1LL << 4LL << 62'50LL;
        QTest::newRow("a quarter of a debt") << -337'50LL << 1LL << 4LL << -84'38LL;
        QTest::newRow("31/69, odd denominator") << 1000'00LL << 31LL << 69LL << 449'28LL;
        QTest::newRow("a third") << 1'00LL << 1LL << 3LL << 33LL;
        QTest::newRow("two thirds") << 1'00LL << 2LL << 3LL << 67LL;
        QTest::newRow("nothing") << 0LL << 1LL << 4LL << 0LL;
    }
    void moneyPartRoundsHalfAwayFromZero()
    {
        QFETCH(qint64, cents);
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(qint64, part);
        QCOMPARE(Money::fromCents(cents).part(numerator, denominator).cents(), part);
    }

    // A sum in SQL rounds each stored amount as the program reads it, so a total is always the sum
    // of the lines shown, half cents and binary neighbours included.
    void moneySumsInTheFileReadAsTheAmounts()
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "sums");
            db.setDatabaseName(":memory:");
            QVERIFY(db.open());
            Sql(db, "CREATE TABLE t (Amount REAL)").exec();
            QList<double> stored = {12.505, -12.505, 1.005, 1.115, 2.675, 8.345, 10.075, 0.125, -0.005, -0.004,
                                    0.0049, 0.1 + 0.2, 0.3 - 0.1, 19.99 * 3, 999999999.99, 99999999.995};
            QRandomGenerator random(17);
            for (int i = 0; i < 5000; ++i)
                stored << double(random.bounded(-2000000, 2000000)) / 1000;
            Sql insert(db, "INSERT INTO t (Amount) VALUES (:amount)");
            for (const double amount : stored)
                insert.bind(":amount", amount).exec();
            Sql each(db, "SELECT Amount, " + Sql::centsSum("Amount") + " FROM t GROUP BY rowid ORDER BY rowid");
            each.exec();
            Money total;
            while (each.next()) {
                const Money read = each.money(0);
                total += read;
                if (each.sum(1) != read)
                    QFAIL(qPrintable(QString::number(each.value(0).toDouble(), 'g', 17)));
            }
            Sql all(db, "SELECT " + Sql::centsSum("Amount") + " FROM t");
            all.exec();
            QVERIFY(all.next());
            QCOMPARE(all.sum(0), std::optional<Money>(total));
            Sql none(db, "SELECT " + Sql::centsSum("Amount") + " FROM t WHERE Amount > 1e12");
            none.exec();
            QVERIFY(none.next());
            QCOMPARE(none.sum(0), std::nullopt);
        }
        QSqlDatabase::removeDatabase("sums");
    }

    void moneySumsWithoutDrift()
    {
        Money total;
        double drifting = 0;
        for (int i = 0; i < 10000; ++i) {
            const Money amount = Money::fromCents(i % 2 ? 1 : 10);
            total += amount;
            drifting += amount.toDouble();
        }
        QCOMPARE(total.euro(), QString::fromUtf8("€550.00"));
        QVERIFY(drifting != 550.0); // what summing doubles gives
        QCOMPARE(total - Money::fromCents(55000), Money());
        QCOMPARE(-total + total, Money());
        QVERIFY(Money::fromCents(-1) < Money() && Money() < Money::fromCents(1));
    }

    // Sorting by names keyed once per distinct name gives the order the names' own comparison
    // gives, ties kept in their order: case, accents and repeats as a register has them.
    void nameSortAgreesWithTheNamesComparison()
    {
        struct Person {
            QString last, first;
            int n;
        };
        QList<Person> people;
        const QStringList lasts{"O'Brien", "obrien", "Ó Briain", "OBRIEN", "Byrne", "Éigse", "byrne", "Eigse", "",
                                "O Briain", "Mac Giolla", "MacGiolla", "Walsh"};
        const QStringList firsts{"Seán", "sean", "Máire", "", "Aine", "Áine"};
        QRandomGenerator rng(7);
        for (int n = 0; n < 400; ++n)
            people.append({lasts.at(rng.bounded(int(lasts.size()))), firsts.at(rng.bounded(int(firsts.size()))), n});
        QList<Person> expected = people;
        std::stable_sort(expected.begin(), expected.end(), [](const Person &a, const Person &b) {
            const int last = NameOrder::compare(a.last, b.last);
            return last != 0 ? last < 0 : NameOrder::compare(a.first, b.first) < 0;
        });
        NameOrder::sort(people, [](const Person &p) { return p.last; }, [](const Person &p) { return p.first; });
        QList<int> got, wanted;
        for (qsizetype i = 0; i < people.size(); ++i) {
            got << people.at(i).n;
            wanted << expected.at(i).n;
        }
        QCOMPARE(got, wanted);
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
