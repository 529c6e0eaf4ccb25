#pragma once
// Drives the reference editors as a user does: lists chosen from their pop-up, the rename
// dialog answered while it is up.
#include "reference/TBEditTextDlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace EditorDriver {

// Types text key by key; unlike QTest::keyClicks it also types accents and fadas.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Opens the list's pop-up and clicks the entry at index.
inline void chooseAt(QComboBox *combo, int index)
{
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QRect cell = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTRY_VERIFY(!view->isVisible());
}

inline void choose(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable("no entry " + text));
    chooseAt(combo, index);
    QCOMPARE(combo->currentText(), text);
}

// Clicks a check box or radio button on its indicator (its middle may be empty space).
inline void clickIndicator(QAbstractButton *button)
{
    const int middle = button->height() / 2;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(middle, middle));
}

// Boxes and captions of a shown screen that get less height than their text needs.
inline QStringList squeezed(QWidget *screen)
{
    QCoreApplication::processEvents(); // the layout settles after the window's last resize
    QStringList names;
    for (QWidget *w : screen->findChildren<QWidget *>())
        if (w->isVisible() && (qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w))
            && w->height() < w->minimumSizeHint().height())
            names << w->objectName();
    return names;
}

inline QStringList entries(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Answers the rename dialog the next click opens: checks the name it shows, types the new one,
// then presses Enter (Finished) or Escape (Cancel).
inline void answerRename(const QString &expectShown, const QString &typed, bool finish)
{
    QTimer::singleShot(0, [=] {
        auto *dialog = qobject_cast<TTBEditTextDlg *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *box = dialog->findChild<QLineEdit *>("EditText");
        const QString shown = box->text();
        box->clear();
        typeText(box, typed);
        QTest::keyClick(box, finish ? Qt::Key_Return : Qt::Key_Escape);
        QCOMPARE(shown, expectShown);
    });
}

} // namespace EditorDriver
