#include "ui/HelpPanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

HelpPanel::HelpPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName("HelpPanel");
    setFrameShape(QFrame::StyledPanel);
    setMinimumWidth(210);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    m_caption = new QLabel(tr("Help:"), this);
    m_caption->setObjectName("HelpCaption");
    QFont captionFont(QStringLiteral("Arial"), 12);
    captionFont.setItalic(true);
    m_caption->setFont(captionFont);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName("HelpMemo");
    m_memo->setReadOnly(true);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setFocusPolicy(Qt::ClickFocus);

    m_buttonPanel = new QFrame(this);
    m_buttonPanel->setObjectName("HelpBtnPanel");
    m_moreHelp = new QPushButton(tr("More help..."), m_buttonPanel);
    m_moreHelp->setObjectName("MoreHelpBtn");
    auto *buttons = new QHBoxLayout(m_buttonPanel);
    buttons->setContentsMargins(4, 4, 4, 4);
    buttons->addStretch();
    buttons->addWidget(m_moreHelp);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 0);
    layout->addWidget(m_caption);
    layout->addWidget(m_memo, 1);
    layout->addWidget(m_buttonPanel);

    connect(m_moreHelp, &QPushButton::clicked, this, &HelpPanel::moreHelpRequested);
}

void HelpPanel::setHelpParagraphs(const char *context, const QList<QStringList> &paragraphs)
{
    QStringList blocks;
    for (const QStringList &p : paragraphs) {
        QStringList lines;
        for (const QString &line : p)
            lines << QCoreApplication::translate(context, line.toUtf8().constData());
        blocks << lines.join('\n');
    }
    setHelpText(blocks.join("\n\n"));
}

void HelpPanel::setHelpText(const QString &text) { m_memo->setPlainText(text); }

QString HelpPanel::helpText() const { return m_memo->toPlainText(); }
