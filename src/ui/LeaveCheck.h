#pragma once
#include <QObject>

#include <functional>

class QWidget;

// Checks a box's text when the user leaves it (Tab, Shift+Tab, a click or an accelerator
// elsewhere); a refused text keeps the cursor in the box. The window losing the focus to a message
// box or another program is not leaving the box, nor is the program moving the cursor quietly.
class LeaveCheck : public QObject {
    Q_OBJECT
public:
    // check shows its own message and says whether the box may be left. Owned by the box.
    static void install(QWidget *box, std::function<bool()> check);
    // Leaves the box that has the focus for target, as a click on target would: false, with the
    // cursor back in the box, when the box refuses its text.
    static bool moveFocus(QWidget *from, QWidget *target);
    static void focusQuietly(QWidget *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LeaveCheck(QWidget *box, std::function<bool()> check);
    static bool passes(QWidget *box);

    std::function<bool()> m_check;
    static bool s_quiet;
};
