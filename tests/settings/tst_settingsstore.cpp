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
