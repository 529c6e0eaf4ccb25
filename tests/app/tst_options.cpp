#include "support/TestEnv.h"

#include "app/TBEdtOptFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The screen shown and active, with the cursor in the box; null when the window never became active.
QLineEdit *focusedBox(TTBEdtOptFrm &screen, const char *box)
{
    screen.show();
    QApplication::setActiveWindow(&screen);
    if (!QTest::qWaitForWindowActive(&screen))
        return nullptr;
    auto *edit = screen.findChild<QLineEdit *>(box);
    edit->setFocus(Qt::MouseFocusReason);
    return edit;
}

} // namespace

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

    void parishDetailsOpenWithTheirDefaults()
    {
        TestEnv env;
        TTBEdtOptFrm screen(env.session);
        QCOMPARE(screen.findChild<QLineEdit *>("DioceseEdit")->text(), QString("Ardnavell"));
        QCOMPARE(screen.findChild<QLineEdit *>("CharityNoEdit")->text(), QString("CHY0418"));
        QCOMPARE(screen.findChild<QLineEdit *>("TaxRefEdit")->text(), QString("083215B"));
        QCOMPARE(screen.findChild<QLabel *>("StatementFooterLbl")->text(),
                 QString("Registered Charity: CHY0418 --- Tax Ref: 083215B"));
        QCOMPARE(screen.findChild<QLabel *>("FundFooterLbl")->text(), QString("Confidential, Diocese of Ardnavell"));
    }

    void aDetailIsStoredWhenItsBoxIsLeft_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");   // empty: refused, the old value kept
        QTest::addColumn<QString>("refusal");

        QTest::newRow("diocese") << "DioceseEdit" << "Kilcarrig" << "Confidential, Diocese of Kilcarrig" << "";
        QTest::newRow("charity number in small letters")
            << "CharityNoEdit" << "chy20577" << "Registered Charity: CHY20577 --- Tax Ref: 083215B" << "";
        QTest::newRow("charity number without CHY")
            << "CharityNoEdit" << "20577" << ""
            << "'20577' is not a charity number: type CHY followed by its digits, as in CHY0418.";
        QTest::newRow("tax reference with a space")
            << "TaxRefEdit" << "0832 15B" << ""
            << "'0832 15B' is not a tax reference: type its digits and letters without spaces, as in 083215B.";
        QTest::newRow("no diocese") << "DioceseEdit" << "" << ""
                                    << "Type the name of the diocese, as it follows \"Diocese of\" on the fund reports.";
    }

    void aDetailIsStoredWhenItsBoxIsLeft()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);

        TestEnv env;
        TTBEdtOptFrm screen(env.session);
        QLineEdit *edit = focusedBox(screen, qPrintable(box));
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, typed);
        if (!refusal.isEmpty())
            env.messages.answer(Messages::Answer::Ok);
        QTest::keyClick(edit, Qt::Key_Tab);

        const ParishDetails details = env.settings.parishDetails();
        if (refusal.isEmpty()) {
            QVERIFY(env.messages.shown().isEmpty());
            QVERIFY(QStringList({details.statementFooter(), details.fundReportFooter()}).contains(stored));
            QVERIFY(QApplication::focusWidget() != edit);
        } else {
            QCOMPARE(env.messages.last().title, QString("Error!"));
            QCOMPARE(env.messages.last().text, refusal);
            QCOMPARE(QApplication::focusWidget(), edit);
            QCOMPARE(details, ParishDetails());
            // Nor does the screen close with it: Ok asks again and the screen stays.
            env.messages.answer(Messages::Answer::Ok);
            screen.findChild<QPushButton *>("OkBtn")->click();
            QCOMPARE(env.messages.shown().size(), 2);
            QVERIFY(screen.isVisible());
        }
    }

    // The approved body's details may be left empty; what is typed is checked as it is left.
    void approvedBodyDetails_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("body's name") << "BodyNameEdit" << "  Diocese of  Ardnavell " << "Diocese of Ardnavell" << "";
        QTest::newRow("CHY in small letters") << "BodyChyEdit" << "chy1234" << "CHY1234" << "";
        QTest::newRow("CHY left empty") << "BodyChyEdit" << "" << "" << "";
        QTest::newRow("RCN") << "BodyRcnEdit" << "20012345" << "20012345" << "";
        QTest::newRow("RCN with letters")
            << "BodyRcnEdit" << "RCN2001" << ""
            << "'RCN2001' is not a Charities Regulator number: type its digits, as in 20012345.";
    }

    void approvedBodyDetails()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        TestEnv env;
        TTBEdtOptFrm screen(env.session);
        QLineEdit *edit = focusedBox(screen, qPrintable(box));
        QVERIFY(edit);
        QTest::keyClicks(edit, typed);
        if (!refusal.isEmpty())
            env.messages.answer(Messages::Answer::Ok);
        QTest::keyClick(edit, Qt::Key_Tab);
        const ParishDetails details = env.settings.parishDetails();
        const QString kept = box == "BodyNameEdit" ? details.bodyName
                             : box == "BodyChyEdit" ? details.bodyCharityNumber : details.bodyRcn;
        QCOMPARE(kept, stored);
        if (refusal.isEmpty())
            QVERIFY(env.messages.shown().isEmpty());
        else
            QCOMPARE(env.messages.last().text, refusal);
    }

    void enterStoresTheDetailBeingTypedAndCloses()
    {
        TestEnv env;
        TTBEdtOptFrm screen(env.session);
        QLineEdit *edit = focusedBox(screen, "TaxRefEdit");
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, "9876543w");
        QCOMPARE(screen.findChild<QLabel *>("StatementFooterLbl")->text(),
                 QString("Registered Charity: CHY0418 --- Tax Ref: 9876543W"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!screen.isVisible());
        QCOMPARE(env.settings.parishDetails().taxReference, QString("9876543W"));
    }
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
