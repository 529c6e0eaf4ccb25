#pragma once
#include "data/FileError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

// A file that cannot be read as a CSV file; line() is the line (from 1) the fault is on, 0 when
// it concerns the whole file. The text names the file and the line.
class CsvError : public FileError {
public:
    CsvError(const QString &message, qint64 line) : FileError(message), m_line(line) {}
    qint64 line() const { return m_line; }

private:
    qint64 m_line;
};

// Reads a spreadsheet's CSV file row by row (RFC 4180: quoted fields, doubled quotes, line
// breaks inside quotes, CRLF or LF), holding one row at a time, so a file of any length opens at
// once and streams. The separator (comma or semicolon) is found from the first line, the
// encoding from the first bytes: UTF-8 with or without a byte-order mark, else Windows-1252 (what
// older spreadsheets save). Both can be changed before reading.
class CsvReader {
    Q_DECLARE_TR_FUNCTIONS(CsvReader)

public:
    enum class Encoding { Utf8, Windows1252 };
    struct Row {
        qint64 line = 0; // the line the row begins on, from 1
        QStringList fields;
    };
    // A row (a line, with the line breaks inside its quotes) longer than this is refused.
    static constexpr qint64 MaxRowBytes = 1024 * 1024;

    // Opens the file and looks at its first bytes; a CsvError when it cannot be opened, is empty
    // or is plainly not a text file.
    explicit CsvReader(const QString &path);

    QString path() const { return m_file.fileName(); }
    QChar separator() const { return m_separator; }
    Encoding encoding() const { return m_encoding; }
    // Takes effect from the first row: both put the reader back to the start.
    void setSeparator(QChar separator);
    void setEncoding(Encoding encoding);

    // The next row into row; false at the end of the file. Empty lines, and rows whose every field
    // is empty (what a spreadsheet writes for its blank rows), are passed over. A CsvError for a
    // row over MaxRowBytes (refused before it is all read), bytes that are not text, text that is
    // not in the encoding, or a quote left open at the end of the file.
    bool next(Row &row);
    // Back to the first row, of the file as it is now (opened again by its name).
    void restart();

    // For progress: how far the rows read so far reach into the file, of its size, in bytes.
    qint64 position() const { return m_consumed; }
    qint64 size() const { return m_size; }

    static QString encodingName(Encoding encoding);
    // Windows-1252 text; ok is false when a byte has no character there (0x81, 0x8D, 0x8F,
    // 0x90, 0x9D).
    static QString fromWindows1252(QByteArrayView bytes, bool *ok = nullptr);

private:
    bool fill();
    QString decoded(const QByteArray &bytes, qint64 line);
    QString shownName() const;
    [[noreturn]] void refuse(const QString &why, qint64 line) const;

    QFile m_file;
    qint64 m_size = 0;
    qint64 m_bomLength = 0;
    QChar m_separator = u',';
    Encoding m_encoding = Encoding::Utf8;
    QStringDecoder m_utf8{QStringConverter::Utf8, QStringConverter::Flag::Stateless};

    QByteArray m_buffer;
    qsizetype m_at = 0;      // next byte of m_buffer to read
    qint64 m_consumed = 0;   // bytes of the file read up to m_at
    qint64 m_line = 1;       // the line the next byte is on
    bool m_end = false;
};
