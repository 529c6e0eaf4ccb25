#include "exchange/logic/CsvReader.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace {

constexpr qsizetype ChunkBytes = 64 * 1024;

// 0x80 to 0x9F, where Windows-1252 differs from Latin-1; 0 where it has no character.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool isText(uchar c) { return c >= 0x20 || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

CsvReader::CsvReader(const QString &path) : m_file(path)
{
    if (!m_file.open(QIODevice::ReadOnly))
        refuse(tr("it could not be opened: %1").arg(m_file.errorString()), 0);
    m_size = m_file.size();
    const QByteArray head = m_file.read(ChunkBytes);
    if (head.isEmpty())
        refuse(tr("it is empty"), 0);
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        refuse(tr("it is in the UTF-16 encoding; save it from the spreadsheet as CSV in UTF-8 or "
                  "Windows-1252"),
               1);
    if (const qsizetype nul = head.indexOf('\0'); nul >= 0)
    {
        const qint64 line = head.left(nul).count('\n') + 1;
        refuse(tr("line %1 holds bytes that are not text").arg(line), line);
    }

    if (head.startsWith("\xEF\xBB\xBF")) {
        m_bomLength = 3;
    } else {
        // Stateful, so a character cut off at the end of the first bytes is no error.
        QStringDecoder probe(QStringConverter::Utf8);
        const QString decoded = probe(head);
        if (probe.hasError())
            m_encoding = Encoding::Windows1252;
    }

    int commas = 0, semicolons = 0;
    bool quoted = false;
    for (qsizetype i = m_bomLength; i < head.size(); ++i) {
        const char c = head.at(i);
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    m_separator = semicolons > commas ? u';' : u',';

    restart();
    Row first;
    if (!next(first))
        refuse(tr("it is empty"), 0);
    restart();
}

void CsvReader::setSeparator(QChar separator)
{
    m_separator = separator;
    restart();
}

void CsvReader::setEncoding(Encoding encoding)
{
    m_encoding = encoding;
    restart();
}

// Opened again by its name: a file mended in the spreadsheet and saved is read as it is now.
void CsvReader::restart()
{
    m_file.close();
    if (!m_file.open(QIODevice::ReadOnly))
        refuse(tr("it could not be opened: %1").arg(m_file.errorString()), 0);
    m_size = m_file.size();
    m_bomLength = m_file.peek(3) == "\xEF\xBB\xBF" ? 3 : 0;
    if (!m_file.seek(m_bomLength))
        refuse(tr("it could not be read: %1").arg(m_file.errorString()), 0);
    m_buffer.clear();
    m_at = 0;
    m_consumed = m_bomLength;
    m_line = 1;
    m_end = false;
}

bool CsvReader::fill()
{
    if (m_end)
        return false;
    m_buffer = m_file.read(ChunkBytes);
    m_at = 0;
    if (m_buffer.isEmpty()) {
        if (m_file.error() != QFileDevice::NoError)
            refuse(tr("it could not be read: %1").arg(m_file.errorString()), m_line);
        m_end = true;
        return false;
    }
    return true;
}

bool CsvReader::next(Row &row)
{
    const char separator = char(m_separator.unicode());
    // Each field is decoded as it ends, its bytes' buffer kept for the next one.
    QStringList &fields = row.fields;
    fields.clear();
    QByteArray field;
    bool anyText = false;    // a row of empty fields only is a spreadsheet's blank row
    bool quoted = false;     // inside a quoted field
    bool fieldQuoted = false;
    qint64 rowLine = m_line;
    qint64 quoteLine = 0;
    qint64 rowBytes = 0;

    const auto endField = [&] {
        anyText = anyText || !field.isEmpty();
        fields.append(decoded(field, rowLine));
        field.resize(0);
        fieldQuoted = false;
    };
    const auto peek = [&]() -> int {
        if (m_at == m_buffer.size() && !fill())
            return -1;
        return uchar(m_buffer.at(m_at));
    };
    const auto take = [&] {
        ++m_at;
        ++m_consumed;
        if (++rowBytes > MaxRowBytes)
            refuse(tr("line %1 is longer than 1 MB").arg(rowLine), rowLine);
    };

    for (;;) {
        const int c = peek();
        if (c < 0) {
            if (quoted)
                refuse(tr("a quoted field that begins on line %1 has no closing quote (\")").arg(quoteLine),
                       quoteLine);
            if (fields.isEmpty() && field.isEmpty() && !fieldQuoted)
                return false;
            endField();
        } else {
            take();
            if (!isText(uchar(c)))
                refuse(tr("line %1 holds bytes that are not text").arg(m_line), m_line);
            if (quoted) {
                if (c == '"') {
                    if (peek() == '"') {
                        take();
                        field.append('"');
                    } else {
                        quoted = false;
                    }
                } else {
                    if (c == '\n')
                        ++m_line;
                    field.append(char(c));
                }
                continue;
            }
            if (c == separator) {
                endField();
                continue;
            }
            if (c == '"' && field.isEmpty() && !fieldQuoted) {
                quoted = fieldQuoted = true;
                quoteLine = m_line;
                continue;
            }
            if (c != '\r' && c != '\n') {
                field.append(char(c));
                continue;
            }
            if (c == '\r' && peek() == '\n')
                take();
            ++m_line;
            if (fields.isEmpty() && field.isEmpty() && !fieldQuoted) {
                rowLine = m_line; // an empty line
                rowBytes = 0;
                continue;
            }
            endField();
        }
        if (anyText) {
            row.line = rowLine;
            return true;
        }
        if (c < 0)
            return false;
        fields.clear();
        rowLine = m_line;
        rowBytes = 0;
    }
}

QString CsvReader::decoded(const QByteArray &bytes, qint64 line)
{
    if (m_encoding == Encoding::Windows1252) {
        bool ok = true;
        QString text = fromWindows1252(bytes, &ok);
        if (!ok)
            refuse(tr("line %1 holds a byte that is no Windows-1252 character; the file is in another "
                      "encoding")
                       .arg(line),
                   line);
        return text;
    }
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    m_utf8.resetState();
    QString text = m_utf8(bytes);
    if (m_utf8.hasError())
        refuse(tr("line %1 is not UTF-8 text; choose the encoding Windows-1252").arg(line), line);
    return text;
}

QString CsvReader::fromWindows1252(QByteArrayView bytes, bool *ok)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    bool all = true;
    for (const char b : bytes) {
        const uchar c = uchar(b);
        char16_t u = c;
        if (c >= 0x80 && c <= 0x9F) {
            u = Windows1252High[c - 0x80];
            if (u == 0) {
                all = false;
                u = 0xFFFD;
            }
        }
        *out++ = QChar(u);
    }
    if (ok)
        *ok = all;
    return text;
}

QString CsvReader::encodingName(Encoding encoding)
{
    return encoding == Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252");
}

QString CsvReader::shownName() const { return QDir::toNativeSeparators(m_file.fileName()); }

void CsvReader::refuse(const QString &why, qint64 line) const
{
    throw CsvError(tr("The file \"%1\" cannot be read as a CSV file: %2.").arg(shownName(), why), line);
}
