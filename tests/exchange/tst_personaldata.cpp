// One person's data: everything held about them, and the removal of their personal details,
// which leaves the books as they were; the schema step that made room for it.
#include "support/DrawnReport.h"
#include "support/RecordingChooser.h"
#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "data/CertificateStore.h"
#include "data/DonationStore.h"
#include "data/Schema.h"
#include "data/SideConnection.h"
#include "data/Sql.h"
#include "data/StatementStore.h"
#include "exchange/logic/HeldReport.h"
#include "exchange/logic/ReportTables.h"
#include "reference/TBEditParishionerFrm.h"
#include "reports/ParishReports.h"
#include "reports/drawing/StatementReport.h"
#include "settings/ParishDetails.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

constexpr int Parish = Fixture::Parish;
constexpr int Aine = Fixture::EnvAine;

void selectEnvelope(QWidget &screen, int envNo)
{
    auto *grid = child<QTableView>(screen, "ParGrid");
    const QAbstractItemModel *rows = grid->model();
    for (int row = 0; row < rows->rowCount(); ++row)
        if (rows->index(row, 0).data().toString() == QString::number(envNo))
            return grid->setCurrentIndex(rows->index(row, 0));
    QFAIL("envelope not in the list");
}

// What the books say: every fund's total, the year's donors' total, the envelope's donations.
QStringList books(TestEnv &env)
{
    return {QString::fromUtf8(CsvFile::text(ParishReports::fundSummary(env.session).table())),
            QString::fromUtf8(CsvFile::text(ParishReports::fundDetail(env.session).table())),
            ParishReports::donationsSummary(env.session).table().rows.last().join(','),
            QString::number(DonationStore(env.data).ofEnvelope(Parish, Aine).size())};
}

} // namespace

class TestPersonalData : public QObject {
    Q_OBJECT

private slots:
    void erasureClearsTheDetailsAndKeepsTheBooks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void erasureClearsTheDetailsAndKeepsTheBooks()
    {
        QFETCH(bool, yes);
        TestEnv env;
        const QStringList before = books(env);
        const ParishionerRow stored = *ParishionerStore(env.data).envelopeOwner(Parish, Aine);
        {
            TTBEditParishionerFrm screen(env.session);
            screen.show();
            selectEnvelope(screen, Aine);
            env.messages.answer(yes ? Messages::Answer::Yes : Messages::Answer::No);
            child<QPushButton>(screen, "EraseParBtn")->click();
            QCOMPARE(env.messages.last().title, QString("Remove personal details"));
            QVERIFY(env.messages.last().text.contains("envelope 2"));
            QCOMPARE(env.messages.last().buttons, Messages::Buttons::YesNo);
            QCOMPARE(env.messages.last().byDefault, Messages::Default::Decline);
            const int rows = child<QTableView>(screen, "ParGrid")->model()->rowCount();
            QCOMPARE(rows, yes ? 2 : 3);
        }
        const ParishionerStore store(env.data);
        const ParishionerRow now = *store.envelopeOwner(Parish, Aine);
        QCOMPARE(books(env), before);
        if (!yes) {
            QCOMPARE(now, stored);
            QVERIFY(!store.erased(Parish, Aine));
            return;
        }
        QVERIFY(store.erased(Parish, Aine));
        QVERIFY(!now.active);
        for (const QString &field : {now.firstName, now.secondaryFirstName, now.secondaryLastName, now.addr1, now.addr2,
                                     now.addr3, now.rsiNum, now.notes})
            QVERIFY(field.isEmpty());
        QCOMPARE(now.region, 0);
        // Statements and summaries name nobody.
        const StatementRows statement = StatementStore(env.data).statements(Parish, Aine);
        QCOMPARE(StatementReport::addresseeName(statement.parishioner), QString("(details removed)"));
        const QString summary = QString::fromUtf8(CsvFile::text(ParishReports::donationsSummary(env.session).table()));
        QVERIFY(summary.contains("(details removed),,2,"));
        QVERIFY(!summary.contains("O'Connor"));
        const DrawnReport drawn(ParishReports::donationsSummary(env.session).draw);
        QVERIFY(drawn.find("(details removed)"));
    }

    void everythingHeldIsReported()
    {
        TestEnv env;
        CertificateRow certificate;
        certificate.parishId = Parish;
        certificate.envNo = Aine;
        certificate.type = "CHY3";
        certificate.donorName = "Áine O'Connor";
        certificate.pps = "1234567FA";
        certificate.firstYear = Fixture::Year;
        certificate.lastYear = Fixture::Year + 4;
        certificate.signedOn = QDate(Fixture::Year, 1, 4);
        certificate.receivedOn = QDate(Fixture::Year, 1, 9);
        CertificateStore(env.data).add(certificate);
        env.settings.addArchive(2019);
        const HeldData held = HeldReport::read(env.data, Parish, Aine);
        QCOMPARE(held.donations.size(), DonationStore(env.data).ofEnvelope(Parish, Aine).size());
        QVERIFY(held.donations.size() >= 3);
        const DrawnReport drawn([&](ReportCanvas &c) {
            HeldReport::draw(c, held, "St. Brigid's, Kilmore", ParishDetails{}, QDate(2027, 2, 1));
        });
        const QString all = drawn.strings().join('\n');
        for (const char *text : {"Personal Data Held", "Envelope 2", "Áine", "O'Connor", "3 Ballinacurra Road",
                                    "Ballinacurra Road", "Donations in this file", "01/03/2026", "Total for 2025",
                                    "Total for 2026", "Total of every year in this file", "CHY3, 2026 to 2030",
                                    "PPS number: 1234567FA", "Held elsewhere"})
            QVERIFY2(all.contains(text), qPrintable(text));
        QVERIFY(all.contains("archives of 2019"));
        Money total;
        for (const EnvelopeRow &d : held.donations)
            total += d.amount;
        QVERIFY(drawn.find(total.euro()));
    }

    void everythingHeldFromTheScreen()
    {
        TestEnv env;
        TTBEditParishionerFrm screen(env.session);
        RecordingChooser chooser(env.path("held.pdf"));
        screen.setOutputChooser(&chooser);
        screen.show();
        selectEnvelope(screen, Aine);
        child<QPushButton>(screen, "HeldBtn")->click();
        QCOMPARE(chooser.asked, QStringList{"Personal Data Held 2"});
        QVERIFY(QFile(env.path("held.pdf")).size() > 0);
        QVERIFY(env.messages.shown().isEmpty());
    }

    // A file of version 2 gets the step when opened, after the copy kept beside it; an archive
    // of version 2 opens as it is and knows of no erasure.
    void versionTwoIsUpgraded()
    {
        TestEnv env;
        env.data.close();
        Fixture::alter(env.dbPath, {"ALTER TABLE Parishioner DROP COLUMN Erased", "DROP TABLE StandingOrder", "DROP TABLE BankCredit",
                                     "PRAGMA user_version = 2"});
        env.data.open();
        QCOMPARE(env.data.schemaVersion(), Schema::Version);
        QVERIFY(QFile::exists(Schema::keptBeforeUpgrade(env.dbPath)));
        ParishionerStore store(env.data);
        QVERIFY(!store.erased(Parish, Aine));
        store.erase(Parish, Aine);
        QVERIFY(store.erased(Parish, Aine));

        const QString archive = env.path("Parish2019.mdb");
        Fixture::build(archive);
        Fixture::alter(archive, {"ALTER TABLE Parishioner DROP COLUMN Erased", "DROP TABLE StandingOrder", "DROP TABLE BankCredit",
                                     "PRAGMA user_version = 2"});
        env.data.openArchive(archive, 2019);
        QCOMPARE(env.data.schemaVersion(), 2);
        QVERIFY(!ParishionerStore(env.data).erased(Parish, Aine));
        QCOMPARE(HeldReport::read(env.data, Parish, Aine).parishioner.firstName, QString("Áine"));
    }
};

QTEST_MAIN(TestPersonalData)
#include "tst_personaldata.moc"
