#pragma once
#include "reports/engine/DrawnText.h"

#include <QByteArray>
#include <QList>

// A page's texts packed into bytes: each text's style (its place in a table of the fonts met so
// far), its place and its text in UTF-8. A few kilobytes a page, where the texts themselves, each
// with its strings, take some tens.
class PackedTexts {
public:
    // How closely places come back: near enough to show the page, or exactly as laid out, so
    // that a page drawn from its packed texts is the page that would have been drawn at once.
    enum class Places { Shown, Exact };
    explicit PackedTexts(Places places) : m_places(places) {}

    void clear() { m_styles.clear(); }
    QByteArray pack(const QList<DrawnText> &texts);
    QList<DrawnText> unpack(int page, const QByteArray &packed) const;

private:
    struct Style {
        QString font;
        double size;
        bool bold;
    };
    quint8 styleOf(const DrawnText &text);

    Places m_places;
    QList<Style> m_styles;
};
