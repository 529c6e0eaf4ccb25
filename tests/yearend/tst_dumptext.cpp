// The rows of a server backup as pg_restore writes them out: one form is read, into names and
// values that are only ever bound; anything else in the text refuses all of it.
#include "yearend/logic/DumpText.h"

#include <QTest>

namespace {

// What pg_restore writes before the rows.
const QString Settings = "--\n-- PostgreSQL database dump\n--\n\n\\restrict abc123XYZ\n\n"
                         "SET statement_timeout = 0;\nSET client_encoding = 'UTF8';\n"
                         "SET standard_conforming_strings = on;\n"
                         "SELECT pg_catalog.set_config('search_path', '', false);\nSET row_security = off;\n\n"
                         "--\n-- Data for Name: parishioner; Type: TABLE DATA; Schema: public; Owner: admin\n--\n\n";
const QString End = "\n\n--\n-- PostgreSQL database dump complete\n--\n\n\\unrestrict abc123XYZ\n";

} // namespace

class TestDumpText : public QObject {
    Q_OBJECT

private slots:
    void rowsAreReadAsWritten()
    {
        const DumpText::Reading r = DumpText::read(
            Settings +
            "INSERT INTO public.parishioner (envno, parishid, lastname, notes) VALUES (7, 1, 'O''Brien', 'Main St\nC:\\files');\n"
            "INSERT INTO public.\"Transaction\" (transactionid, \"Amount\", chequeno, notes) VALUES (3, 12.50, -1, NULL);" + End);
        QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
        QCOMPARE(r.rows.size(), 2);
        QCOMPARE(r.rows[0].schema, QString("public"));
        QCOMPARE(r.rows[0].table, QString("parishioner"));
        QCOMPARE(r.rows[0].columns, (QStringList{"envno", "parishid", "lastname", "notes"}));
        QCOMPARE(r.rows[0].values.at(2).toString(), QString("O'Brien"));
        // A backslash is a plain character, a line break stays in the text.
        QCOMPARE(r.rows[0].values.at(3).toString(), QString("Main St\nC:\\files"));
        QCOMPARE(r.rows[1].table, QString("Transaction"));
        QCOMPARE(r.rows[1].columns.at(1), QString("Amount"));
        QCOMPARE(r.rows[1].values.at(1).toString(), QString("12.50"));
        QCOMPARE(r.rows[1].values.at(2).toString(), QString("-1"));
        QVERIFY(r.rows[1].values.at(3).isNull());
    }

    // An empty text goes back as an empty text: bound as a null string it would become NULL.
    void emptyTextStaysText()
    {
        const DumpText::Reading r =
            DumpText::read(Settings + "INSERT INTO public.parishioner (envno, notes) VALUES (7, '');" + End);
        QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
        QCOMPARE(r.rows.size(), 1);
        QVERIFY(!r.rows[0].values.at(1).toString().isNull());
        QCOMPARE(r.rows[0].values.at(1).toString(), QString(""));
    }

    void anythingElseRefusesTheWholeText_data()
    {
        QTest::addColumn<QString>("text");
        const QString row = "INSERT INTO public.funds (fundid, name) VALUES (1, 'Offertory');\n";
        QTest::newRow("another statement") << Settings + row + "DROP TABLE public.funds;" + End;
        QTest::newRow("a statement hidden after a row") << Settings + "INSERT INTO public.funds (fundid) VALUES (1); DELETE FROM public.funds;" + End;
        QTest::newRow("a function for a value") << Settings + "INSERT INTO public.funds (fundid, name) VALUES (1, current_user);" + End;
        QTest::newRow("a cast") << Settings + "INSERT INTO public.funds (fundid) VALUES ('1'::integer);" + End;
        QTest::newRow("a text with escapes") << Settings + "INSERT INTO public.funds (fundid, name) VALUES (1, E'\\x41');" + End;
        QTest::newRow("several rows to an insert") << Settings + "INSERT INTO public.funds (fundid) VALUES (1), (2);" + End;
        QTest::newRow("more values than columns") << Settings + "INSERT INTO public.funds (fundid) VALUES (1, 2);" + End;
        QTest::newRow("a text never closed") << Settings + "INSERT INTO public.funds (fundid, name) VALUES (1, 'Offertory);" + End;
        QTest::newRow("a table without its schema") << Settings + "INSERT INTO funds (fundid) VALUES (1);" + End;
        QTest::newRow("rows to copy") << Settings + "COPY public.funds (fundid) FROM stdin;\n1\n\\.\n" + End;
        QTest::newRow("backslashes as escapes")
            << QString(Settings).replace("standard_conforming_strings = on", "standard_conforming_strings = off") + row + End;
        QTest::newRow("another character set")
            << QString(Settings).replace("'UTF8'", "'LATIN1'") + row + End;
        QTest::newRow("no settings before the rows") << row;
        QTest::newRow("a setting among the rows") << Settings + row + "SET standard_conforming_strings = on;\n" + row + End;
        QTest::newRow("a command of psql") << Settings + "\\! rm -rf /\n" + row + End;
    }

    void anythingElseRefusesTheWholeText()
    {
        QFETCH(QString, text);
        const DumpText::Reading r = DumpText::read(text);
        QVERIFY2(r.problem.startsWith("it holds more than rows of the books, or rows in another form"), qPrintable(r.problem));
        QVERIFY(r.rows.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDumpText)
#include "tst_dumptext.moc"
