#include "support/DrawnReport.h"
#include "support/FileModes.h"
#include "support/RecordingChooser.h"
#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "data/DonationStore.h"
#include "data/FileAccess.h"
#include "data/FileError.h"
#include "data/StatementStore.h"
#include "exchange/logic/CsvFile.h"
#include "exchange/logic/ReportTables.h"
#include "reference/TBEditParishionerFrm.h"
#include "reference/TBInactiveParFrm.h"
#include "reports/ParishReports.h"
#include "reports/TBPrintRptsDlg.h"
#include "reports/output/OutputOptionsDlg.h"
#include "transactions/TBAccTransaxFm.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// An independent reader of the files: Python's csv module. Every line whose first field begins
// with "Total" must equal the sum of the amount column above it (back to the last "Total for"
// line, or from the top for a grand total); each total is printed as "label=amount".
const char *TotalsChecker = R"PY(
import csv, sys
from decimal import Decimal
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.reader(f))
column = rows[0].index(sys.argv[2])
group = every = Decimal(0)
for row in rows[1:]:
    if len(row) != len(rows[0]):
        sys.exit('ragged line %r' % row)
    label, amount = row[0], Decimal(row[column] or 0)
    if label.startswith('Total'):
        expected = group if label.startswith('Total for ') else every
        if amount != expected:
            sys.exit('%s is %s, its lines add to %s' % (label, amount, expected))
        print('%s=%s' % (label, row[column]))
        group = Decimal(0)
    else:
        group += amount
        every += amount
)PY";

// The totals found, or why the file does not add up in error.
QStringList checkedTotals(const QString &file, const QString &amountColumn, QString &error)
{
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty()) {
        error = "python3 is needed to read the files back";
        return {};
    }
    QProcess p;
    p.start(python, {"-c", TotalsChecker, file, amountColumn});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        error = QString::fromUtf8(p.readAllStandardError()) + p.errorString();
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = f.readAll();
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return {"(no byte-order mark)"};
    return QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
}

} // namespace

class TestCsvFiles : public QObject {
    Q_OBJECT

private slots:
    void fieldsAreQuotedAndGuarded_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "Weekly Offertory" << "Weekly Offertory";
        QTest::newRow("fada and euro") << "Seán, €5" << "\"Seán, €5\"";
        QTest::newRow("quote") << "the \"Mill\"" << "\"the \"\"Mill\"\"\"";
        QTest::newRow("line break") << "Main St\nKilmore" << "\"Main St\nKilmore\"";
        QTest::newRow("formula") << "=HYPERLINK(\"x\")" << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::newRow("plus") << "+353 1 234" << "'+353 1 234";
        QTest::newRow("minus text") << "-1+2" << "'-1+2";
        QTest::newRow("at sign") << "@SUM(A1)" << "'@SUM(A1)";
        QTest::newRow("negative amount") << "-12.50" << "-12.50";
        QTest::newRow("empty") << "" << "";
    }
    void fieldsAreQuotedAndGuarded()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(CsvFile::field(text), written);
    }

    void fileHasMarkHeadingsAndCrlfLines()
    {
        const CsvFile::Table t{{"Fund", "Amount"}, {{"Dues", CsvFile::amount(Money::fromCents(-5))}}};
        QCOMPARE(CsvFile::text(t), QByteArray("\xEF\xBB\xBF" "Fund,Amount\r\nDues,-0.05\r\n"));
        QCOMPARE(CsvFile::date(QDate(2026, 3, 7)), QString("07/03/2026"));
    }

    // The file follows the database, whatever that allows, also when it replaces an older file.
    void savedFileIsAsPrivateAsTheDatabase()
    {
        TestEnv env;
        const QStringList before = QDir(env.dir.path()).entryList(QDir::Files);
        const QString path = env.path("list.csv");
        for (const bool othersRead : {false, true}) {
            if (othersRead)
                FileModes::letOthersRead(env.dbPath);
            else
                FileModes::makePrivate(env.dbPath);
            CsvFile::save(path, {{"A"}, {{"1"}}}, env.dbPath);
            QCOMPARE(FileModes::access(path), FileModes::access(env.dbPath));
            QCOMPARE(FileModes::othersMayRead(path), othersRead);
        }
        // Nothing is left beside it.
        QCOMPARE(QDir(env.dir.path()).entryList(QDir::Files).size(), before.size() + 1);

        const QString nowhere = env.path("no such folder/list.csv");
        QVERIFY_THROWS_EXCEPTION(FileError, CsvFile::save(nowhere, {{"A"}, {}}, env.dbPath));
        QVERIFY(!QFile::exists(nowhere));
    }

    // Before it takes the database's permissions the file being written is its owner's alone, so
    // nobody can open it then and read on what is written later; a shared machine's umask lets all read.
    void fileBeingWrittenIsPrivateFromTheStart()
    {
        if (!FileModes::Available)
            QSKIP("Windows keeps no permission bits: the file being written is opened unshared there");
#ifndef Q_OS_WIN
        const FileModes::SharedUmask umask;
        QTemporaryDir dir;
        QSaveFile file(dir.filePath("list.csv"));
        QVERIFY(FileAccess::openPrivately(file));
        // Asked of the open file: it may have no name yet, or a passing one.
        struct stat made {};
        QCOMPARE(::fstat(file.handle(), &made), 0);
        QCOMPARE(int(made.st_mode & 0777), 0600);
        file.cancelWriting();
#endif
    }

    // Each report's file holds its rows and totals; Python adds them up, and the totals it finds
    // are those the printed report shows.
    void reportFilesAddUpAsPrinted_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("amountColumn");
        QTest::addColumn<int>("totals");
        QTest::newRow("donations summary") << "donations" << "Total" << 1;
        QTest::newRow("fund summary") << "fundSummary" << "Total" << 1;
        QTest::newRow("fund detail") << "fundDetail" << "Total" << 3;
        QTest::newRow("account summary") << "accountSummary" << "Credits" << 1;
        QTest::newRow("account expenditure") << "expenditure" << "Amount" << 2;
    }
    void reportFilesAddUpAsPrinted()
    {
        QFETCH(QString, report);
        QFETCH(QString, amountColumn);
        QFETCH(int, totals);
        TestEnv env;
        const PreparedReport r = report == "donations"        ? ParishReports::donationsSummary(env.session)
                                 : report == "fundSummary"    ? ParishReports::fundSummary(env.session)
                                 : report == "fundDetail"     ? ParishReports::fundDetail(env.session)
                                 : report == "accountSummary" ? ParishReports::accountSummary(env.session)
                                                              : ParishReports::accountExpenditure(env.session, {});
        QVERIFY(r.table);
        const QString path = env.path("report.csv");
        CsvFile::save(path, r.table(), env.dbPath);
        QString error;
        const QStringList found = checkedTotals(path, amountColumn, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(found.size() >= totals, qPrintable(found.join(" | ")));
        const DrawnReport drawn(r.draw);
        for (const QString &total : found) {
            const Money amount = *Money::parse(total.section('=', 1));
            QVERIFY2(drawn.find(amount.euro()) || drawn.find(amount.plain()), qPrintable(total));
        }
    }

    // The check sheet counts and adds up the day's envelopes; a statement ends each year with its total.
    void checkSheetAndStatementFiles()
    {
        TestEnv env;
        const QList<EnvelopeRow> envelopes =
            DonationStore(env.data).envelopesOfDay(Fixture::Parish, Fixture::FundOffertory, QDate(Fixture::Year, 3, 1));
        const CsvFile::Table sheet = ReportTables::checkSheet(envelopes);
        QCOMPARE(sheet.rows.size(), 4);
        QCOMPARE(sheet.rows.first(), (QStringList{"Weekly Offertory", "01/03/2026", "1", "10.00"}));
        QCOMPARE(sheet.rows.last(), (QStringList{"Total", "", "3", "35.00"}));

        const StatementRows rows = StatementStore(env.data).statements(Fixture::Parish, Fixture::EnvSean);
        const CsvFile::Table statement = ReportTables::statement(rows);
        QCOMPARE(statement.headings, (QStringList{"Env. No.", "Year", "Date", "Fund", "Amount"}));
        int totals = 0;
        for (const QStringList &line : statement.rows)
            if (line.value(3) == "Total donations for period") {
                const StatementYear &year = rows.years.at(totals++);
                QCOMPARE(line, (QStringList{"1", QString::number(year.year), "", "Total donations for period",
                                            year.total().plain()}));
            }
        QCOMPARE(totals, rows.years.size());
    }

    // The tax refund's year list: a group total for each of the four groups, then the total.
    void yearListFileAddsUp()
    {
        TestEnv env;
        const auto line = [](int envNo, const char *last, qint64 cents) {
            ParishionerRow p;
            p.envNo = envNo;
            p.lastName = last;
            return TaxYear::ListLine{{p, Money::fromCents(cents)}, std::nullopt};
        };
        TaxYear::YearList list;
        list.year = Fixture::Year;
        list.certified = {line(1, "Ó Briain", 25000), line(4, "=Kelly", 30050)};
        list.overCap = {line(9, "Walsh", 1000000)};
        const QString path = env.path("year.csv");
        CsvFile::save(path, ReportTables::yearList(list), env.dbPath);
        QString error;
        const QStringList totals = checkedTotals(path, "Year total", error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(totals.size(), 5);
        QVERIFY(totals.first().startsWith("Total for Certified=550.50"));
        QCOMPARE(totals.last(), QString("Total=10550.50"));
        QVERIFY(!fileLines(path).filter(",'=Kelly,").isEmpty());
    }

    void outputOptionsOfferCsvForReportsOfRows()
    {
        TestEnv env;
        QPrinter printer;
        {
            OutputOptionsDlg dialog(printer, env.files, "Fund Summary", false);
            QVERIFY(child<QRadioButton>(dialog, "CsvRBtn")->isHidden());
        }
        OutputOptionsDlg dialog(printer, env.files, "Fund Summary", true);
        dialog.show();
        auto *csv = child<QRadioButton>(dialog, "CsvRBtn");
        QVERIFY(csv->isVisible());
        QCOMPARE(csv->text(), QString("&CSV file"));
        csv->click();
        QVERIFY(!child<QGroupBox>(dialog, "PagesGrp")->isEnabled());
        env.files.answer(env.path("Fund Summary.csv"));
        dialog.accept();
        QCOMPARE(env.files.requests().last().initialName, QString("Fund Summary.csv"));
        QCOMPARE(env.files.requests().last().filter, QString("CSV files (*.csv)"));
        QCOMPARE(dialog.choice().destination, OutputChoice::Destination::Csv);
        QCOMPARE(dialog.choice().fileName, env.path("Fund Summary.csv"));
    }

    // Through the print dialog: the labels as an address list.
    void printDialogSavesTheAddressList()
    {
        TestEnv env;
        TTBPrintRptsDlg dlg(env.session);
        RecordingChooser chooser(env.path("Address Labels.csv"));
        chooser.choice.destination = OutputChoice::Destination::Csv;
        dlg.setOutputChooser(&chooser);
        dlg.show();
        child<QTabWidget>(dlg, "PageControl")->setCurrentIndex(3);
        child<QPushButton>(dlg, "PrPrintBtn")->click();
        const QStringList lines = fileLines(chooser.choice.fileName);
        QCOMPARE(lines.value(0), QString("Env. No.,First Name,Last Name,Additional First Name,Additional Last Name,"
                                         "Address 1,Address 2,Address 3,Region"));
        QVERIFY2(lines.filter("Seán,Ó Briain,Máire").size() == 1, qPrintable(lines.join('\n')));
        QVERIFY(lines.filter("Murphy").isEmpty()); // retired: no label
    }

    void listScreensSaveTheirRows_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("inFile");
        QTest::addColumn<QStringList>("notInFile");
        QTest::newRow("parishioners") << "register" << "Parishioners.csv" << "Env. No."
                                      << QStringList{"Ó Briain", "1234567T"} << QStringList{"Murphy", "Walsh"};
        QTest::newRow("inactive parishioners") << "inactive" << "Removed parishioners.csv" << "Env. No."
                                               << QStringList{"Murphy", "Byrne"} << QStringList{"Ó Briain"};
        QTest::newRow("account transactions") << "transactions" << "Parish Current Account 2026.csv" << "Cr/Db"
                                              << QStringList{"Total credits", "Total debits"} << QStringList{};
    }
    void listScreensSaveTheirRows()
    {
        QFETCH(QString, screen);
        QFETCH(QString, suggested);
        QFETCH(QString, heading);
        QFETCH(QStringList, inFile);
        QFETCH(QStringList, notInFile);
        TestEnv env;
        std::unique_ptr<QDialog> s;
        if (screen == "register")
            s = std::make_unique<TTBEditParishionerFrm>(env.session);
        else if (screen == "inactive")
            s = std::make_unique<TTBInactiveParFrm>(env.session);
        else
            s = std::make_unique<TTBAccTransaxFm>(env.session);
        s->show();
        if (screen == "transactions") {
            auto *combo = child<QComboBox>(*s, "AccountNameCombo");
            combo->setCurrentIndex(combo->findText("Parish Current Account"));
        }
        const QString path = env.path("list.csv");
        env.files.answer(path);
        child<QPushButton>(*s, "CsvBtn")->click();
        QCOMPARE(env.files.requests().last().initialName, suggested);
        const QStringList lines = fileLines(path);
        QCOMPARE(lines.value(0).section(',', 0, 0), heading);
        for (const QString &text : inFile)
            QVERIFY2(!lines.filter(text).isEmpty(), qPrintable(text));
        for (const QString &text : notInFile)
            QVERIFY2(lines.filter(text).isEmpty(), qPrintable(text));
        QVERIFY(env.messages.shown().isEmpty());
    }
};

QTEST_MAIN(TestCsvFiles)
#include "tst_csvfiles.moc"
