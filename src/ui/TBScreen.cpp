#include "ui/TBScreen.h"
#include "core/Help.h"
#include "data/TBDataMod.h"
#include "ui/HelpPanel.h"
#include "ui/ScreenStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QTimer>

namespace {

// Hints appear only when the screen shows them, or on a control that always shows its own. A hint
// is asked of the control under the mouse, so the gate watches the application for the screen's.
class HintGate : public QObject {
public:
    explicit HintGate(TBScreen *screen) : QObject(screen), m_screen(screen) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || m_screen->hintsShown())
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        return w && w->window() == m_screen && !w->property("alwaysShowHint").toBool();
    }

private:
    TBScreen *m_screen;
};

} // namespace

TBScreen::TBScreen(Session &session, HelpSpec help, QWidget *parent)
    : QDialog(parent), session(session), m_help(std::move(help)), m_changesRefused(session.data.isReadOnly())
{
    ui::useScreenFont();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    new HintGate(this);
}

TBScreen::~TBScreen() = default;

void TBScreen::initConventions(QAbstractButton *helpBtn, QAbstractButton *finBtn)
{
    setObjectName(metaObject()->className());

    m_helpPanel = findChild<HelpPanel *>("HelpPanel");
    if (m_helpPanel) {
        m_helpPanel->setVisible(session.HelpLevel >= m_help.shownFromLevel);
        connect(m_helpPanel, &HelpPanel::moreHelpRequested, this, [this] {
            if (!m_help.topic.isEmpty())
                session.help.showTopic(m_help.topic);
        });
    }
    if (helpBtn)
        connect(helpBtn, &QAbstractButton::clicked, this, &TBScreen::HelpBtnClick);
    if (finBtn)
        connect(finBtn, &QAbstractButton::clicked, this, &QDialog::accept);
    setVerboseLineShown(false);
}

void TBScreen::setHintsShown(bool shown) { m_hintsShown = shown; }

void TBScreen::setVerboseLineShown(bool shown)
{
    if (auto *line = findChild<QWidget *>("VerboseHelpText"))
        line->setVisible(shown);
}

void TBScreen::HelpBtnClick()
{
    if (!m_helpPanel)
        return;
    if (m_helpPanel->isVisible()) {
        m_helpPanel->hide();
        if (layout())
            layout()->activate();
        adjustSize();
        return;
    }
    m_helpPanel->show();
    if (layout())
        layout()->activate();
    const int frame = m_help.outerWidth ? frameGeometry().width() - width() : 0;
    resize(std::max(m_help.widthWithHelp - frame, minimumSizeHint().width()),
           std::max(height(), minimumSizeHint().height()));
}

// A change that cannot be stored keeps the screen open, so it can be put right (a file that became
// read-only while the screen was open may take it again); on a screen opened on a file that takes
// no changes it never can be, so it is dropped, once the refusal has been shown.
void TBScreen::done(int result)
{
    if (!guard([this] { settlePending(); }) && !changesRefused())
        return;
    QDialog::done(result);
}

void TBScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_centred && !parentWidget()) {
        m_centred = true;
        ui::centreOnDesktop(this);
    }
}

// A wrapped line (the verbose line, a long caption) needs more height at the window's width than
// the layout's minimum counts, and a window sized to a small screen would squeeze the controls
// above it; the window's minimum height is what its content needs at its width.
void TBScreen::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (layout() && layout()->hasHeightForWidth())
        setMinimumHeight(layout()->totalMinimumHeightForWidth(width()));
}
