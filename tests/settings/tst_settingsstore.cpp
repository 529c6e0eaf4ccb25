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
        s.createKey(SettingsStore::SettingsKey);
        s.writeSetting("ParishID", 255);
        s.writeSettingText("BackupFile", QString::fromUtf8("/home/máire/Tithebook Backup"));
        s.createKey(SettingsStore::DataSourceKey);
        s.setDatabasePath("/data/Parish.mdb");

        SettingsStore again = fresh("typed");
        QCOMPARE(again.readSetting("ParishID"), 255);
        QCOMPARE(again.readSettingText("BackupFile"), QString::fromUtf8("/home/máire/Tithebook Backup"));
        QCOMPARE(again.databasePath(), QString("/data/Parish.mdb"));
    }

    void absentValues()
    {
        SettingsStore s = fresh("absent");
        // Without the key at all: texts read empty, integers fail, writes fail.
        QCOMPARE(s.readSettingText("EnvelopeOwner"), QString());
        QCOMPARE(s.databasePath(), QString());
        QCOMPARE(failure([&] { s.readSetting("NrArchs"); }), QString("Failed to get data for 'NrArchs'"));
        QCOMPARE(failure([&] { s.writeSetting("HelpLevel", 1); }), QString("Failed to set data for 'HelpLevel'"));
        QCOMPARE(failure([&] { s.writeSettingText("BackupDate", "x"); }), QString("Failed to set data for 'BackupDate'"));

        // With the key: an absent integer still fails; absent text is empty.
        s.createKey(SettingsStore::SettingsKey);
        QCOMPARE(failure([&] { s.readSetting("Arch1"); }), QString("Failed to get data for 'Arch1'"));
        QCOMPARE(s.readSettingText("BackupDate"), QString());
    }

    void aValueOfTheOtherTypeIsNotRead()
    {
        SettingsStore s = fresh("types");
        s.createKey(SettingsStore::SettingsKey);
        s.writeSettingText("ParishID", "12");
        s.writeSetting("EnvelopeOwner", 1);
        QCOMPARE(failure([&] { s.readSetting("ParishID"); }), QString("Failed to get data for 'ParishID'"));
        QCOMPARE(s.readSettingText("EnvelopeOwner"), QString());
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
