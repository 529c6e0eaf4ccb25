#include "ui/ScreenStyle.h"
#include "core/Session.h"
#include "ui/TBScreen.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QStringList>

namespace ui {

namespace {

struct Plan {
    QStringList screen;
    QStringList alt;
    QStringList panel;
    QStringList help;
    bool verboseHints;
};

const QStringList HelpPanels = {"HelpPanel", "HelpBtnPanel"};

const QHash<QString, Plan> &plans()
{
    static const QHash<QString, Plan> table = {
        {"TTBRegionEdit", {{"WorkPanel"}, {}, {"ButtonPanel"}, HelpPanels, true}},
        {"TTBEditParishionerFrm", {{"WorkPanel", "WorkPanel1"}, {"WorkPanel2"}, {"AddPanel", "ButtonPanel"}, HelpPanels, true}},
        {"TTBEditFundForm", {{"WorkPanel"}, {}, {"AddPanel", "ButtonPanel"}, HelpPanels, true}},
        {"TTBEditAccFm", {{"WorkPanel"}, {}, {"AddPanel", "ButtonPanel"}, HelpPanels, true}},
        {"TTBDonByPar1", {{"WorkPanel"}, {}, {"ButtonPanel"}, HelpPanels, true}},
        {"TTBInactiveParFrm", {{"WorkPanel"}, {}, {"ButtonPanel"}, HelpPanels, true}},
        {"TTBAddEnvs", {{"WorkPanel"}, {}, {"ButtonPanel"}, HelpPanels, true}},
        {"TTBFundTransaxFrm", {{"WorkPanel"}, {}, {"ButtonPanel"}, HelpPanels, true}},
        {"TTBAccTransaxFm", {{"WorkPanel"}, {}, {"ButtonPanel"}, HelpPanels, true}},
        {"TTBTrx2Dc", {{"WorkPanel"}, {}, {"ButtonPanel"}, HelpPanels, true}},
        {"TTBConfig", {{"WorkPanel"}, {}, {"ButtonPanel"}, HelpPanels, true}},
        {"TTBCertificates", {{"WorkPanel"}, {}, {"ButtonPanel"}, HelpPanels, true}},
        {"TTBTaxYearFrm", {{"WorkPanel"}, {}, {"ButtonPanel"}, HelpPanels, true}},
        {"TTBClaimWorksheet", {{"WorkPanel"}, {}, {"ButtonPanel"}, HelpPanels, true}},
        {"TTBClaimsLog", {{"WorkPanel"}, {}, {"ButtonPanel"}, HelpPanels, true}},
        {"TTBImportPreview", {{"WorkPanel"}, {}, {"ButtonPanel"}, HelpPanels, true}},
        {"TTBFirstStart", {{"WorkPanel"}, {}, {"ButtonPanel"}, {}, false}},
        {"TTBPrintRptsDlg", {{"WorkPanel"}, {}, {}, HelpPanels, false}},
    };
    return table;
}

void paintAll(QWidget *screen, const QStringList &names, const QColor &colour)
{
    for (const QString &name : names)
        if (auto *w = screen->findChild<QWidget *>(name))
            paint(w, colour);
}

} // namespace

void paint(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void prepareScreen(QWidget *screen, const Session &session)
{
    const auto it = plans().constFind(screen->metaObject()->className());
    if (it == plans().constEnd())
        return;
    paintAll(screen, it->screen, ScreenColour);
    paintAll(screen, it->alt, AltScreenColour);
    paintAll(screen, it->panel, PanelColour);
    paintAll(screen, it->help, HelpColour);
    if (!it->verboseHints)
        return;
    if (auto *s = qobject_cast<TBScreen *>(screen)) {
        const bool verbose = session.HelpLevel == Session::Verbose;
        s->setHintsShown(verbose);
        s->setVerboseLineShown(verbose);
    }
}

QFont screenFont(const QFont &desktop)
{
    if (!QFontInfo(desktop).fixedPitch())
        return desktop;
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
        if (!installed.contains(family) || QFontDatabase::isFixedPitch(family))
            continue;
        QFont font = desktop;
        font.setFamilies({family});
        font.setStyleHint(QFont::SansSerif);
        return font;
    }
    return desktop;
}

void useScreenFont()
{
    static bool chosen = false;
    if (chosen)
        return;
    chosen = true;
    QGuiApplication::setFont(screenFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont)));
}

void centreOnDesktop(QWidget *window)
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        window->move(s->availableGeometry().center() - window->rect().center());
}

} // namespace ui
