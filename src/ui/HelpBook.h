#pragma once
#include "core/Help.h"

#include <QPointer>

class QDialog;
class QWidget;

// The program's help: HTML pages bundled under :/help/, one per topic ("<topic>.html"), shown
// in a window of our own with links between pages, a contents page, Back and Forward; Escape
// closes it. The window belongs to the window that asked for it, so it can be used beside a
// modal screen, and goes when that screen goes.
class HelpBook : public Help {
public:
    static constexpr const char *ContentsTopic = "tbkhelp0020";

    HelpBook() = default;
    ~HelpBook() override;

    void showTopic(const QString &topic) override;
    // The page a topic opens: its own page, or the contents when it has none.
    static QString pageUrl(const QString &topic);
    // The window, once a topic has been shown (null after its owner went).
    QDialog *window() const { return m_window; }

private:
    QDialog *windowFor(QWidget *owner);

    QPointer<QDialog> m_window;
};
