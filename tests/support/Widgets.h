#pragma once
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
