#include "EditorDriver.h"
#include "support/TestEnv.h"

#include "data/TBDataMod.h"

#include "reference/TBEditAccFm.h"
#include "reference/TBEditFundForm.h"
#include "reference/TBEditParishionerFrm.h"
#include "reference/TBInactiveParFrm.h"
#include "reference/TBRegionEdit.h"
#include "ui/HelpPanel.h"
#include "ui/ScreenStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// The help conventions as each of the register's screens sets them: panel by help level, width
// with help, topic, help text and the verbose line; and how they show a file that takes no changes.
class TestRegisterScreens : public QObject {
    Q_OBJECT

    static std::unique_ptr<TBScreen> make(const QString &screen, Session &session)
    {
        if (screen == "TTBRegionEdit")
            return std::make_unique<TTBRegionEdit>(session);
        if (screen == "TTBEditParishionerFrm")
            return std::make_unique<TTBEditParishionerFrm>(session);
        if (screen == "TTBEditFundForm")
            return std::make_unique<TTBEditFundForm>(session);
        if (screen == "TTBEditAccFm")
            return std::make_unique<TTBEditAccFm>(session);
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

    void archiveIsViewedOnly_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("list");        // chosen from before anything is tried
        QTest::addColumn<QStringList>("locked");  // read-only boxes, disabled controls
        QTest::addColumn<QString>("typedInto");   // a box that takes no typing
        QTest::newRow("regions") << "TTBRegionEdit" << "" << QStringList{"DBGrid1", "BitBtn2", "BitBtn3"} << "DBGrid1";
        QTest::newRow("parishioners")
            << "TTBEditParishionerFrm" << ""
            << QStringList{"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5", "DBEdit6", "DBEdit7", "DBMemo1",
                           "DBLookupComboBox1", "PAYECheckBox", "RSIEdit", "AddPar1Btn", "RemvParBtn"}
            << "DBEdit1";
        QTest::newRow("funds") << "TTBEditFundForm" << "FundsCombo"
                               << QStringList{"DBEdit1", "AccountCombo", "DBEdit2", "ShowStyleRGrp", "AddFundBtn",
                                              "FdNameEditBtn", "DeleteBtn"}
                               << "DBEdit1";
        QTest::newRow("accounts") << "TTBEditAccFm" << "AccountsCombo"
                                  << QStringList{"DBMemo1", "DBCheckBox1", "AddBtn", "EditAccNameBtn", "DeleteBtn"}
                                  << "DBMemo1";
        QTest::newRow("inactive") << "TTBInactiveParFrm" << "" << QStringList{"BitBtn3"} << "";
    }

    // On an archive the register is looked through, never changed: every box that would take a
    // change takes none, choosing one record after another stores nothing, and the screen closes
    // at once, with nothing said.
    void archiveIsViewedOnly()
    {
        QFETCH(QString, screen);
        QFETCH(QString, list);
        QFETCH(QStringList, locked);
        QFETCH(QString, typedInto);
        TestEnv env;
        env.data.openArchive(env.dbPath, 2025);
        auto s = make(screen, env.session);
        s->show();
        QApplication::setActiveWindow(s.get());
        QVERIFY(QTest::qWaitForWindowActive(s.get()));
        if (!list.isEmpty()) {
            auto *records = s->findChild<QComboBox *>(list);
            EditorDriver::chooseAt(records, 0);
            EditorDriver::chooseAt(records, 1);
            QCOMPARE(records->currentIndex(), 1);
        }
        for (const QString &name : locked) {
            QWidget *w = s->findChild<QWidget *>(name);
            QVERIFY2(w, qPrintable(name));
            if (auto *line = qobject_cast<QLineEdit *>(w))
                QVERIFY2(line->isReadOnly(), qPrintable(name));
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
                QVERIFY2(memo->isReadOnly(), qPrintable(name));
            else if (auto *grid = qobject_cast<QAbstractItemView *>(w))
                QVERIFY2(grid->editTriggers() == QAbstractItemView::NoEditTriggers, qPrintable(name));
            else
                QVERIFY2(!w->isEnabled(), qPrintable(name));
        }
        if (!typedInto.isEmpty()) {
            QWidget *box = s->findChild<QWidget *>(typedInto);
            QWidget *keys = qobject_cast<QAbstractItemView *>(box) ? static_cast<QAbstractItemView *>(box)->viewport() : box;
            box->setFocus();
            QTest::keyClicks(box, "Xy");
            QTest::keyClick(keys, Qt::Key_Return);
            QVERIFY(!box->findChild<QLineEdit *>());  // no cell editor opened either
            if (auto *line = qobject_cast<QLineEdit *>(box))
                QVERIFY(!line->text().contains("Xy"));
            if (auto *memo = qobject_cast<QPlainTextEdit *>(box))
                QVERIFY(!memo->toPlainText().contains("Xy"));
        }
        QTest::mouseClick(s->findChild<QPushButton *>("FinBtn"), Qt::LeftButton);
        QVERIFY(!s->isVisible());
        QVERIFY(env.messages.shown().isEmpty());
    }
};

QTEST_MAIN(TestRegisterScreens)
#include "tst_registerscreens.moc"
