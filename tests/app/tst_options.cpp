#include "support/TestEnv.h"

#include "app/TBEdtOptFrm.h"

#include <QCheckBox>
#include <QTest>

class TestOptions : public QObject {
    Q_OBJECT

private slots:
    // Creating the screen ticks the box for anything but "Show", and the tick writes "Hide" back.
    void openingNormalisesTheStoredValue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("afterwards");
        QTest::newRow("absent counts as Show") << "" << false << "";
        QTest::newRow("Show") << "Show" << false << "Show";
        QTest::newRow("Hide") << "Hide" << true << "Hide";
        QTest::newRow("hide in lower case") << "hide" << true << "Hide";
        QTest::newRow("show in lower case is not Show") << "show" << true << "Hide";
        QTest::newRow("any other text") << "Anonymous" << true << "Hide";
    }

    void openingNormalisesTheStoredValue()
    {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        QFETCH(QString, afterwards);
        TestEnv env;
        if (!stored.isEmpty())
            env.settings.setEnvelopeOwner(stored);

        TTBEdtOptFrm screen(env.session);

        QCOMPARE(screen.findChild<QCheckBox *>("MakeEnvAnonChk")->isChecked(), ticked);
        QCOMPARE(env.settings.readText(SettingsStore::SettingsKey, "EnvelopeOwner"), afterwards);
    }

    void everyChangeIsWrittenAtOnce()
    {
        TestEnv env;
        TTBEdtOptFrm screen(env.session);
        auto *box = screen.findChild<QCheckBox *>("MakeEnvAnonChk");

        box->click();
        QCOMPARE(env.settings.readText(SettingsStore::SettingsKey, "EnvelopeOwner"), QString("Hide"));
        box->click();
        QCOMPARE(env.settings.readText(SettingsStore::SettingsKey, "EnvelopeOwner"), QString("Show"));
    }
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
