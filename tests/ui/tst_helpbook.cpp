#include "ui/HelpBook.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

QTextBrowser *browser(const HelpBook &book) { return book.window()->findChild<QTextBrowser *>("HelpBrowser"); }

void click(const HelpBook &book, const char *button)
{
    QTest::mouseClick(book.window()->findChild<QPushButton *>(button), Qt::LeftButton);
}

QUrl page(const QString &topic) { return QUrl("qrc:/help/" + topic + ".html"); }

} // namespace

class TestHelpBook : public QObject {
    Q_OBJECT

private slots:
    // Every topic the program asks for has a page of its own.
    void topicOpensItsPage_data()
    {
        QTest::addColumn<QString>("topic");
        for (const char *topic : {"tbkhelp0020", "qanda", "contact", "TBRegionEdit", "TBEditParishionerFrm",
                                  "TBEditFundForm", "TBEditAccFm", "TBInactiveParFrm", "TBAddEnvs",
                                  "TBFundTransaxFrm", "TBAccTransaxFm", "TBTrx2Dc", "TBPrintRpts", "TBDonByPar1",
                                  "TBConfig", "TBCertificates", "TBTaxYearFrm", "TBClaimWorksheet", "TBClaimsLog"})
            QTest::newRow(topic) << QString(topic);
    }

    void topicOpensItsPage()
    {
        QFETCH(QString, topic);
        HelpBook book;

        book.showTopic(topic);

        QVERIFY(book.window()->isVisible());
        QCOMPARE(browser(book)->source(), page(topic));
        const QString title = browser(book)->documentTitle();
        QVERIFY(!title.isEmpty());
        QCOMPARE(book.window()->windowTitle(), "Tithebook Help - " + title);
        QVERIFY(browser(book)->toPlainText().size() > 200);
    }

    void unknownTopicOpensTheContents()
    {
        HelpBook book;
        book.showTopic("NoSuchScreen");
        QCOMPARE(browser(book)->source(), page("tbkhelp0020"));
    }

    void everyLinkLeadsToAPage()
    {
        const QRegularExpression href("href=\"([^\"]+)\"");
        int pages = 0;
        for (QDirIterator it(":/help", {"*.html"}); it.hasNext(); ++pages) {
            const QString file = it.next();
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(f.readAll());
            for (auto m = href.globalMatch(html); m.hasNext();) {
                const QString target = m.next().captured(1);
                if (target.startsWith("http://") || target.startsWith("mailto:"))
                    continue;
                QVERIFY2(QFile::exists(":/help/" + target), qPrintable(file + " links to " + target));
            }
        }
        QVERIFY(pages > 0);
    }

    void contentsBackForwardAndEscape()
    {
        HelpBook book;
        book.showTopic("TBAddEnvs");
        browser(book)->setSource(page("TBConfig")); // what following a link does

        click(book, "BackBtn");
        QCOMPARE(browser(book)->source(), page("TBAddEnvs"));
        click(book, "ForwardBtn");
        QCOMPARE(browser(book)->source(), page("TBConfig"));
        click(book, "ContentsBtn");
        QCOMPARE(browser(book)->source(), page("tbkhelp0020"));

        QTest::keyClick(browser(book), Qt::Key_Escape);
        QVERIFY(!book.window()->isVisible());
        book.showTopic("qanda");
        QVERIFY(book.window()->isVisible());
        QCOMPARE(browser(book)->source(), page("qanda"));
    }

    // Asked for from a modal screen, the window belongs to that screen, and goes with it.
    void windowFromAModalScreen()
    {
        HelpBook book;
        auto *screen = new QDialog;
        QWidget *owner = nullptr;
        QTimer::singleShot(0, screen, [&] {
            book.showTopic("TBRegionEdit");
            owner = book.window()->parentWidget();
            screen->accept();
        });
        screen->exec();
        QCOMPARE(owner, screen);

        delete screen;
        QVERIFY(!book.window());
        book.showTopic("TBRegionEdit");
        QVERIFY(book.window()->isVisible());
    }
};

QTEST_MAIN(TestHelpBook)
#include "tst_helpbook.moc"
