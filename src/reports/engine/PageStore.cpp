#include "reports/engine/PageStore.h"

#include <QDataStream>
#include <QIODevice>
#include <stdexcept>

namespace {
// Fast rather than small: the pages are packed as fast as they are laid out.
constexpr int Compression = 1;
} // namespace

void PageStore::clear()
{
    m_styles.clear();
    m_pages.clear();
    m_numbers.clear();
}

quint8 PageStore::styleOf(const DrawnText &text)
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

void PageStore::append(int page, const QList<DrawnText> &texts)
{
    QByteArray packed;
    {
        QDataStream out(&packed, QIODevice::WriteOnly);
        out << quint32(texts.size());
        for (const DrawnText &t : texts)
            out << styleOf(t) << float(t.x) << float(t.y) << t.text.toUtf8();
    }
    m_pages.append(qCompress(packed, Compression));
    m_numbers.append(page);
}

QList<DrawnText> PageStore::page(int index) const
{
    const QByteArray packed = qUncompress(m_pages.at(index));
    QDataStream in(packed);
    quint32 n = 0;
    in >> n;
    QList<DrawnText> texts;
    texts.reserve(n);
    for (quint32 i = 0; i < n; ++i) {
        quint8 style = 0;
        float x = 0, y = 0;
        QByteArray text;
        in >> style >> x >> y >> text;
        const Style &s = m_styles.at(style);
        texts.append({m_numbers.at(index), x, y, s.font, s.size, s.bold, QString::fromUtf8(text)});
    }
    return texts;
}
