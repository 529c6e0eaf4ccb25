#include "ui/HelpBook.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QString windowTitle() { return QCoreApplication::translate("HelpBook", "Tithebook Help"); }

QPushButton *addButton(QHBoxLayout *row, const QString &caption, const QString &name)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

QDialog *buildWindow(QWidget *owner)
{
    auto *window = new QDialog(owner, Qt::Window);
    window->setObjectName("HelpBook");
    window->setWindowTitle(windowTitle());
    window->resize(640, 560);

    auto *browser = new QTextBrowser(window);
    browser->setObjectName("HelpBrowser");
    browser->setOpenExternalLinks(true);

    auto *row = new QHBoxLayout;
    QPushButton *contents = addButton(row, QCoreApplication::translate("HelpBook", "&Contents"), "ContentsBtn");
    QPushButton *back = addButton(row, QCoreApplication::translate("HelpBook", "&Back"), "BackBtn");
    QPushButton *forward = addButton(row, QCoreApplication::translate("HelpBook", "&Forward"), "ForwardBtn");
    row->addStretch();
    QPushButton *close = addButton(row, QCoreApplication::translate("HelpBook", "Close"), "CloseBtn");
    back->setEnabled(false);
    forward->setEnabled(false);

    auto *layout = new QVBoxLayout(window);
    layout->addLayout(row);
    layout->addWidget(browser, 1);

    QObject::connect(contents, &QPushButton::clicked, browser,
                     [browser] { browser->setSource(QUrl(HelpBook::pageUrl(HelpBook::ContentsTopic))); });
    QObject::connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    QObject::connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    QObject::connect(close, &QPushButton::clicked, window, &QDialog::reject);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    QObject::connect(browser, &QTextBrowser::sourceChanged, window, [window, browser] {
        const QString page = browser->documentTitle();
        window->setWindowTitle(page.isEmpty() ? windowTitle() : windowTitle() + " - " + page);
    });
    browser->setFocus();
    return window;
}

} // namespace

HelpBook::~HelpBook() { delete m_window; }

QString HelpBook::pageUrl(const QString &topic)
{
    const QString page = ":/help/" + topic + ".html";
    return QFile::exists(page) ? "qrc" + page : QStringLiteral("qrc:/help/%1.html").arg(ContentsTopic);
}

void HelpBook::showTopic(const QString &topic)
{
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    QDialog *window = windowFor(owner);
    window->findChild<QTextBrowser *>("HelpBrowser")->setSource(QUrl(pageUrl(topic)));
    window->show();
    window->raise();
    window->activateWindow();
}

QDialog *HelpBook::windowFor(QWidget *owner)
{
    // A window of its own owner is not blocked by a modal screen.
    if (m_window && m_window != owner && m_window->parentWidget() != owner)
        delete m_window;
    if (!m_window)
        m_window = buildWindow(owner);
    return m_window;
}
