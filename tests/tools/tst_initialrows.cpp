#include "TestEnv.h"

#include "data/DbError.h"
#include "install/InitialRows.h"
#include "install/InstallationError.h"
#include "data/Sql.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath("parishes.csv");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QStringList shown(const QList<ParishRow> &rows)
{
    QStringList out;
    for (const ParishRow &r : rows)
        out << QString::number(r.parishId) + '=' + r.parishName;
    return out;
}

} // namespace

class TestInitialRows : public QObject {
    Q_OBJECT

private slots:
    void parishList_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("header line") << QByteArray("ParishID,ParishName\n1,Holy Cross\n2,St. Mary's\n")
                                     << QStringList{"1=Holy Cross", "2=St. Mary's"};
        QTest::newRow("header line in other capitals") << QByteArray("parishid, PARISHNAME\n1,Holy Cross\n")
                                                       << QStringList{"1=Holy Cross"};
        QTest::newRow("no header, CRLF, blank and empty lines")
            << QByteArray("1,Holy Cross\r\n\r\n,,\r\n2,St. Mary's\r\n") << QStringList{"1=Holy Cross", "2=St. Mary's"};
        QTest::newRow("quoted names with commas and quotes")
            << QByteArray("7,\"St. Brigid's, Kilmore\"\n8,\"The \"\"Old\"\" Church, Ballyduff\"\n")
            << QStringList{"7=St. Brigid's, Kilmore", "8=The \"Old\" Church, Ballyduff"};
        QTest::newRow("spaces and trailing empty fields") << QByteArray(" 3 , Our Lady of Knock ,,\n")
                                                         << QStringList{"3=Our Lady of Knock"};
        QTest::newRow("UTF-8 with byte order mark") << QByteArray("\xEF\xBB\xBF" "12,\"St. Ciar\xC3\xA1n's, Inis Me\xC3\xA1in\"")
                                                    << QStringList{QString::fromUtf8("12=St. Ciarán's, Inis Meáin")};
        QTest::newRow("Windows code page") << QByteArray("12,St. Ciar\xE1n's\n")
                                           << QStringList{QString::fromUtf8("12=St. Ciarán's")};
    }

    void parishList()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        QCOMPARE(shown(InitialRows::parishesFromCsv(writeFile(dir, file))), expected);
    }

    void badParishListIsRefusedWithItsLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("number used twice") << QByteArray("1,Holy Cross\n1,St. Mary's\n")
                                           << "line 2: the parish number 1 is already used on line 1.";
        QTest::newRow("255 means no parish") << QByteArray("255,Holy Cross\n") << "line 1: the number 255 means";
        QTest::newRow("text where a number belongs") << QByteArray("ParishID,ParishName\nx,Holy Cross\n")
                                                     << "line 2: \"x\" is not a parish number.";
        QTest::newRow("a first line that is not the column names")
            << QByteArray("l,St. Anne\n2,St. Mary's\n") << "line 1: \"l\" is not a parish number.";
        QTest::newRow("no name") << QByteArray("1,Holy Cross\n2,  \n") << "line 2: parish 2 has no name.";
        QTest::newRow("comma outside quotes") << QByteArray("1,St. Brigid's, Kilmore\n")
                                              << "line 1: expected a parish number and a name, separated by a comma.";
        QTest::newRow("quote never closed") << QByteArray("1,Holy Cross\n2,\"St. Mary's\n3,Ardmore\n")
                                            << "line 2: a quoted name has no closing quote.";
        QTest::newRow("name too long") << QByteArray("1," + QByteArray(61, 'a') + "\n")
                                       << "line 1: the name of parish 1 is longer than 60 characters.";
        QTest::newRow("header alone") << QByteArray("ParishID,ParishName\n") << "holds no parishes.";
    }

    void badParishListIsRefusedWithItsLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = writeFile(dir, file);
        try {
            InitialRows::parishesFromCsv(path);
            QFAIL("the list was taken");
        } catch (const InstallationError &e) {
            const QString text = QString::fromUtf8(e.what());
            QVERIFY2(text.startsWith(QString("The parish list \"%1\"").arg(QDir::toNativeSeparators(path))), qPrintable(text));
            QVERIFY2(text.contains(message), qPrintable(text));
        }
    }

    void missingParishListIsRefused()
    {
        QTemporaryDir dir;
        QVERIFY_THROWS_EXCEPTION(InstallationError, InitialRows::parishesFromCsv(dir.filePath("none.csv")));
    }

    // The rows go in together or not at all: a refusal halfway leaves the file as it was.
    void writeStoresAllOrNothing_data()
    {
        QTest::addColumn<QList<ParishRow>>("parishes");
        QTest::addColumn<int>("parishesStored");
        QTest::addColumn<int>("categoriesStored");
        const int categories = int(InitialRows::expenditureCategories().size());
        QTest::newRow("all stored") << QList<ParishRow>{{1, "Holy Cross"}, {2, "St. Mary's"}} << 2 << categories;
        QTest::newRow("second parish refused")
            << QList<ParishRow>{{1, "Holy Cross"}, {1, "St. Mary's"}} << 0 << 0;
    }

    void writeStoresAllOrNothing()
    {
        QFETCH(QList<ParishRow>, parishes);
        QFETCH(int, parishesStored);
        QFETCH(int, categoriesStored);
        TestEnv env(TestEnv::Start::EmptySettings);
        const QString path = env.path("New.mdb");
        TTBDataMod::createDatabaseFile(path);
        env.data.openFile(path);
        try {
            InitialRows::write(env.data.db(), parishes);
            QVERIFY(parishesStored > 0);
        } catch (const DbError &) {
            QCOMPARE(parishesStored, 0);
        }
        QCOMPARE(Sql(env.data.db(), "SELECT COUNT(*) FROM Parishes").scalar().toInt(), parishesStored);
        QCOMPARE(Sql(env.data.db(), "SELECT COUNT(*) FROM ExpCat").scalar().toInt(), categoriesStored);
    }

    void sampleDioceseIsAValidList()
    {
        const QList<ParishRow> diocese = InitialRows::sampleDiocese();
        QVERIFY(diocese.size() >= 10);
        QSet<int> ids;
        for (const ParishRow &p : diocese) {
            QVERIFY(p.parishId != 255 && !ids.contains(p.parishId));
            QVERIFY(!p.parishName.isEmpty() && p.parishName.size() <= 60);
            ids << p.parishId;
        }
        for (const QString &category : InitialRows::expenditureCategories())
            QVERIFY(!category.isEmpty() && category.size() <= 50);
    }
};

QTEST_GUILESS_MAIN(TestInitialRows)
#include "tst_initialrows.moc"
