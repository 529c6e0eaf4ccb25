#include "EditorDriver.h"
#include "support/TestEnv.h"

#include "reference/TBEditParishionerFrm.h"
#include "reference/TBInactiveParFrm.h"
#include "reference/TBRegionEdit.h"
#include "ui/HelpPanel.h"
#include "ui/ScreenStyle.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// The help conventions as each of the register's screens sets them: panel by help level, width
// with help, topic, help text and the verbose line.
class TestRegisterScreens : public QObject {
    Q_OBJECT

    static std::unique_ptr<TBScreen> make(const QString &screen, Session &session)
    {
        if (screen == "TTBRegionEdit")
            return std::make_unique<TTBRegionEdit>(session);
        if (screen == "TTBEditParishionerFrm")
            return std::make_unique<TTBEditParishionerFrm>(session);
        return std::make_unique<TTBInactiveParFrm>(session);
    }

    static void screens()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("lastParagraph");
        QTest::addColumn<QString>("verbose");
        const QString longVerbose = "Hold the mouse pointer over any item on this screen, such as a button or entry box, "
                                    "to find out what it is used for.";
        QTest::newRow("regions") << "TTBRegionEdit" << 448 << "TBRegionEdit" << "Click 'Finished' button when complete."
            << "Hold the mouse pointer over any item on this screen to find out what it is used for.";
        QTest::newRow("parishioners") << "TTBEditParishionerFrm" << 659 << "TBEditParishionerFrm"
            << "When complete, click the 'Finished' button. Changes are saved automatically." << longVerbose;
        QTest::newRow("inactive") << "TTBInactiveParFrm" << 600 << "TBInactiveParFrm"
            << "Their details, including donations will then be available again in the active parishioners list."
            << longVerbose;
    }

private slots:
    void helpByLevel_data()
    {
        screens();
    }

    void helpByLevel()
    {
        QFETCH(QString, screen);
        QFETCH(int, width);
        QFETCH(QString, topic);
        QFETCH(QString, lastParagraph);
        QFETCH(QString, verbose);
        for (int level : {Session::Minimal, Session::Basic, Session::Verbose}) {
            TestEnv env;
            env.session.HelpLevel = level;
            auto s = make(screen, env.session);
            ui::prepareScreen(s.get(), env.session);
            s->show();
            QCOMPARE(s->objectName(), screen);
            QCOMPARE(s->helpPanel()->isVisible(), level != Session::Minimal);
            QCOMPARE(s->helpPanel()->helpText().split("\n\n").last(), lastParagraph);
            auto *line = s->findChild<QLabel *>("VerboseHelpText");
            QCOMPARE(line->text(), verbose);
            QCOMPARE(line->isVisible(), level == Session::Verbose);
            QCOMPARE(s->hintsShown(), level == Session::Verbose);
            QCOMPARE(EditorDriver::squeezed(s.get()), QStringList());
            if (level != Session::Minimal)
                continue;
            QTest::mouseClick(s->findChild<QPushButton *>("HelpBtn"), Qt::LeftButton);
            QVERIFY(s->helpPanel()->isVisible());
            QVERIFY(s->width() >= width);
            QTest::mouseClick(s->helpPanel()->moreHelpButton(), Qt::LeftButton);
            QCOMPARE(env.help.topics, QStringList{topic});
        }
    }
};

QTEST_MAIN(TestRegisterScreens)
#include "tst_registerscreens.moc"
