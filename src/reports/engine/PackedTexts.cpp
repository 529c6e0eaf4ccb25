#include "reports/engine/PackedTexts.h"

#include <QDataStream>
#include <QIODevice>
#include <stdexcept>

quint8 PackedTexts::styleOf(const DrawnText &text)
{
    for (qsizetype i = 0; i < m_styles.size(); ++i) {
        const Style &s = m_styles.at(i);
        if (s.size == text.size && s.bold == text.bold && s.font == text.font)
            return quint8(i);
    }
    // A report uses a handful of fonts.
    if (m_styles.size() > 255)
        throw std::length_error("too many fonts on the report's pages");
    m_styles.append({text.font, text.size, text.bold});
    return quint8(m_styles.size() - 1);
}

QByteArray PackedTexts::pack(const QList<DrawnText> &texts)
{
    QByteArray packed;
    QDataStream out(&packed, QIODevice::WriteOnly);
    out << quint32(texts.size());
    for (const DrawnText &t : texts) {
        out << styleOf(t);
        if (m_places == Places::Exact)
            out << t.x << t.y;
        else
            out << float(t.x) << float(t.y);
        out << t.text.toUtf8();
    }
    return packed;
}

QList<DrawnText> PackedTexts::unpack(int page, const QByteArray &packed) const
{
    QDataStream in(packed);
    quint32 n = 0;
    in >> n;
    QList<DrawnText> texts;
    texts.reserve(n);
    for (quint32 i = 0; i < n; ++i) {
        quint8 style = 0;
        double x = 0, y = 0;
        QByteArray text;
        in >> style;
        if (m_places == Places::Exact) {
            in >> x >> y;
        } else {
            float fx = 0, fy = 0;
            in >> fx >> fy;
            x = fx;
            y = fy;
        }
        in >> text;
        const Style &s = m_styles.at(style);
        texts.append({page, x, y, s.font, s.size, s.bold, QString::fromUtf8(text)});
    }
    return texts;
}
