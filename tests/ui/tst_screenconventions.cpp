#include "TestEnv.h"
#include "Widgets.h"

#include "app/TBConfig.h"
#include "reference/TBEditAccFm.h"
#include "reference/TBEditParishionerFrm.h"
#include "reference/TBInactiveParFrm.h"
#include "reference/TBRegionEdit.h"
#include "reports/TBDonByPar1.h"
#include "transactions/TBAddEnvs.h"
#include "reference/TBEditFundForm.h"
#include "transactions/TBAccTransaxFm.h"
#include "transactions/TBFundTransaxFrm.h"
#include "transactions/TBTrx2Dc.h"
#include "ui/HelpPanel.h"
#include "ui/ScreenStyle.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>

namespace {

using Factory = std::function<std::unique_ptr<TBScreen>(Session &)>;

template <typename Screen>
Factory make()
{
    return [](Session &s) { return std::make_unique<Screen>(s); };
}

// Whether the screen's controls and its help panel fit in the screen's width with help. Where they
// do not, the screen takes the least width they need: the controls are never squeezed.
enum class Fit { Fits, NeedsMore };

struct ScreenCase {
    const char *name;
    Factory create;
    const char *helpBtn;
    const char *finBtn;
    int width;
    Fit fit;
    QString topic; // empty: "More help..." does nothing
    int shownFrom = Session::Basic;
    bool outerWidth = false;
};

const QList<ScreenCase> &screens()
{
    static const QList<ScreenCase> list = {
        {"TTBConfig", make<TTBConfig>(), "HelpBtn", "FinBtn", 620, Fit::NeedsMore, {}},
        {"TTBRegionEdit", make<TTBRegionEdit>(), "HelpBtn", "FinBtn", 448, Fit::Fits, "TBRegionEdit"},
        {"TTBEditParishionerFrm", make<TTBEditParishionerFrm>(), "HelpBtn", "FinBtn", 659, Fit::NeedsMore,
         "TBEditParishionerFrm"},
        {"TTBInactiveParFrm", make<TTBInactiveParFrm>(), "HelpBtn", "FinBtn", 600, Fit::Fits, "TBInactiveParFrm"},
        {"TTBEditFundForm", make<TTBEditFundForm>(), "HelpBtn", "FinBtn", 494, Fit::NeedsMore, "TBEditFundForm"},
        {"TTBEditAccFm", make<TTBEditAccFm>(), "HelpBtn", "FinBtn", 530, Fit::NeedsMore, "TBEditAccFm"},
        {"TTBAddEnvs", make<TTBAddEnvs>(), "HelpBtn", "FinBtn", 480, Fit::NeedsMore, "TBAddEnvs"},
        {"TTBFundTransaxFrm", make<TTBFundTransaxFrm>(), "HelpBtn", "FinBtn", 691, Fit::Fits, "TBFundTransaxFrm"},
        {"TTBAccTransaxFm", make<TTBAccTransaxFm>(), "HelpBtn", "FinBtn", 688, Fit::Fits, "TBAccTransaxFm"},
        {"TTBTrx2Dc", make<TTBTrx2Dc>(), "BitBtn2", "BitBtn3", 431, Fit::NeedsMore, "TBTrx2Dc"},
        {"TTBDonByPar1", make<TTBDonByPar1>(), "HelpBtn", "FinBtn", 518, Fit::NeedsMore, "TBDonByPar1",
         Session::Verbose, true},
    };
    return list;
}

bool tooltipAppears(QWidget *w)
{
    QToolTip::hideText();
    QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w, &e);
    const bool shown = QToolTip::isVisible();
    QToolTip::hideText();
    return shown;
}

} // namespace

// The help level, hints, colours and the help toggle, on every working screen opened as the
// main window opens it.
class TestScreenConventions : public QObject {
    Q_OBJECT
private slots:
    void helpLevels_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("level");
        for (int i = 0; i < screens().size(); ++i)
            for (int level : {0, 1, 2})
                QTest::addRow("%s at level %d", screens()[i].name, level) << i << level;
    }

    void helpLevels()
    {
        QFETCH(int, index);
        QFETCH(int, level);
        const ScreenCase &c = screens()[index];
        TestEnv env;
        env.session.HelpLevel = level;
        auto screen = c.create(env.session);
        ui::prepareScreen(screen.get(), env.session);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));

        QCOMPARE(screen->objectName(), QString(c.name));
        auto *panel = screen->findChild<HelpPanel *>("HelpPanel");
        QVERIFY(panel);
        QCOMPARE(panel->isVisible(), level >= c.shownFrom);
        QCOMPARE(screen->hintsShown(), level == 2);
        if (auto *line = screen->findChild<QWidget *>("VerboseHelpText"))
            QCOMPARE(line->isVisible(), level == 2);
        auto *fin = child<QAbstractButton>(*screen, c.finBtn);
        if (!fin->toolTip().isEmpty() && !fin->property("alwaysShowHint").toBool())
            QCOMPARE(tooltipAppears(fin), level == 2);

        const auto colour = [&](const char *name) {
            return screen->findChild<QWidget *>(name)->palette().color(QPalette::Window);
        };
        QCOMPARE(colour("WorkPanel"), ui::ScreenColour);
        QCOMPARE(colour("ButtonPanel"), ui::PanelColour);
        QCOMPARE(colour("HelpPanel"), ui::HelpColour);
        QCOMPARE(colour("HelpBtnPanel"), ui::HelpColour);
    }

    void helpButtonToggles_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < screens().size(); ++i)
            QTest::newRow(screens()[i].name) << i;
    }

    // The Help button toggles the panel and the finish button closes the screen with OK.
    void helpButtonToggles()
    {
        QFETCH(int, index);
        const ScreenCase &c = screens()[index];
        TestEnv env;
        env.session.HelpLevel = Session::Minimal;
        auto screen = c.create(env.session);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        auto *panel = screen->findChild<HelpPanel *>("HelpPanel");
        auto *help = child<QAbstractButton>(*screen, c.helpBtn);
        QVERIFY(!panel->isVisible());
        const int narrow = screen->width();

        QTest::mouseClick(help, Qt::LeftButton);
        QVERIFY(panel->isVisible());
        const int frame = screen->frameGeometry().width() - screen->width();
        const int width = c.width - (c.outerWidth ? frame : 0);
        if (c.fit == Fit::Fits) {
            QCOMPARE(screen->width(), width);
        } else {
            QVERIFY2(screen->width() > width, "the screen fits its width with help now: mark it so");
            QCOMPARE(screen->width(), screen->minimumSizeHint().width());
        }
        QVERIFY(screen->width() > narrow);

        QTest::mouseClick(panel->moreHelpButton(), Qt::LeftButton);
        QCOMPARE(env.help.topics, c.topic.isEmpty() ? QStringList() : QStringList{c.topic});

        QTest::mouseClick(help, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QTRY_COMPARE(screen->width(), narrow);

        QTest::mouseClick(child<QAbstractButton>(*screen, c.finBtn), Qt::LeftButton);
        QVERIFY(!screen->isVisible());
        QCOMPARE(screen->result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestScreenConventions)
#include "tst_screenconventions.moc"
