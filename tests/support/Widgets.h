#pragma once
#include <QApplication>
#include <QTest>
#include <QWidget>

// The child widget of that object name; a missing one ends the test run at once, since every
// later step would only report a null pointer.
template <typename T>
T *child(QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(name);
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Shows a window and makes it the one the keys go to.
inline bool showActive(QWidget &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

// Keys go where the user's keys go: to whatever has the focus. '\t' is Tab, '\n' is Enter.
inline void type(const QString &keys)
{
    for (const QChar c : keys) {
        QWidget *target = QApplication::focusWidget();
        if (c == '\t')
            QTest::keyClick(target, Qt::Key_Tab);
        else if (c == '\n')
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::keyClick(target, c.toLatin1());
    }
}
