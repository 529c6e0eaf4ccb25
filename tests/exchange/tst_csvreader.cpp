#include "exchange/logic/CsvReader.h"

#include <QTemporaryDir>
#include <QTest>

using Rows = QList<CsvReader::Row>;
Q_DECLARE_METATYPE(Rows)

namespace {

CsvReader::Row row(qint64 line, QStringList fields) { return {line, std::move(fields)}; }

Rows readAll(CsvReader &reader)
{
    Rows rows;
    CsvReader::Row r;
    while (reader.next(r))
        rows.append(r);
    return rows;
}

} // namespace

class TestCsvReader : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("in.csv"))
    {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the test file");
        return f.fileName();
    }

private slots:
    void readsRows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("plain LF") << QByteArray("a,b\n1,2\n") << QChar(u',')
                                  << Rows{row(1, {"a", "b"}), row(2, {"1", "2"})};
        QTest::newRow("CRLF, no final break") << QByteArray("a,b\r\n1,2") << QChar(u',')
                                              << Rows{row(1, {"a", "b"}), row(2, {"1", "2"})};
        QTest::newRow("quoted, doubled quote, separator inside")
            << QByteArray("\"Kelly, John\",\"say \"\"hi\"\"\",x\n") << QChar(u',')
            << Rows{row(1, {"Kelly, John", "say \"hi\"", "x"})};
        QTest::newRow("line break inside quotes counts lines")
            << QByteArray("n,notes\r\nA,\"one\r\ntwo\nthree\"\r\nB,x\r\n") << QChar(u',')
            << Rows{row(1, {"n", "notes"}), row(2, {"A", "one\r\ntwo\nthree"}), row(5, {"B", "x"})};
        QTest::newRow("empty fields and empty quoted field")
            << QByteArray("a,,\"\",b\n") << QChar(u',') << Rows{row(1, {"a", "", "", "b"})};
        QTest::newRow("blank lines and blank spreadsheet rows passed over")
            << QByteArray("a,b\n\n,\n\r\n1,2\n,,\n") << QChar(u',')
            << Rows{row(1, {"a", "b"}), row(5, {"1", "2"})};
        QTest::newRow("semicolon found from the headings")
            << QByteArray("Env;Amount;Fund\n1;12,50;\"A;B\"\n") << QChar(u';')
            << Rows{row(1, {"Env", "Amount", "Fund"}), row(2, {"1", "12,50", "A;B"})};
        QTest::newRow("commas in a quoted heading do not count")
            << QByteArray("\"a,b,c\";d\n") << QChar(u';') << Rows{row(1, {"a,b,c", "d"})};
        QTest::newRow("a quote inside an unquoted field is kept")
            << QByteArray("O\"Brien,x\n") << QChar(u',') << Rows{row(1, {"O\"Brien", "x"})};
        QTest::newRow("lone CR ends a line") << QByteArray("a\rb\r") << QChar(u',')
                                             << Rows{row(1, {"a"}), row(2, {"b"})};
    }
    void readsRows()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QChar, separator);
        QFETCH(Rows, rows);
        CsvReader reader(write(bytes));
        QCOMPARE(reader.separator(), separator);
        const Rows got = readAll(reader);
        QCOMPARE(got.size(), rows.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QCOMPARE(got[i].line, rows[i].line);
            QCOMPARE(got[i].fields, rows[i].fields);
        }
        // Read again from the start, with the same result.
        reader.restart();
        QCOMPARE(readAll(reader).size(), rows.size());
        QCOMPARE(reader.position(), reader.size());
    }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        const QString expected = QStringLiteral("Seán Ó Briain,€12.50 – “ok”");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + expected.toUtf8()
                                        << int(CsvReader::Encoding::Utf8);
        QTest::newRow("UTF-8 without BOM") << expected.toUtf8() << int(CsvReader::Encoding::Utf8);
        QTest::newRow("Windows-1252") << QByteArray("Se\xE1n \xD3 Briain,\x80" "12.50 \x96 \x93ok\x94")
                                      << int(CsvReader::Encoding::Windows1252);
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        CsvReader reader(write(bytes));
        QCOMPARE(int(reader.encoding()), encoding);
        CsvReader::Row r;
        QVERIFY(reader.next(r));
        QCOMPARE(r.fields, (QStringList{QStringLiteral("Seán Ó Briain"), QStringLiteral("€12.50 – “ok”")}));
    }

    // UTF-8 through the first 64 KB, a Windows-1252 byte further on: refused at its line, and read
    // right once the encoding is chosen.
    void encodingChosenByHand()
    {
        QByteArray bytes;
        for (int i = 1; i <= 5000; ++i)
            bytes += "Name " + QByteArray::number(i) + ",Address line\n";
        bytes += "Se\xE1n,x\n";
        CsvReader reader(write(bytes));
        QCOMPARE(reader.encoding(), CsvReader::Encoding::Utf8);
        try {
            readAll(reader);
            QFAIL("read as UTF-8");
        } catch (const CsvError &e) {
            QCOMPARE(e.line(), 5001);
            QVERIFY2(QString::fromUtf8(e.what()).contains("Windows-1252"), e.what());
        }
        reader.setEncoding(CsvReader::Encoding::Windows1252);
        const Rows rows = readAll(reader);
        QCOMPARE(rows.last().fields.first(), QStringLiteral("Seán"));
    }

    void windows1252Table()
    {
        bool ok = false;
        QCOMPARE(CsvReader::fromWindows1252("\x80\x8A\x9F\xA0\xE9\xFF", &ok), QStringLiteral("€Š\u0178\u00A0éÿ"));
        QVERIFY(ok);
        CsvReader::fromWindows1252("a\x81", &ok);
        QVERIFY(!ok);
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("line");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty") << QByteArray() << qint64(0) << "it is empty";
        QTest::newRow("byte-order mark alone") << QByteArray("\xEF\xBB\xBF") << qint64(0) << "it is empty";
        QTest::newRow("blank lines alone") << QByteArray("\r\n\r\n,,\r\n") << qint64(0) << "it is empty";
        QTest::newRow("NUL bytes") << QByteArray("a,b\nc,\0d\n", 9) << qint64(2) << "line 2 holds bytes that are not text";
        QTest::newRow("binary bytes") << QByteArray("a,b\nc,\x01\x02\x03\n") << qint64(2)
                                      << "line 2 holds bytes that are not text";
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE" "a\0,\0b\0", 8) << qint64(1) << "UTF-16";
        QTest::newRow("unclosed quote") << QByteArray("a,b\n1,\"open\n2,3\n") << qint64(2)
                                        << "a quoted field that begins on line 2 has no closing quote";
        QTest::newRow("not Windows-1252 either") << QByteArray("a,\x81\n") << qint64(1) << "another encoding";
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, line);
        QFETCH(QString, why);
        const QString path = write(bytes, QStringLiteral("bad.csv"));
        try {
            CsvReader reader(path);
            readAll(reader);
            QFAIL("no refusal");
        } catch (const CsvError &e) {
            const QString text = QString::fromUtf8(e.what());
            QVERIFY2(text.contains(why), e.what());
            QVERIFY2(text.contains(QDir::toNativeSeparators(path)), e.what());
            QCOMPARE(e.line(), line);
        }
    }

    // A line of more than 1 MB is refused when the limit is passed, not after the whole line is read:
    // the reader stops within the first few chunks of a 50 MB line.
    void longLineRefusedEarly()
    {
        const QString path = dir.filePath(QStringLiteral("long.csv"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("a,b\nshort,row\n");
            const QByteArray chunk(1024 * 1024, 'x');
            for (int i = 0; i < 50; ++i)
                f.write(chunk);
            f.write("\n");
        }
        CsvReader reader(path);
        CsvReader::Row r;
        QVERIFY(reader.next(r));
        QVERIFY(reader.next(r));
        try {
            reader.next(r);
            QFAIL("no refusal");
        } catch (const CsvError &e) {
            QCOMPARE(e.line(), 3);
            QVERIFY2(QString::fromUtf8(e.what()).contains("longer than 1 MB"), e.what());
        }
        QVERIFY(reader.position() < 2 * CsvReader::MaxRowBytes);
    }

    // A file mended and saved again is read as it is now.
    void restartReadsTheFileAgain()
    {
        const QString path = write("a,b\n1,2\n");
        CsvReader reader(path);
        QCOMPARE(readAll(reader).size(), 2);
        QFile::remove(path);
        write("\xEF\xBB\xBF" "a,b\n1,2\n3,4\n");
        reader.restart();
        const Rows rows = readAll(reader);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.first().fields.first(), QString("a"));
    }

    void separatorOverridden()
    {
        CsvReader reader(write("a;b,c\n"));
        QCOMPARE(reader.separator(), QChar(u','));
        reader.setSeparator(u';');
        CsvReader::Row r;
        QVERIFY(reader.next(r));
        QCOMPARE(r.fields, (QStringList{"a", "b,c"}));
    }
};

QTEST_GUILESS_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
