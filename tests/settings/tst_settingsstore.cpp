#include "settings/SettingsError.h"
#include "settings/SettingsStore.h"

#include <QTemporaryDir>
#include <QTest>

class TestSettingsStore : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    SettingsStore fresh(const QString &name) { return SettingsStore(dir.filePath(name)); }

    template <typename F>
    static QString failure(F &&f)
    {
        try {
            f();
        } catch (const SettingsError &e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

private slots:
    void keysExistOnlyOnceCreated()
    {
        SettingsStore s = fresh("keys");
        QVERIFY(!s.keyExists(SettingsStore::SettingsKey));
        QVERIFY(!s.dataSourceExists());
        s.createKey(SettingsStore::SettingsKey);
        QVERIFY(s.keyExists(SettingsStore::SettingsKey));
        QVERIFY(!s.dataSourceExists());
    }

    void typedValuesRoundTrip()
    {
        SettingsStore s = fresh("typed");
        s.setParishId(12);
        s.setHelpLevel(2);
        s.setBackup("23/12/2026 18:04:11", QString::fromUtf8("/home/máire/Tithebook Backup"));
        s.setEnvelopeOwner("Hide");
        s.addArchive(2024);
        s.addArchive(2025);
        s.createKey(SettingsStore::DataSourceKey);
        s.setDatabasePath("/data/Parish.mdb");

        SettingsStore again = fresh("typed");
        QCOMPARE(again.parishId(), 12);
        QCOMPARE(again.helpLevel(), 2);
        QCOMPARE(again.backupDate(), QString("23/12/2026 18:04:11"));
        QCOMPARE(again.backupFile(), QString::fromUtf8("/home/máire/Tithebook Backup"));
        QCOMPARE(again.envelopeOwner(), QString("Hide"));
        QVERIFY(!again.showsEnvelopeOwner());
        QCOMPARE(again.archives(), QList<int>({2024, 2025}));
        QCOMPARE(again.readInteger(SettingsStore::SettingsKey, "NrArchs"), 2);
        QCOMPARE(again.readInteger(SettingsStore::SettingsKey, "Arch2"), 2025);
        QCOMPARE(again.databasePath(), QString("/data/Parish.mdb"));
    }

    // The defaults are what the reports have always printed.
    void parishDetailsDefaultToTheReportsTexts()
    {
        SettingsStore s = fresh("details");
        ParishDetails details = s.parishDetails();
        QCOMPARE(details.statementFooter(), QString("Registered Charity: CHY0418 --- Tax Ref: 083215B"));
        QCOMPARE(details.fundReportFooter(), QString("Confidential, Diocese of Ardnavell"));

        s.setDiocese("Kilcarrig");
        s.setCharityNumber("CHY20577");
        s.setTaxReference("");  // empty counts as absent
        details = fresh("details").parishDetails();
        QCOMPARE(details.fundReportFooter(), QString("Confidential, Diocese of Kilcarrig"));
        QCOMPARE(details.statementFooter(), QString("Registered Charity: CHY20577 --- Tax Ref: 083215B"));
    }

    void parishDetailsAreCheckedAsTyped_data()
    {
        QTest::addColumn<int>("detail");  // 0 diocese, 1 charity number, 2 tax reference
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");  // empty: refused

        QTest::newRow("diocese") << 0 << "  Kilcarrig  and  Ross " << "Kilcarrig and Ross";
        QTest::newRow("diocese empty") << 0 << "   " << "";
        QTest::newRow("diocese of 40 characters") << 0 << QString(40, 'a') << QString(40, 'a');
        QTest::newRow("diocese too long") << 0 << QString(41, 'a') << "";
        QTest::newRow("charity number") << 1 << "CHY0418" << "CHY0418";
        QTest::newRow("charity number in small letters") << 1 << " chy123 " << "CHY123";
        QTest::newRow("charity number without CHY") << 1 << "0418" << "";
        QTest::newRow("charity number with a space") << 1 << "CHY 0418" << "";
        QTest::newRow("charity number with letters") << 1 << "CHY04A8" << "";
        QTest::newRow("CHY alone") << 1 << "CHY" << "";
        QTest::newRow("tax reference") << 2 << "083215b" << "083215B";
        QTest::newRow("tax reference with a space") << 2 << "083215 B" << "";
        QTest::newRow("tax reference empty") << 2 << "" << "";
        QTest::newRow("tax reference with a dash") << 2 << "0832-15B" << "";
    }

    void parishDetailsAreCheckedAsTyped()
    {
        QFETCH(int, detail);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        const ParishDetails::Typed result = detail == 0   ? ParishDetails::typedDiocese(typed)
                                            : detail == 1 ? ParishDetails::typedCharityNumber(typed)
                                                          : ParishDetails::typedTaxReference(typed);
        QCOMPARE(result.accepted(), !kept.isEmpty());
        if (result.accepted())
            QCOMPARE(result.value, kept);
    }

    void absentValuesReadAsTheInstallationDefaults()
    {
        SettingsStore s = fresh("absent");
        // Without the key at all.
        QCOMPARE(s.parishId(), 255);
        QCOMPARE(s.helpLevel(), 1);
        QCOMPARE(s.archives(), QList<int>());
        QCOMPARE(s.envelopeOwner(), QString("Show"));
        QVERIFY(s.showsEnvelopeOwner());
        QCOMPARE(s.backupDate(), QString());
        QCOMPARE(s.databasePath(), QString());
        QCOMPARE(failure([&] { s.setBackup("x", "y"); }), QString("Failed to set data for 'BackupDate'"));
        // The help level of a program that was never set up is kept, not refused.
        s.setHelpLevel(0);
        QCOMPARE(s.helpLevel(), 0);

        // With the key: the same defaults; a recorded archive whose entry is missing still fails.
        QCOMPARE(s.parishId(), 255);
        QCOMPARE(s.archives(), QList<int>());
        s.writeInteger(SettingsStore::SettingsKey, "NrArchs", 1);
        QCOMPARE(failure([&] { s.archives(); }), QString("Failed to get data for 'Arch1'"));
    }

    void installationDefaults()
    {
        SettingsStore s = fresh("install");
        s.writeInstallationDefaults(255);
        QCOMPARE(s.readInteger(SettingsStore::SettingsKey, "ParishID"), 255);
        QCOMPARE(s.readInteger(SettingsStore::SettingsKey, "HelpLevel"), 1);
        QCOMPARE(s.readInteger(SettingsStore::SettingsKey, "NrArchs"), 0);
    }

    void aValueOfTheOtherTypeIsNotRead()
    {
        SettingsStore s = fresh("types");
        s.createKey(SettingsStore::SettingsKey);
        s.writeText(SettingsStore::SettingsKey, "ParishID", "12");
        s.writeInteger(SettingsStore::SettingsKey, "EnvelopeOwner", 1);
        QCOMPARE(failure([&] { s.parishId(); }), QString("Failed to get data for 'ParishID'"));
        QCOMPARE(s.envelopeOwner(), QString("Show"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
