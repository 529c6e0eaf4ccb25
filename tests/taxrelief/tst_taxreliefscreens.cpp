// The tax refund's screens on the fixture, driven by their controls: the register's refusals, the
// worksheet's file read back and the claim recorded, the refund received, the letters as PDF.
#include "support/PdfText.h"
#include "support/FileModes.h"
#include "support/RecordingChooser.h"
#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "data/CertificateStore.h"
#include "data/ClaimStore.h"
#include "taxrelief/TBCertificates.h"
#include "taxrelief/TBClaimWorksheet.h"
#include "taxrelief/TBClaimsLog.h"
#include "taxrelief/TBTaxYearFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

namespace {

constexpr int Year = Fixture::PreviousYear;  // the screens open on the year before the current one

// Gifts of the tax year, beside the fixture's: Seán comes to 312.50, Áine to 300.00 and Mary Kelly
// (RSI 1234567T) to 500.00.
void addGifts(TestEnv &env)
{
    env.data.close();
    QStringList statements;
    for (const auto &[envNo, amount] : {std::pair{Fixture::EnvSean, 300.0}, std::pair{Fixture::EnvAine, 260.0},
                                        std::pair{Fixture::EnvPaye, 500.0}})
        statements << QString("INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (%1, %2, %3, "
                              "'%4-06-01 00:00:00', %5)")
                          .arg(Fixture::Parish).arg(Fixture::FundOffertoryPrev).arg(envNo).arg(Year).arg(amount);
    Fixture::alter(env.dbPath, statements);
    env.data.open();
}

void certify(TestEnv &env, int envNo, const QString &type, int firstYear, const QString &name, bool associated = false)
{
    CertificateRow c;
    c.parishId = Fixture::Parish;
    c.envNo = envNo;
    c.type = type;
    c.donorName = name;
    c.pps = "1234567FA";
    c.firstYear = firstYear;
    c.lastYear = ReliefScheme::lastYear(type == "CHY4" ? ReliefScheme::CertType::Chy4 : ReliefScheme::CertType::Chy3,
                                        firstYear);
    c.associated = associated;
    CertificateStore(env.data).add(c);
}

} // namespace

class TestTaxReliefScreens : public QObject {
    Q_OBJECT

private slots:
    void registerAddsAndRefuses_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("firstYear");
        QTest::addColumn<QString>("pps");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a CHY4 after the CHY3") << "CHY4" << 2026 << "1234567T" << "";
        QTest::newRow("a CHY4 inside the CHY3")
            << "CHY4" << 2023 << "" << "A CHY4 cannot be used for 2023: the donor's CHY3 covers 2021 to 2025.";
        QTest::newRow("a PPS number failing its check")
            << "CHY4" << 2026 << "1234567A"
            << "This is not a PPS number: type its seven digits and its letters, as in 1234567T or 1234567FA, or "
               "leave the box empty.";
        QTest::newRow("before 2013")
            << "CHY3" << 2012 << ""
            << "The first tax year of a certificate cannot be before 2013, when the scheme began to pay the refund "
               "to the parish.";
    }

    // With a CHY3 for 2021 to 2025 typed in first, a second certificate is stored or refused.
    void registerAddsAndRefuses()
    {
        QFETCH(QString, type);
        QFETCH(int, firstYear);
        QFETCH(QString, pps);
        QFETCH(QString, refusal);
        TestEnv env;
        TTBCertificates screen(env.session);
        QAbstractItemModel *grid = child<QTableView>(screen, "CertificateGrid")->model();
        QCOMPARE(child<QTableView>(screen, "ParishionerGrid")->model()->index(0, 1).data().toString(), QString("Ó Briain"));
        QCOMPARE(child<QLineEdit>(screen, "DonorNameEdit")->text(), QString("Seán Ó Briain"));
        child<QLineEdit>(screen, "DonorNameEdit")->setText("Máire Ó Briain");
        child<QSpinBox>(screen, "FirstYearSpin")->setValue(2021);
        QCOMPARE(child<QLabel>(screen, "LastYearLbl")->text(), QString("to 2025"));
        child<QPushButton>(screen, "AddBtn")->click();
        QCOMPARE(grid->rowCount(), 1);

        child<QPushButton>(screen, "NewBtn")->click();
        child<QComboBox>(screen, "TypeCombo")->setCurrentText(type);
        child<QSpinBox>(screen, "FirstYearSpin")->setValue(firstYear);
        child<QLineEdit>(screen, "PpsEdit")->setText(pps);
        if (!refusal.isEmpty())
            env.messages.answer(Messages::Answer::Ok);
        child<QPushButton>(screen, "AddBtn")->click();
        const QList<CertificateRow> stored = CertificateStore(env.data).ofEnvelope(Fixture::Parish, Fixture::EnvSean);
        if (refusal.isEmpty()) {
            QCOMPARE(stored.size(), 2);
            QCOMPARE(stored.first().type, type);
            QCOMPARE(stored.first().pps, pps);
        } else {
            QCOMPARE(env.messages.last().title, QString("Action not permitted"));
            QCOMPARE(env.messages.last().text, refusal);
            QCOMPARE(stored.size(), 1);
        }
    }

    // Cancelling or deleting the certificate chosen asks first, naming it; a No changes nothing.
    void cancelAndDeleteAsk_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("asked");
        const QString cancel = QString("Cancel the CHY3 of Máire Ó Briain as from today? It then covers no tax year "
                                       "from %1 on.").arg(QDate::currentDate().year());
        const QString remove = "Delete the CHY3 of Máire Ó Briain for 2021, entered in error?";
        QTest::newRow("cancelled") << "CancelCertBtn" << true << cancel;
        QTest::newRow("cancel declined") << "CancelCertBtn" << false << cancel;
        QTest::newRow("deleted") << "DeleteBtn" << true << remove;
        QTest::newRow("delete declined") << "DeleteBtn" << false << remove;
    }

    void cancelAndDeleteAsk()
    {
        QFETCH(QString, button);
        QFETCH(bool, yes);
        QFETCH(QString, asked);
        TestEnv env;
        certify(env, Fixture::EnvSean, "CHY3", 2021, "Máire Ó Briain");
        TTBCertificates screen(env.session);
        env.messages.answer(yes ? Messages::Answer::Yes : Messages::Answer::No);
        child<QPushButton>(screen, qPrintable(button))->click();
        QCOMPARE(env.messages.last().text, asked);
        QCOMPARE(env.messages.last().byDefault, Messages::Default::Decline);
        const QList<CertificateRow> stored = CertificateStore(env.data).ofEnvelope(Fixture::Parish, Fixture::EnvSean);
        const bool deleted = yes && button == "DeleteBtn";
        QCOMPARE(stored.size(), deleted ? 0 : 1);
        if (!deleted)
            QCOMPARE(stored.first().cancelledOn, yes ? QDate::currentDate() : QDate());
        QCOMPARE(child<QTableView>(screen, "CertificateGrid")->model()->rowCount(), stored.size());
    }

    // Someone else cancels the certificate while the register shows it: their date stays, the
    // register shows it, and the message names the certificate by its envelope, never the donor.
    void certificateChangedElsewhereIsNeverOverwritten()
    {
        TestEnv env;
        certify(env, Fixture::EnvSean, "CHY3", 2021, "Máire Ó Briain");
        TTBCertificates screen(env.session);
        Fixture::alter(env.dbPath, {"UPDATE Certificate SET CancelledOn = '2026-04-01 00:00:00' WHERE EnvNo = 1"});
        env.messages.answer(Messages::Answer::Yes);
        env.messages.expectError();
        child<QPushButton>(screen, "CancelCertBtn")->click();
        QCOMPARE(env.messages.last().text,
                 QString("The CHY3 of envelope 1 from 2021 was changed or deleted by someone else after it was shown "
                         "here, so your change has not been stored. What is stored now is shown: make your change "
                         "again if it is still needed."));
        const QList<CertificateRow> stored = CertificateStore(env.data).ofEnvelope(Fixture::Parish, Fixture::EnvSean);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().cancelledOn, QDate(2026, 4, 1));
        QAbstractItemModel *grid = child<QTableView>(screen, "CertificateGrid")->model();
        QStringList shown;
        for (int c = 0; c < grid->columnCount(); ++c)
            shown << grid->index(0, c).data().toString();
        QVERIFY2(shown.contains("01/04/2026"), qPrintable(shown.join(" | ")));
    }

    // The file holds the worksheet's lines under their headings, with the database file's
    // permissions; recorded, the claim takes its donors off the worksheet and into the log.
    void worksheetFileAndClaim()
    {
        TestEnv env;
        addGifts(env);
        FileModes::makePrivate(env.dbPath);
        certify(env, Fixture::EnvSean, "CHY3", 2021, "Máire Ó Briain");
        certify(env, Fixture::EnvPaye, "CHY4", Year, "Mary Kelly", true);

        TTBClaimWorksheet screen(env.session);
        QAbstractItemModel *grid = child<QTableView>(screen, "WorksheetGrid")->model();
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(child<QLabel>(screen, "TotalsLbl")->text(),
                 QString("Claim for %1: 2 donors, year totals €812.50, gross €1177.54, refund €365.04").arg(Year));

        const QString file = env.path("Claim.csv");
        env.files.answer(file);
        child<QPushButton>(screen, "CsvBtn")->click();
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines, QStringList({"Envelope No.,Donor,PPS Number,Year Total,Gross,Refund,Associated",
                                     "1,Máire Ó Briain,1234567FA,312.50,452.90,140.40,No",
                                     "4,Mary Kelly,1234567FA,500.00,724.64,224.64,Yes"}));
        QCOMPARE(FileModes::access(csv.fileName()), FileModes::access(env.dbPath));

        child<QLineEdit>(screen, "ReferenceEdit")->setText("CDS-2025-1");
        env.messages.answer(Messages::Answer::Ok);
        child<QPushButton>(screen, "RecordBtn")->click();
        QCOMPARE(env.messages.last().title, QString("Confirm"));
        QCOMPARE(grid->rowCount(), 0);
        QVERIFY(!child<QPushButton>(screen, "RecordBtn")->isEnabled());

        TTBClaimsLog log(env.session);
        QAbstractItemModel *claims = child<QTableView>(log, "ClaimsGrid")->model();
        QCOMPARE(claims->rowCount(), 1);
        QCOMPARE(claims->index(0, 2).data().toString(), QString("CDS-2025-1"));
        QCOMPARE(claims->index(0, 4).data().toString(), QString("€365.04"));
        QCOMPARE(child<QTableView>(log, "LinesGrid")->model()->rowCount(), 2);
        child<QLineEdit>(log, "ReceivedEdit")->setText("365.00");
        child<QLineEdit>(log, "ReceivedDateEdit")->setText("03/05/2026");
        child<QPushButton>(log, "ReceivedBtn")->click();
        QCOMPARE(claims->index(0, 5).data().toString(), QString("€365.00"));
        QCOMPARE(claims->index(0, 6).data().toString(), QString("03/05/2026"));
        QCOMPARE(ClaimStore(env.data).claims(Fixture::Parish).first().refundReceived, Money::fromCents(36500));
    }

    // A year whose four years end this year is named while its worksheet still lists donors.
    void lastChanceWarning()
    {
        TestEnv env;
        const int lastChance = QDate::currentDate().year() - ReliefScheme::ClaimYears;
        env.data.close();
        Fixture::alter(env.dbPath, {QString("INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES "
                                            "(%1, %2, %3, '%4-03-01 00:00:00', 400)")
                                        .arg(Fixture::Parish).arg(Fixture::FundOffertoryPrev).arg(Fixture::EnvAine)
                                        .arg(lastChance)});
        env.data.open();
        {
            TTBClaimWorksheet screen(env.session);
            QVERIFY(child<QLabel>(screen, "WarningLbl")->isHidden());
        }
        certify(env, Fixture::EnvAine, "CHY4", lastChance, "Áine O'Connor");
        TTBClaimWorksheet screen(env.session);
        QCOMPARE(child<QLabel>(screen, "WarningLbl")->text(),
                 QString("Claims for %1 must go in by 31/12/%2.").arg(lastChance).arg(lastChance + ReliefScheme::ClaimYears));
        QVERIFY(!child<QLabel>(screen, "WarningLbl")->isHidden());
    }

    // The year's list and the letters as a reader of the PDF sees them.
    void listAndLettersAsPdf()
    {
        TestEnv env;
        addGifts(env);
        certify(env, Fixture::EnvSean, "CHY3", 2021, "Máire Ó Briain");
        TTBTaxYearFrm screen(env.session);
        QCOMPARE(child<QTableView>(screen, "ListGrid")->model()->rowCount(), 3);
        QCOMPARE(child<QLabel>(screen, "TotalsLbl")->text(),
                 QString("Certified: 1, €312.50\nNot certified: 2, €800.00\nAssociated: 0, €0.00\nOver €1,000,000: 0, €0.00"));

        RecordingChooser chooser(env.path("list.pdf"));
        screen.setChooser(&chooser);
        child<QPushButton>(screen, "PrintListBtn")->click();
        QString text = pdfText(env.path("list.pdf"));
        for (const QString &expected : {QString("Tax Refund: Donors of %1").arg(Year), QString("Certified (1)"),
                                        QString("Not certified (2)"), QString("CHY3 Máire Ó Briain 2021"),
                                        QString("3 donors of €250.00 or more, together €1112.50")})
            QVERIFY2(text.contains(expected), qPrintable(expected + "\n" + text));

        chooser.choice.fileName = env.path("letters.pdf");
        child<QPushButton>(screen, "LettersBtn")->click();
        text = pdfText(env.path("letters.pdf"));
        for (const QString &expected :
             {QString("Statement of Donations Made"), QString("Áine O'Connor"), QString("Mary Kelly"),
              QString("Enduring Certificate (CHY3)"), QString("tax years %1 to %2").arg(Year).arg(Year + 4),
              QString("The Parish of St. Brigid's, Kilmore"), QString("1234567T"), QString("came to €500.00")})
            QVERIFY2(text.contains(expected), qPrintable(expected + "\n" + text));
        // Seán is certified: no letter asks him.
        QVERIFY(!text.contains("Seán"));
        // Áine's register holds no PPS number: her form leaves it blank.
        QVERIFY(text.contains(QRegularExpression("PPS number\\s+_{10,}")));

        chooser.choice.fileName = env.path("renewals.pdf");
        child<QPushButton>(screen, "RenewalBtn")->click();
        text = pdfText(env.path("renewals.pdf"));
        for (const QString &expected : {QString("Dear Máire Ó Briain,"), QString("tax years 2021 to 2025"),
                                        QString("tax years 2026 to 2030"), QString("1234567FA")})
            QVERIFY2(text.contains(expected), qPrintable(expected + "\n" + text));
    }
};

QTEST_MAIN(TestTaxReliefScreens)
#include "tst_taxreliefscreens.moc"
