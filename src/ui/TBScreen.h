#pragma once
#include <QDialog>
#include <QString>

#include "ui/Guarded.h"
#include "core/Session.h"

class HelpPanel;
class QAbstractButton;

// What every working screen shares: the help panel shown by help level, the help button's
// toggle with the screen's own width, hints only when asked for, and the pending edit settled
// before the screen goes. A screen derives from this, builds its .ui, then calls initConventions()
// with its own Help and Finished buttons.
class TBScreen : public QDialog {
    Q_OBJECT
public:
    struct HelpSpec {
        int shownFromLevel = Session::Basic; // help panel shown at creation from this level up
        int widthWithHelp = 0;               // client width once "Help" shows the panel
        QString topic;                       // "More help..." topic; empty: the button does nothing
        bool outerWidth = false;             // the width is the window's outer width
    };

    TBScreen(Session &session, HelpSpec help, QWidget *parent = nullptr);
    ~TBScreen() override;

    bool hintsShown() const { return m_hintsShown; }
    void setHintsShown(bool shown);
    // Shows or hides VerboseHelpText, if the screen has one.
    void setVerboseLineShown(bool shown);
    HelpPanel *helpPanel() const { return m_helpPanel; }

public slots:
    void HelpBtnClick();

protected:
    // Applies the help level to the screen's HelpPanel and VerboseHelpText; helpBtn toggles the
    // panel and finBtn closes the screen with OK. A screen without either button passes nullptr.
    void initConventions(QAbstractButton *helpBtn, QAbstractButton *finBtn);
    // Stores or drops what is being typed; runs when another row is chosen and before closing.
    virtual void settlePending() {}

    // True when the file open as the screen opened takes no changes (an archive, a read-only
    // file). The screen then shows its boxes read-only, and a change the file refuses never keeps
    // it from closing.
    bool changesRefused() const { return m_changesRefused; }

    // Runs a handler body through the standard error box.
    template <typename F>
    bool guard(F &&body) { return ui::guarded(session.messages, std::forward<F>(body)); }

    void done(int result) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    Session &session;

private:
    HelpSpec m_help;
    bool m_changesRefused;
    HelpPanel *m_helpPanel = nullptr;
    bool m_hintsShown = false;
    bool m_centred = false;
};
