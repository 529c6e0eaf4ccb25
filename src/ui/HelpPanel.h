#pragma once
#include <QFrame>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The help panel every working screen docks at its right edge: the caption "Help:", a read-only
// memo with the screen's help text, and "More help..." on its own button panel.
// In a .ui file it is a QFrame promoted to HelpPanel (header "ui/HelpPanel.h") named HelpPanel.
class HelpPanel : public QFrame {
    Q_OBJECT
public:
    explicit HelpPanel(QWidget *parent = nullptr);

    // Paragraphs of lines, each line looked up in the user's language under `context` (marked where it is
    // written); an empty line separates paragraphs.
    void setHelpParagraphs(const char *context, const QList<QStringList> &paragraphs);
    void setHelpText(const QString &text);
    QString helpText() const;
    QPushButton *moreHelpButton() const { return m_moreHelp; }

signals:
    void moreHelpRequested();

private:
    QLabel *m_caption;
    QPlainTextEdit *m_memo;
    QFrame *m_buttonPanel;
    QPushButton *m_moreHelp;
};
