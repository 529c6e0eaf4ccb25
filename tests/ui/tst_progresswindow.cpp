#include "ui/ProgressWindow.h"
#include "ui/WidgetMessages.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

using Answer = Messages::Answer;

class TestProgressWindow : public QObject {
    Q_OBJECT

private slots:
    // The window is made ready before the question that starts the work. Shown by itself while
    // the question waits, it would block the question, and having no button, the whole program.
    void aQuestionBeforeTheWorkIsNeverBlocked()
    {
        QMainWindow main;
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        ProgressWindow progress("Archive", QString(), &main);
        bool blocked = false;
        bool progressShown = false;
        // Longer than the toolkit's own delay before it shows such a window unasked.
        QTimer::singleShot(4500, [&] {
            progressShown = progress.isVisible();
            QMessageBox *box = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *b = qobject_cast<QMessageBox *>(w); b && b->isVisible())
                    box = b;
            QVERIFY(box);
            const QPointer<QMessageBox> open(box);
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            QTimer::singleShot(0, [open, &blocked] {
                if (!open || !open->isVisible())
                    return;
                blocked = true;
                open->reject();
            });
        });
        WidgetMessages messages;
        const Answer answer = messages.show("Confirm", "Create archive for 2024 and before?",
                                            Messages::Buttons::OkCancel, Messages::Default::Accept);
        QVERIFY(!blocked);
        QVERIFY(!progressShown);
        QCOMPARE(answer, Answer::Cancel);
        progress.step(QStringLiteral("Copying the database file to the archive"));
        QTest::qWait(ProgressWindow::MomentMs);
        progress.step(QStringLiteral("Checking the archive"));
        QVERIFY(progress.isVisible());
    }
};

QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
