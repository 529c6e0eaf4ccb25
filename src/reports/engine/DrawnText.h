#pragma once
#include <QString>

// One text as it went onto a page: position of its left edge and the top of its line, in inches
// from the page's top-left corner, whatever the units of the drawing.
struct DrawnText {
    int page = 0;
    double x = 0;
    double y = 0;
    QString font;
    double size = 0;
    bool bold = false;
    QString text;
};
