#include "yearend/logic/DumpText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace DumpText {

namespace {

// A reader over the text that stops at the first thing it does not take.
class Reader {
public:
    explicit Reader(const QString &text) : m_text(text) {}

    Reading all()
    {
        Reading reading;
        while (skipSpace(), !atEnd()) {
            if (m_text.mid(m_at, 2) == QLatin1String("--")) {
                skipLine();
            } else if (peek() == QLatin1Char('\\')) {
                if (!restrictLine())
                    return refused();
            } else if (m_text.mid(m_at, 7) == QLatin1String("INSERT ")) {
                if (!m_settingsRead)
                    return refused();
                Row row;
                if (!insert(row))
                    return refused();
                reading.rows << row;
                m_rowsBegun = true;
            } else if (m_rowsBegun || !setting()) {
                return refused();
            }
        }
        if (!m_settingsRead && !reading.rows.isEmpty())
            return refused();
        return reading;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_at); }
    void skipSpace()
    {
        while (!atEnd() && peek().isSpace())
            ++m_at;
    }
    void skipLine()
    {
        const qsizetype end = m_text.indexOf(QLatin1Char('\n'), m_at);
        m_at = end < 0 ? m_text.size() : end + 1;
    }
    bool word(QLatin1StringView w)
    {
        skipSpace();
        if (m_text.mid(m_at, w.size()) != w)
            return false;
        m_at += w.size();
        return true;
    }
    Reading refused() const
    {
        const int line = int(m_text.left(m_at).count(QLatin1Char('\n'))) + 1;
        return {{}, QCoreApplication::translate("DumpText", "it holds more than rows of the books, or rows in another "
                                                            "form than a backup of Tithebook writes (line %1 of its rows)")
                        .arg(line)};
    }

    // pg_restore's guard against running the text in psql: "\restrict KEY" and "\unrestrict KEY".
    bool restrictLine()
    {
        static const QRegularExpression form(QStringLiteral("^\\\\(un)?restrict [A-Za-z0-9]+$"));
        const qsizetype end = m_text.indexOf(QLatin1Char('\n'), m_at);
        const QString line = m_text.mid(m_at, end < 0 ? -1 : end - m_at).trimmed();
        if (!form.match(line).hasMatch())
            return false;
        skipLine();
        return true;
    }

    // pg_restore's settings before the rows. Only the two that change how the rows read are
    // looked at: the text must be UTF-8, and a backslash a plain character.
    bool setting()
    {
        static const QRegularExpression set(QStringLiteral("^SET ([a-z_]+) = ('[A-Za-z0-9_]*'|[A-Za-z0-9_]+)$"));
        const qsizetype end = m_text.indexOf(QLatin1Char(';'), m_at);
        if (end < 0)
            return false;
        const QString statement = m_text.mid(m_at, end - m_at);
        if (statement == QLatin1String("SELECT pg_catalog.set_config('search_path', '', false)")) {
            m_at = end + 1;
            return true;
        }
        const QRegularExpressionMatch m = set.match(statement);
        if (!m.hasMatch())
            return false;
        const QString name = m.captured(1), value = m.captured(2);
        if (name == QLatin1String("client_encoding") && value != QLatin1String("'UTF8'"))
            return false;
        if (name == QLatin1String("standard_conforming_strings")) {
            if (value != QLatin1String("on"))
                return false;
            m_settingsRead = true;
        }
        m_at = end + 1;
        return true;
    }

    // Between quotes, with a quote written twice standing for one: a quoted name or a text.
    bool quoted(QChar quote, QString &out)
    {
        out.clear();
        for (++m_at; !atEnd(); ++m_at) {
            if (peek() == quote) {
                if (m_at + 1 >= m_text.size() || m_text.at(m_at + 1) != quote)
                    break;
                ++m_at;
            }
            out += peek();
        }
        if (atEnd())
            return false;
        ++m_at;
        return true;
    }

    // A name as the server keeps it: quoted as written, or unquoted in lower case.
    bool name(QString &out)
    {
        skipSpace();
        if (peek() == QLatin1Char('"'))
            return quoted(QLatin1Char('"'), out) && !out.isEmpty();
        static const QRegularExpression bare(QStringLiteral("\\G[A-Za-z_][A-Za-z0-9_]*"));
        const QRegularExpressionMatch m = bare.match(m_text, m_at);
        if (!m.hasMatch())
            return false;
        out = m.captured().toLower();
        m_at += m.capturedLength();
        return true;
    }

    bool value(QVariant &out)
    {
        skipSpace();
        if (peek() == QLatin1Char('\'')) {
            QString text;
            if (!quoted(QLatin1Char('\''), text))
                return false;
            // '' is an empty text, never NULL: a null string would be bound as NULL.
            out = text.isNull() ? QString(QLatin1String("")) : text;
            return true;
        }
        static const QRegularExpression number(QStringLiteral("\\G-?[0-9]+(\\.[0-9]+)?"));
        static const QRegularExpression null(QStringLiteral("\\GNULL\\b"));
        if (const QRegularExpressionMatch m = null.match(m_text, m_at); m.hasMatch()) {
            m_at += m.capturedLength();
            out = QVariant();
            return true;
        }
        const QRegularExpressionMatch m = number.match(m_text, m_at);
        if (!m.hasMatch())
            return false;
        out = m.captured();
        m_at += m.capturedLength();
        return true;
    }

    // (a, b, c) of names or of values.
    template <typename T, typename Item>
    bool list(QList<T> &out, Item item)
    {
        if (!word(QLatin1StringView("(")))
            return false;
        do {
            T one;
            if (!(this->*item)(one))
                return false;
            out << one;
        } while (word(QLatin1StringView(",")));
        return word(QLatin1StringView(")"));
    }

    bool insert(Row &row)
    {
        m_at += 7;
        if (!word(QLatin1StringView("INTO")) || !name(row.schema) || peek() != QLatin1Char('.'))
            return false;
        ++m_at;
        if (!name(row.table) || !list(row.columns, &Reader::name) || !word(QLatin1StringView("VALUES"))
            || !list(row.values, &Reader::value) || !word(QLatin1StringView(";")))
            return false;
        return row.columns.size() == row.values.size();
    }

    const QString &m_text;
    qsizetype m_at = 0;
    bool m_settingsRead = false;
    bool m_rowsBegun = false;
};

} // namespace

Reading read(const QString &text) { return Reader(text).all(); }

} // namespace DumpText
