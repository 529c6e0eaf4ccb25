// The scheme's arithmetic and rules, without a database.
#include "taxrelief/logic/TaxYear.h"

#include <QTest>

using namespace ReliefScheme;

namespace {

CertificateRow certificate(int id, const QString &type, int firstYear, int envNo = 1)
{
    CertificateRow c;
    c.id = id;
    c.parishId = 1;
    c.envNo = envNo;
    c.type = type;
    c.donorName = "Máire Ó Briain";
    c.firstYear = firstYear;
    c.lastYear = lastYear(type == "CHY4" ? CertType::Chy4 : CertType::Chy3, firstYear);
    return c;
}

DonorYearRow donor(int envNo, qint64 cents)
{
    DonorYearRow d;
    d.parishioner.envNo = envNo;
    d.total = Money::fromCents(cents);
    return d;
}

} // namespace

class TestReliefScheme : public QObject {
    Q_OBJECT

private slots:
    // Revenue's own examples, and the edges of the threshold and the cap.
    void refundAndGross_data()
    {
        QTest::addColumn<qlonglong>("total");
        QTest::addColumn<bool>("qualifies");
        QTest::addColumn<qlonglong>("claimed");
        QTest::addColumn<qlonglong>("gross");
        QTest::addColumn<qlonglong>("refund");
        QTest::newRow("€250") << 25000LL << true << 25000LL << 36232LL << 11232LL;
        QTest::newRow("€500") << 50000LL << true << 50000LL << 72464LL << 22464LL;
        // 1000 x 31/69 is 449.2753...: to the cent, 449.28.
        QTest::newRow("€1,000") << 100000LL << true << 100000LL << 144928LL << 44928LL;
        QTest::newRow("€249.99 does not qualify") << 24999LL << false << 24999LL << 36230LL << 11231LL;
        QTest::newRow("over €1,000,000 stops at the cap")
            << 120000000LL << true << 100000000LL << 144927536LL << 44927536LL;
    }

    void refundAndGross()
    {
        QFETCH(qlonglong, total);
        QFETCH(bool, qualifies);
        QFETCH(qlonglong, claimed);
        QFETCH(qlonglong, gross);
        QFETCH(qlonglong, refund);
        const Money given = Money::fromCents(total), onClaim = Money::fromCents(claimed);
        QCOMPARE(ReliefScheme::qualifies(given), qualifies);
        QCOMPARE(claimable(given).cents(), claimed);
        QCOMPARE(ReliefScheme::gross(onClaim).cents(), gross);
        QCOMPARE(ReliefScheme::refund(onClaim).cents(), refund);
        QCOMPARE(ReliefScheme::gross(onClaim) - onClaim, ReliefScheme::refund(onClaim));
    }

    void ppsCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::newRow("check letter T") << "1234567T" << true;
        QTest::newRow("second letter A counted") << "1234567FA" << true;
        QTest::newRow("second letter H counted") << "1234567WH" << true;
        QTest::newRow("older W not counted") << "1234567TW" << true;
        QTest::newRow("older X not counted") << "1234567TX" << true;
        QTest::newRow("small letters and a space") << "1234567 fa" << true;
        QTest::newRow("remainder 0 is W") << "0000000W" << true;
        QTest::newRow("wrong check letter") << "1234567A" << false;
        QTest::newRow("A counted, so T no longer fits") << "1234567TA" << false;
        QTest::newRow("second letter B") << "1234567TB" << false;
        QTest::newRow("six digits") << "123456T" << false;
        QTest::newRow("no letter") << "1234567" << false;
    }

    void ppsCheck()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QCOMPARE(validPps(normalPps(typed)), valid);
    }

    void certificateYears()
    {
        QCOMPARE(lastYear(CertType::Chy3, 2022), 2026);
        QCOMPARE(lastYear(CertType::Chy4, 2022), 2022);
        QCOMPARE(lastClaimYear(2022), 2026);
        CertificateRow chy3 = certificate(1, "CHY3", 2022);
        QVERIFY(!TaxYear::covers(chy3, 2021));
        QVERIFY(TaxYear::covers(chy3, 2022));
        QVERIFY(TaxYear::covers(chy3, 2026));
        QVERIFY(!TaxYear::covers(chy3, 2027));
        chy3.cancelledOn = QDate(2024, 5, 1);
        QVERIFY(TaxYear::covers(chy3, 2023));
        QVERIFY(!TaxYear::covers(chy3, 2024));
    }

    void certificateRefusals_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("firstYear");
        QTest::addColumn<QString>("pps");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("CHY4 after the CHY3") << "CHY4" << 2027 << "" << "";
        QTest::newRow("CHY4 inside the CHY3")
            << "CHY4" << 2024 << "" << "A CHY4 cannot be used for 2024: the donor's CHY3 covers 2022 to 2026.";
        QTest::newRow("a second CHY3 overlapping")
            << "CHY3" << 2026 << ""
            << "The envelope already has a CHY3 for 2022 to 2026: one certificate covers a tax year.";
        QTest::newRow("before the scheme")
            << "CHY3" << 2012 << ""
            << "The first tax year of a certificate cannot be before 2013, when the scheme began to pay the refund "
               "to the parish.";
        QTest::newRow("PPS failing its check")
            << "CHY4" << 2030 << "1234567A"
            << "This is not a PPS number: type its seven digits and its letters, as in 1234567T or 1234567FA, or "
               "leave the box empty.";
        QTest::newRow("PPS kept in capitals") << "CHY4" << 2030 << "1234567fa" << "";
    }

    void certificateRefusals()
    {
        QFETCH(QString, type);
        QFETCH(int, firstYear);
        QFETCH(QString, pps);
        QFETCH(QString, refusal);
        CertificateRow typed = certificate(0, type, firstYear);
        typed.pps = pps;
        const TaxYear::Checked checked = TaxYear::check(typed, {certificate(1, "CHY3", 2022)});
        QCOMPARE(checked.refusal, refusal);
        if (refusal.isEmpty())
            QCOMPARE(checked.row.pps, pps.toUpper());
    }

    // A cancelled CHY3 leaves its later years free for another certificate; correcting a
    // certificate is not refused by its own years.
    void cancelledAndCorrectedCertificates()
    {
        CertificateRow chy3 = certificate(1, "CHY3", 2022);
        QVERIFY(TaxYear::check(chy3, {chy3}).accepted());
        chy3.cancelledOn = QDate(2024, 2, 1);
        QVERIFY(TaxYear::check(certificate(0, "CHY4", 2024), {chy3}).accepted());
        QVERIFY(!TaxYear::check(certificate(0, "CHY4", 2023), {chy3}).accepted());
    }

    // The four groups and their totals, and the worksheet of what is left to claim.
    void yearListAndWorksheet()
    {
        CertificateRow associated = certificate(2, "CHY4", 2026, 2);
        associated.associated = true;
        CertificateRow rich = certificate(4, "CHY3", 2024, 4);
        const QList<CertificateRow> certificates = {certificate(1, "CHY3", 2022, 1), associated, rich,
                                                    certificate(5, "CHY4", 2025, 5)};
        const QList<DonorYearRow> donors = {donor(1, 25000), donor(2, 50000), donor(3, 100000),
                                            donor(4, 120000000), donor(5, 30000), donor(6, 24999)};
        const TaxYear::YearList list = TaxYear::yearList(2026, donors, certificates);
        QCOMPARE(list.certified.size(), 1);
        QCOMPARE(list.associated.size(), 1);
        QCOMPARE(list.overCap.size(), 1);
        QCOMPARE(list.notCertified.size(), 2);  // 3, and 5 whose CHY4 was for 2025
        QCOMPARE(TaxYear::YearList::total(list.notCertified), Money::fromCents(130000));

        TaxYear::Worksheet sheet = TaxYear::worksheet(list, {});
        QCOMPARE(sheet.lines.size(), 3);
        QCOMPARE(sheet.total, Money::fromCents(25000 + 50000 + 100000000));
        QCOMPARE(sheet.refund, Money::fromCents(11232 + 22464 + 44927536));
        QVERIFY(sheet.lines.at(1).associated);

        sheet = TaxYear::worksheet(list, {1, 4});
        QCOMPARE(sheet.lines.size(), 1);
        QCOMPARE(sheet.lines.first().envNo, 2);
    }

    void lastChanceYears()
    {
        QCOMPARE(TaxYear::lastChanceYears(2026, {2021, 2022, 2023, 2026}), QList<int>{2022});
        QCOMPARE(TaxYear::lastChanceYears(2016, {2012}), QList<int>{});
    }

    // The file reads back line by line to the worksheet, its amounts with a point and two decimals.
    void csvReadsBack()
    {
        TaxYear::Worksheet sheet;
        sheet.lines = {{.envNo = 1, .donorName = "Ó Briain, \"Máire\"", .pps = "1234567FA", .total = Money::fromCents(25000),
                        .gross = Money::fromCents(36232), .refund = Money::fromCents(11232), .associated = false},
                       {.envNo = 9, .donorName = "Áine O'Connor", .pps = "", .total = Money::fromCents(100005), .gross = Money::fromCents(144935), .refund = Money::fromCents(44930),
                        .associated = true}};
        const QByteArray bytes = CsvFile::text(TaxYear::table(sheet));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QString("Envelope No.,Donor,PPS Number,Year Total,Gross,Refund,Associated"));
        QCOMPARE(lines.at(1), QString("1,\"Ó Briain, \"\"Máire\"\"\",1234567FA,250.00,362.32,112.32,No"));
        QCOMPARE(lines.at(2), QString("9,Áine O'Connor,,1000.05,1449.35,449.30,Yes"));
        QCOMPARE(lines.at(3), QString());
    }
};

QTEST_APPLESS_MAIN(TestReliefScheme)
#include "tst_reliefscheme.moc"
