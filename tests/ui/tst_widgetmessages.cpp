#include "ui/WidgetMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

using Answer = Messages::Answer;
using Buttons = Messages::Buttons;
using Default = Messages::Default;

namespace {

// Runs once the real box is up (it may take some turns of the event loop to show): activates it
// as a desktop would, then acts on it. A box still up after that is closed, so that a test never
// hangs on it.
void onBox(std::function<void(QMessageBox &)> act, bool *leftOpen = nullptr, int tries = 500)
{
    QTimer::singleShot(tries == 500 ? 0 : 10, [act, leftOpen, tries] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box && tries > 0)
            return onBox(act, leftOpen, tries - 1);
        QVERIFY(box);
        QApplication::setActiveWindow(box);
        QVERIFY(QTest::qWaitForWindowActive(box));
        act(*box);
        // Held by a guarded pointer: a box closed meanwhile is gone, and the next test's box may be
        // made at the same address.
        QTimer::singleShot(0, [box = QPointer<QMessageBox>(box), leftOpen] {
            if (!box || QApplication::activeModalWidget() != box)
                return;
            if (leftOpen)
                *leftOpen = true;
            box->reject();
        });
    });
}

} // namespace

class TestWidgetMessages : public QObject {
    Q_OBJECT

private slots:
    // A stray Enter on a question that deletes answers no.
    void enterPressesTheDefault_data()
    {
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<Default>("byDefault");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Yes/No, going on") << Buttons::YesNo << Default::Accept << Answer::Yes;
        QTest::newRow("Yes/No, deleting") << Buttons::YesNo << Default::Decline << Answer::No;
        QTest::newRow("OK/Cancel, going on") << Buttons::OkCancel << Default::Accept << Answer::Ok;
        QTest::newRow("OK/Cancel, deleting") << Buttons::OkCancel << Default::Decline << Answer::Cancel;
        QTest::newRow("OK alone") << Buttons::Ok << Default::Accept << Answer::Ok;
    }

    void enterPressesTheDefault()
    {
        QFETCH(Buttons, buttons);
        QFETCH(Default, byDefault);
        QFETCH(Answer, answer);
        bool leftOpen = false;
        onBox([](QMessageBox &box) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &box, Qt::Key_Return);
        }, &leftOpen);
        WidgetMessages messages;
        const Answer given = messages.show("Confirm delete", "Delete this?", buttons, byDefault);
        QVERIFY(!leftOpen);
        QCOMPARE(given, answer);
    }

    // The title bar shows the whole title, however short the text under it.
    void boxIsAsWideAsItsTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<Buttons>("buttons");
        QTest::newRow("configuration") << "Configuration required" << Buttons::Ok;
        QTest::newRow("a parishioner's names") << "Deleting parishioner - Pádraig & Siobhán O'Dónaill"
                                               << Buttons::OkCancel;
    }

    void boxIsAsWideAsItsTitle()
    {
        QFETCH(QString, title);
        QFETCH(Buttons, buttons);
        int width = 0;
        int needed = 0;
        onBox([&](QMessageBox &box) {
            QFont bold = box.font();
            bold.setBold(true);
            const QFontMetrics metrics(bold);
            // The title's text, beside the window's icon and its three buttons.
            needed = metrics.horizontalAdvance(title) + 6 * metrics.height();
            width = box.width();
            box.reject();
        });
        WidgetMessages().show(title, "Sure?", buttons, Default::Accept);
        QVERIFY2(width >= needed, qPrintable(QString("%1 < %2").arg(width).arg(needed)));
    }
};

QTEST_MAIN(TestWidgetMessages)
#include "tst_widgetmessages.moc"
