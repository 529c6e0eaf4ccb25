#include "TestEnv.h"
#include "Widgets.h"

#include "app/TBConfig.h"
#include "reference/TBEditAccFm.h"
#include "reference/TBEditParishionerFrm.h"
#include "reference/TBInactiveParFrm.h"
#include "reference/TBRegionEdit.h"
#include "reports/TBDonByPar1.h"
#include "reports/TBPrintRptsDlg.h"
#include "reports/TBTaxStats.h"
#include "transactions/TBAddEnvs.h"
#include "reference/TBEditFundForm.h"
#include "transactions/TBAccTransaxFm.h"
#include "transactions/TBFundTransaxFrm.h"
#include "transactions/TBTrx2Dc.h"
#include "data/DbError.h"
#include "data/TBDataMod.h"
#include "ui/HelpPanel.h"
#include "ui/TBScreen.h"
#include "ui/ScreenStyle.h"
#include "yearend/TBArch.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <memory>

namespace {

using Factory = std::function<std::unique_ptr<QDialog>(Session &)>;

template <typename Screen>
Factory make()
{
    return [](Session &s) { return std::make_unique<Screen>(s); };
}

// Whether the screen's controls and its help panel fit in the screen's width with help. Where they
// do not, the screen takes the least width they need: the controls are never squeezed.
enum class Fit { Fits, NeedsMore };

// Which panels the main window colours and whether it turns hints on at the Verbose level. Panels
// it leaves alone show the window's own colour.
enum class Style {
    Working,     // work, button and help panels; hints at Verbose
    PrintDialog, // work and help panels only; no hints
    Plain,       // nothing: no help panel either
};

struct ScreenCase {
    const char *name;
    Factory create;
    const char *helpBtn; // nullptr: no help panel
    const char *finBtn;
    int width;
    Fit fit;
    QString topic; // empty: "More help..." does nothing
    int shownFrom = Session::Basic;
    bool outerWidth = false;
    Style style = Style::Working;
};

const QList<ScreenCase> &screens()
{
    static const QList<ScreenCase> list = {
        {"TTBConfig", make<TTBConfig>(), "HelpBtn", "FinBtn", 620, Fit::NeedsMore, {}},
        {"TTBRegionEdit", make<TTBRegionEdit>(), "HelpBtn", "FinBtn", 448, Fit::Fits, "TBRegionEdit"},
        {"TTBEditParishionerFrm", make<TTBEditParishionerFrm>(), "HelpBtn", "FinBtn", 659, Fit::NeedsMore,
         "TBEditParishionerFrm"},
        {"TTBInactiveParFrm", make<TTBInactiveParFrm>(), "HelpBtn", "FinBtn", 600, Fit::NeedsMore, "TBInactiveParFrm"},
        {"TTBEditFundForm", make<TTBEditFundForm>(), "HelpBtn", "FinBtn", 494, Fit::NeedsMore, "TBEditFundForm"},
        {"TTBEditAccFm", make<TTBEditAccFm>(), "HelpBtn", "FinBtn", 530, Fit::Fits, "TBEditAccFm"},
        {"TTBAddEnvs", make<TTBAddEnvs>(), "HelpBtn", "FinBtn", 480, Fit::Fits, "TBAddEnvs"},
        {"TTBFundTransaxFrm", make<TTBFundTransaxFrm>(), "HelpBtn", "FinBtn", 691, Fit::Fits, "TBFundTransaxFrm"},
        {"TTBAccTransaxFm", make<TTBAccTransaxFm>(), "HelpBtn", "FinBtn", 688, Fit::Fits, "TBAccTransaxFm"},
        {"TTBTrx2Dc", make<TTBTrx2Dc>(), "BitBtn2", "BitBtn3", 431, Fit::NeedsMore, "TBTrx2Dc"},
        {"TTBDonByPar1", make<TTBDonByPar1>(), "HelpBtn", "FinBtn", 518, Fit::NeedsMore, "TBDonByPar1",
         Session::Verbose, true},
        {"TTBPrintRptsDlg", make<TTBPrintRptsDlg>(), "HelpBtn", "BitBtn3", 522, Fit::NeedsMore, "TBPrintRpts",
         Session::Verbose, false, Style::PrintDialog},
        {"TTBTaxStats", make<TTBTaxStats>(), nullptr, "FinBtn", 0, Fit::Fits, {}, 0, false, Style::Plain},
        {"TSelArchYr", make<TSelArchYr>(), nullptr, "Button3", 0, Fit::Fits, {}, 0, false, Style::Plain},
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

// A screen whose pending change its file refuses, as a change typed before the file became an
// archive would be.
class RefusedChangeScreen : public TBScreen {
public:
    explicit RefusedChangeScreen(Session &session) : TBScreen(session, {}) {}
    void settlePending() override
    {
        throw DbError("The archive of 2025 can be viewed but not changed.", DbError::Kind::ReadOnlyFile);
    }
};

} // namespace

// The help level, hints, colours and the help toggle, on every screen and window that the main
// window opens, as it opens them.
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
        QCOMPARE(panel != nullptr, c.helpBtn != nullptr);
        if (panel)
            QCOMPARE(panel->isVisible(), level >= c.shownFrom);
        const bool hints = level == 2 && c.style == Style::Working;
        if (auto *s = qobject_cast<TBScreen *>(screen.get()))
            QCOMPARE(s->hintsShown(), hints);
        if (auto *line = screen->findChild<QWidget *>("VerboseHelpText"))
            QCOMPARE(line->isVisible(), hints);
        auto *fin = child<QAbstractButton>(*screen, c.finBtn);
        if (!fin->toolTip().isEmpty() && !fin->property("alwaysShowHint").toBool())
            QCOMPARE(tooltipAppears(fin), hints);

        const QColor own = screen->palette().color(QPalette::Window);
        const auto colour = [&](const char *name) {
            auto *w = screen->findChild<QWidget *>(name);
            return w ? w->palette().color(QPalette::Window) : own;
        };
        QCOMPARE(colour("WorkPanel"), c.style == Style::Plain ? own : ui::ScreenColour);
        QCOMPARE(colour("ButtonPanel"), c.style == Style::Working ? ui::PanelColour : own);
        if (panel) {
            QCOMPARE(colour("HelpPanel"), ui::HelpColour);
            QCOMPARE(colour("HelpBtnPanel"), ui::HelpColour);
        }
    }

    void helpButtonToggles_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < screens().size(); ++i)
            if (screens()[i].helpBtn)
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

    void refusedChangeOnAnArchiveNeverKeepsTheScreenOpen_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::newRow("archive: dropped, closed") << true;
        QTest::newRow("current file: kept open to put right") << false;
    }

    void refusedChangeOnAnArchiveNeverKeepsTheScreenOpen()
    {
        QFETCH(bool, archive);
        TestEnv env;
        if (archive)
            env.data.openArchive(env.dbPath, 2025);
        RefusedChangeScreen screen(env.session);
        screen.show();
        env.messages.expectError();
        screen.accept();
        QCOMPARE(env.messages.last().text, QString("The archive of 2025 can be viewed but not changed."));
        QCOMPARE(screen.isVisible(), !archive);
        QCOMPARE(screen.result(), archive ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    // The widths above are measured in Liberation Sans (the tests pin it); the program draws its
    // screens in the font it chooses from the desktop's, which must never be a typewriter face.
    void screensGetAProportionalFont()
    {
        const QFont chosen = ui::screenFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        QVERIFY2(!QFontInfo(chosen).fixedPitch(), qPrintable(QFontInfo(chosen).family()));
    }

    void screenFontFromDesktop_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a proportional desktop font is kept") << "Liberation Serif" << "Liberation Serif";
        QTest::newRow("a fixed-pitch one gives way to a sans") << "Liberation Mono" << "Liberation Sans";
    }

    void screenFontFromDesktop()
    {
        QFETCH(QString, desktop);
        QFETCH(QString, chosen);
        QFont given(desktop, 11);
        QVERIFY2(QFontInfo(given).family() == desktop, "the report fonts (fonts-liberation2) are not installed");
        const QFont font = ui::screenFont(given);
        QCOMPARE(QFontInfo(font).family(), chosen);
        QVERIFY(!QFontInfo(font).fixedPitch());
        QCOMPARE(font.pointSize(), 11);
    }
};

QTEST_MAIN(TestScreenConventions)
#include "tst_screenconventions.moc"
