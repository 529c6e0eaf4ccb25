// The diocese's view: every parish's year side by side, then each parish's funds, from the stores
// through the report engine.
#include "DrawnReport.h"
#include "PdfText.h"
#include "TestEnv.h"

#include "data/DioceseStore.h"
#include "reports/ParishReports.h"
#include "reports/engine/PdfReport.h"

#include <QTest>

class TestDioceseSummary : public QObject {
    Q_OBJECT

private slots:
    // Parish 1 gave €135.00 by envelope from three donors and €120.00 otherwise; parish 2 €30.00
    // from one; parish 3 nothing, and it is listed all the same.
    void everyParishSideBySide()
    {
        TestEnv env;
        const QList<ParishYearRow> year = DioceseStore(env.data).year(Fixture::Year);
        QCOMPARE(year.size(), 3);
        QCOMPARE(year[0], (ParishYearRow{Fixture::Parish, "St. Brigid's, Kilmore", 3, Money::fromCents(13500),
                                         Money::fromCents(12000), 4}));
        QCOMPARE(year[1], (ParishYearRow{Fixture::OtherParish, "Holy Cross, Ballyduff", 1, Money::fromCents(3000), Money(), 1}));
        QCOMPARE(year[2], (ParishYearRow{Fixture::EmptyParish, "Our Lady of Knock, Ardmore", 0, Money(), Money(), 0}));

        const QList<ParishFundRow> funds = DioceseStore(env.data).funds(Fixture::Year);
        QStringList lines;
        for (const ParishFundRow &f : funds)
            lines << QString("%1 %2 %3").arg(f.parishId).arg(f.fundName, f.total.euro());
        QCOMPARE(lines, (QStringList{"1 Christmas Dues €75.00", "1 Diocesan Collection €15.00", "1 Roof Appeal €0.00",
                                     "1 Weekly Offertory €165.00", "2 Weekly Offertory €30.00"}));
        QVERIFY(DioceseStore(env.data).year(Fixture::Year - 5).at(0).funds == 0);
    }

    void reportShowsTheParishesAndTheirFunds()
    {
        TestEnv env;
        const PreparedReport report = ParishReports::dioceseSummary(env.session);
        const DrawnReport d(report.draw);
        const QStringList t = d.strings();
        QVERIFY(t.contains("Diocese Summary"));
        const qsizetype kilmore = t.indexOf("St. Brigid's, Kilmore");
        QCOMPARE(t.mid(kilmore, 5), (QStringList{"St. Brigid's, Kilmore", "3", "€135.00", "€120.00", "€255.00"}));
        const qsizetype total = t.indexOf("Total", kilmore);
        QCOMPARE(t.mid(total, 5), (QStringList{"Total", "4", "€165.00", "€120.00", "€285.00"}));
        // Each parish's funds under its name, with its total.
        const qsizetype holyCross = t.lastIndexOf("Holy Cross, Ballyduff");
        QCOMPARE(t.mid(holyCross, 5), (QStringList{"Holy Cross, Ballyduff", "Weekly Offertory", "€30.00", "Total", "€30.00"}));
        QVERIFY(t.contains("Diocese of Ardnavell"));

        const QString pdf = env.path("diocese.pdf");
        PdfReport::Options options;
        options.title = report.name;
        QVERIFY(PdfReport::write(pdf, options, report.draw) >= 1);
        QVERIFY(pdfText(pdf).contains("Our Lady of Knock, Ardmore"));
    }
};

QTEST_MAIN(TestDioceseSummary)
#include "tst_diocesesummary.moc"
