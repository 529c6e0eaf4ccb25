// The register and the donation history brought in from a spreadsheet's CSV file: the preview,
// the check that lists every refused row, the import in one go, and the encodings and separators
// spreadsheets save.
#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "data/DonationStore.h"
#include "data/ParishionerStore.h"
#include "data/RegionStore.h"
#include "data/Sql.h"
#include "exchange/TBImportPreview.h"
#include "exchange/logic/DonationImport.h"
#include "exchange/logic/ImportValues.h"
#include "exchange/logic/RegisterImport.h"
#include "ui/HelpPanel.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

namespace {

constexpr int Parish = Fixture::Parish;

QString writeFile(TestEnv &env, const QByteArray &bytes, const QString &name = QStringLiteral("import.csv"))
{
    QFile f(env.path(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    return f.fileName();
}

int count(TestEnv &env, const QString &table)
{
    return Sql(env.data.db(), "SELECT COUNT(*) FROM " + table).scalar().toInt();
}

// What the refusal grid lists: "line: reason" per row.
QStringList refusals(TTBImportPreview &preview)
{
    const QAbstractItemModel *m = child<QTableView>(preview, "RefusalGrid")->model();
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 0).data().toString() + ": " + m->index(r, 1).data().toString();
    return out;
}

QList<int> choices(TTBImportPreview &preview) { return preview.columnFields(); }

const QByteArray RegisterHeadings = "Env. No.,First Name,Last Name,Address 1,Region,Active,Notes\r\n";
const QByteArray DonationHeadings = "Envelope,Date,Fund,Amount\r\n";

} // namespace

class TestImports : public QObject {
    Q_OBJECT

private slots:
    // The file's own form is found, the first rows shown, and the columns guessed from the
    // headings; the heading box is off for a file of data alone.
    void previewShowsTheFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("separator");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<bool>("headings");
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<QString>("firstCell");
        using R = RegisterImport;
        QTest::newRow("program's own register file")
            << QByteArray("\xEF\xBB\xBF") + RegisterHeadings + "7,Seán,Ó Briain,Main St,Kilmore Village,Yes,\r\n"
            << 0 << 0 << true << QList<int>{R::EnvNo, R::FirstName, R::LastName, R::Addr1, R::Region, R::Active, R::Notes}
            << "7";
        QTest::newRow("semicolons, Windows-1252, other headings")
            << QByteArray("Surname;Forename;Street;Phone\r\nO'Brien;Se\xE1n;Main St;087\r\n") << 1 << 1 << true
            << QList<int>{R::LastName, R::FirstName, R::Addr1, -1} << "O'Brien";
        QTest::newRow("no headings") << QByteArray("Murphy,John,12 Main St\r\nKelly,Mary,3 High St\r\n") << 0 << 0
                                     << false << QList<int>{-1, -1, -1} << "Murphy";
    }
    void previewShowsTheFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, separator);
        QFETCH(int, encoding);
        QFETCH(bool, headings);
        QFETCH(QList<int>, fields);
        QFETCH(QString, firstCell);
        TestEnv env;
        RegisterImport job(env.session);
        const QString path = writeFile(env, bytes);
        TTBImportPreview preview(env.session, job, path);
        QCOMPARE(preview.windowTitle(), QString("Import parishioners"));
        QCOMPARE(child<QLabel>(preview, "FileNameText")->text(), QDir::toNativeSeparators(path));
        QCOMPARE(child<QComboBox>(preview, "SeparatorCombo")->currentIndex(), separator);
        QCOMPARE(child<QComboBox>(preview, "EncodingCombo")->currentIndex(), encoding);
        QCOMPARE(child<QCheckBox>(preview, "HeadingsChk")->isChecked(), headings);
        QCOMPARE(choices(preview), fields);
        const QAbstractItemModel *grid = child<QTableView>(preview, "PreviewGrid")->model();
        QCOMPARE(grid->index(0, 0).data().toString(), firstCell);
        // The row's line in the file heads it.
        QCOMPARE(grid->headerData(0, Qt::Vertical).toString(), headings ? QString("2") : QString("1"));
        QCOMPARE(child<QComboBox>(preview, "ColumnCombo0")->itemText(0), QString("Not used"));
    }

    // A field fills one column: giving it to a second column takes it from the first. Changing
    // the separator reads the file again and guesses anew.
    void columnChoicesAndFormatChanges()
    {
        TestEnv env;
        RegisterImport job(env.session);
        TTBImportPreview preview(env.session, job, writeFile(env, "Last Name;First Name\r\nKelly;Mary\r\n"));
        QCOMPARE(choices(preview), (QList<int>{RegisterImport::LastName, RegisterImport::FirstName}));
        auto *second = child<QComboBox>(preview, "ColumnCombo1");
        second->setCurrentIndex(RegisterImport::LastName + 1);
        emit second->activated(second->currentIndex());
        QCOMPARE(choices(preview), (QList<int>{-1, RegisterImport::LastName}));

        auto *separator = child<QComboBox>(preview, "SeparatorCombo");
        separator->setCurrentIndex(0);
        emit separator->activated(0);
        QCOMPARE(choices(preview), QList<int>{-1}); // "Last Name;First Name" is one heading now
        QCOMPARE(child<QTableView>(preview, "PreviewGrid")->model()->index(0, 0).data().toString(),
                 QString("Kelly;Mary"));
    }

    // The keyboard reaches every choice: Tab runs from the heading box through the columns' choices
    // to the grid.
    void tabReachesTheColumnChoices()
    {
        TestEnv env;
        RegisterImport job(env.session);
        TTBImportPreview preview(env.session, job, writeFile(env, RegisterHeadings + "8,A,B,,,,\r\n"));
        preview.show();
        // The widget Tab moves to: the next in the focus chain that takes Tab and is shown.
        const auto next = [&](QWidget *w) {
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&preview) || !w->isEnabled());
            return w;
        };
        QWidget *at = child<QCheckBox>(preview, "HeadingsChk");
        for (int c = 0; c < 7; ++c) {
            at = next(at);
            QCOMPARE(at->objectName(), QString("ColumnCombo%1").arg(c));
        }
        QCOMPARE(next(at)->objectName(), QString("PreviewGrid"));
        // A choice reached by Tab brings its column into view.
        auto *last = child<QComboBox>(preview, "ColumnCombo6");
        preview.resize(400, preview.height());
        QApplication::processEvents();
        const QTableView *grid = child<QTableView>(preview, "PreviewGrid");
        const auto inView = [&] {
            return grid->horizontalHeader()->sectionViewportPosition(6) + grid->columnWidth(6) <= grid->viewport()->width();
        };
        QVERIFY(!inView());
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(last, &focus);
        QVERIFY(inView());
    }

    // "More help..." opens each import's own page of the help book.
    void helpPages()
    {
        TestEnv env;
        RegisterImport registerJob(env.session);
        DonationImport donationJob(env.session);
        for (ImportJob *job : {static_cast<ImportJob *>(&registerJob), static_cast<ImportJob *>(&donationJob)}) {
            TTBImportPreview preview(env.session, *job, writeFile(env, RegisterHeadings));
            preview.helpPanel()->moreHelpButton()->click();
            QCOMPARE(env.help.topics.last(), job->helpTopic());
            QVERIFY(QFile::exists(":/help/" + job->helpTopic() + ".html"));
        }
    }

    // Alt and a letter reach every button and every box that has a label, one letter each.
    void everyAcceleratorIsItsOwn()
    {
        TestEnv env;
        RegisterImport job(env.session);
        TTBImportPreview preview(env.session, job, writeFile(env, RegisterHeadings));
        QStringList letters;
        const auto letter = [](const QString &text) {
            const qsizetype at = text.indexOf(QRegularExpression("&[^&]"));
            return at < 0 ? QString() : text.mid(at + 1, 1).toLower();
        };
        for (const QAbstractButton *b : preview.findChildren<QAbstractButton *>())
            if (!letter(b->text()).isEmpty())
                letters << letter(b->text());
        for (const QLabel *l : preview.findChildren<QLabel *>())
            if (l->buddy() && !letter(l->text()).isEmpty())
                letters << letter(l->text());
        QCOMPARE(letters.size(), 8);
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
    }

    // The register: numbers the file gives are kept, the others handed out above every number,
    // regions the parish lacks made once the user agrees, the values read as a user means them.
    void registerBroughtIn()
    {
        TestEnv env;
        const int before = count(env, "Parishioner");
        RegisterImport job(env.session);
        TTBImportPreview preview(env.session, job,
                                 writeFile(env, RegisterHeadings + "200,Seán,Ó Briain,Main St,kilmore village,Yes,\r\n"
                                                                   ",Nóra,Ní Bhriain,\"1 Quay, Cobh\",Hill Road,no,\"two\r\nlines\"\r\n"
                                                                   "150,Tom,Kelly,,Hill Road,,'=not a formula\r\n"));
        env.messages.answer(Messages::Answer::Yes); // create "Hill Road"
        child<QPushButton>(preview, "CheckBtn")->click();
        QVERIFY(env.messages.last().text.contains("   Hill Road"));
        QCOMPARE(env.messages.last().buttons, Messages::Buttons::YesNo);
        QCOMPARE(refusals(preview), QStringList());
        QCOMPARE(child<QLabel>(preview, "CheckText")->text(), QString("Every row can be brought in: 3."));
        env.messages.answer(Messages::Answer::Ok);
        child<QPushButton>(preview, "ImportBtn")->click();
        QCOMPARE(env.messages.last().text, QString("Rows brought in: 3."));
        QCOMPARE(preview.result(), int(QDialog::Accepted));

        QCOMPARE(count(env, "Parishioner"), before + 3);
        ParishionerStore store(env.data);
        const ParishionerRow sean = *store.envelopeOwner(Parish, 200);
        QCOMPARE(sean.lastName, QString("Ó Briain"));
        QCOMPARE(sean.region, Fixture::RegionVillage);
        QVERIFY(sean.active);
        const ParishionerRow tom = *store.envelopeOwner(Parish, 150);
        QCOMPARE(tom.notes, QString("=not a formula"));
        const int hill = RegionStore(env.data).idByName(Parish, "Hill Road");
        QVERIFY(hill > 0);
        QCOMPARE(tom.region, hill);
        // The row without a number got the next one the database hands out: above 200.
        const ParishionerRow nora = *store.envelopeOwner(Parish, 201);
        QCOMPARE(nora.addr1, QString("1 Quay, Cobh"));
        QCOMPARE(nora.notes, QString("two\r\nlines"));
        QVERIFY(!nora.active);
        QCOMPARE(nora.region, hill);
    }

    // A cancel while the rows are stored leaves nothing of them, regions included.
    void cancelWhileStoringStoresNothing()
    {
        TestEnv env;
        const int parishioners = count(env, "Parishioner"), regions = count(env, "ParishSubregion");
        RegisterImport job(env.session);
        job.start();
        for (int i = 0; i < 1200; ++i)
            QCOMPARE(job.check({i + 2, {QString(), "Ann", QString("Dunne %1").arg(i), {}, {}, {}, {}, {}, "Hill Road",
                                        {}, {}, {}, {}}}),
                     QString());
        env.messages.answer(Messages::Answer::Yes);
        QVERIFY(job.settle(env.messages).isEmpty());
        qint64 reports = 0;
        QVERIFY(!job.store([&](qint64, qint64) { return ++reports < 2; }, {}, {}));
        QCOMPARE(reports, qint64(2));
        QCOMPARE(count(env, "Parishioner"), parishioners);
        QCOMPARE(count(env, "ParishSubregion"), regions);
    }

    // Each bad line is refused with its line and reason, before anything is stored; declining
    // to bring in the others stores nothing, not even a region.
    void registerRefusals_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("number held in the register") << QByteArray("1,Ann,Dunne,,,,") << "envelope number 1 is already used in the register";
        QTest::newRow("number of another parish") << QByteArray("5,Ann,Dunne,,,,") << "envelope number 5 is already used in the register";
        QTest::newRow("number twice in the file") << QByteArray("100,Ann,Dunne,,,,") << "envelope number 100 is given twice in the file (first on line 2)";
        QTest::newRow("not a number") << QByteArray("1a,Ann,Dunne,,,,") << "\"1a\" is not an envelope number";
        QTest::newRow("beyond nine digits") << QByteArray("2147483647,Ann,Dunne,,,,") << "\"2147483647\" is not an envelope number";
        QTest::newRow("no name") << QByteArray(",,,Main St,,,") << "it has no name";
        QTest::newRow("unknown region, not made") << QByteArray(",Ann,Dunne,,Nowhere,,") << "the region \"Nowhere\" is not one of the parish's regions";
        QTest::newRow("bad active value") << QByteArray(",Ann,Dunne,,,maybe,") << "the Active value \"maybe\" is not yes or no";
        QTest::newRow("name too long") << QByteArray(",Ann,") + QByteArray(51, 'x') + ",,,," << "the Last Name is longer than 50 characters";
        QTest::newRow("separator unquoted") << QByteArray(",Ann,Dunne,1 Main St, Cork,,yes,call after 6") << "it has 8 fields where the first line has 7";
    }
    void registerRefusals()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        TestEnv env;
        const int parishioners = count(env, "Parishioner"), regions = count(env, "ParishSubregion");
        RegisterImport job(env.session);
        TTBImportPreview preview(env.session, job,
                                 writeFile(env, RegisterHeadings + "100,Tom,Kelly,,,,\r\n" + line + "\r\n,Mary,Burke,,,,\r\n"));
        if (line.contains("Nowhere"))
            env.messages.answer(Messages::Answer::No);
        child<QPushButton>(preview, "CheckBtn")->click();
        const QStringList listed = refusals(preview);
        QCOMPARE(listed.size(), 1);
        QVERIFY2(listed.first().startsWith("3: " + reason), qPrintable(listed.first()));
        QCOMPARE(child<QLabel>(preview, "CheckText")->text(), QString("Rows that can be brought in: 2. Refused: 1 (listed below)."));
        env.messages.answer(Messages::Answer::No);
        child<QPushButton>(preview, "ImportBtn")->click();
        QCOMPARE(env.messages.last().title, QString("Confirm"));
        QVERIFY(env.messages.last().text.contains("Rows of the file refused, listed in the screen: 1."));
        QCOMPARE(env.messages.last().byDefault, Messages::Default::Decline);
        QCOMPARE(count(env, "Parishioner"), parishioners);
        QCOMPARE(count(env, "ParishSubregion"), regions);
        QCOMPARE(preview.result(), 0);
    }

    void donationsBroughtIn()
    {
        TestEnv env;
        const int before = count(env, "Donations");
        DonationImport job(env.session);
        TTBImportPreview preview(env.session, job,
                                 writeFile(env, DonationHeadings + "1,07/03/2026,Weekly Offertory,10.00\r\n"
                                                                   "3,7/3/2026,weekly offertory,\"2,50\"\r\n"
                                                                   "2,2026-03-08,Christmas Dues,\"€1,234.56\"\r\n"
                                                                   "2,08.03.2025,Christmas Dues,5\r\n"));
        child<QPushButton>(preview, "CheckBtn")->click();
        QCOMPARE(refusals(preview), QStringList());
        // The summary names every fund's rows and total, and the grand total; Cancel stores nothing.
        env.messages.answer(Messages::Answer::Cancel);
        child<QPushButton>(preview, "ImportBtn")->click();
        const QString summary = env.messages.last().text;
        QCOMPARE(env.messages.last().buttons, Messages::Buttons::OkCancel);
        QVERIFY2(summary.startsWith("Donations to store: 4, dated 08/03/2025 to 08/03/2026."), qPrintable(summary));
        QVERIFY2(summary.contains("Fund, year: total (number of donations)\r\n"
                                  "   Christmas Dues, 2025: €5.00 (1)\r\n"
                                  "   Christmas Dues, 2026: €1234.56 (1)\r\n"
                                  "   Weekly Offertory, 2026: €12.50 (2)\r\n"),
                 qPrintable(summary));
        QVERIFY2(summary.contains("Total: €1252.06"), qPrintable(summary));
        QCOMPARE(count(env, "Donations"), before);

        env.messages.answer(Messages::Answer::Ok).answer(Messages::Answer::Ok);
        child<QPushButton>(preview, "ImportBtn")->click();
        QCOMPARE(env.messages.last().text, QString("Rows brought in: 4."));
        QCOMPARE(count(env, "Donations"), before + 4);
        // Stored as envelope entry stores them: the day, no time, so the day's check sheet lists them.
        const QList<EnvelopeRow> day =
            DonationStore(env.data).envelopesOfDay(Parish, Fixture::FundOffertory, QDate(2026, 3, 7));
        QCOMPARE(day.size(), 2);
        QCOMPARE(day.at(1).envNo, Fixture::EnvRetired);
        QCOMPARE(day.at(1).amount, Money::fromCents(250));
        QCOMPARE(DonationStore(env.data).envelopesOfDay(Parish, Fixture::FundChristmasPrev, QDate(2025, 3, 8)).size(), 1);
    }

    void donationRefusals_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown envelope") << QByteArray("999,07/03/2026,Weekly Offertory,10") << "envelope 999 is not in the parish's register";
        QTest::newRow("another parish's envelope") << QByteArray("5,07/03/2026,Weekly Offertory,10") << "envelope 5 is not in the parish's register";
        QTest::newRow("no envelope") << QByteArray(",07/03/2026,Weekly Offertory,10") << "it has no envelope number";
        QTest::newRow("bad date") << QByteArray("1,31/02/2026,Weekly Offertory,10") << "\"31/02/2026\" is not a date in the form dd/mm/yyyy";
        QTest::newRow("two-digit year") << QByteArray("1,07/03/26,Weekly Offertory,10") << "\"07/03/26\" is not a date in the form dd/mm/yyyy";
        QTest::newRow("no accounting year") << QByteArray("1,07/03/2027,Weekly Offertory,10") << "there is no accounting year 2027: the parish has no fund in it";
        QTest::newRow("archived year") << QByteArray("1,07/03/2024,Weekly Offertory,10") << "07/03/2024 is in 2024, a year that is archived (closed): its donations are kept in its archive";
        QTest::newRow("no such fund that year") << QByteArray("1,07/03/2025,Roof Appeal,10") << "there is no fund \"Roof Appeal\" in 2025";
        QTest::newRow("ambiguous amount") << QByteArray("1,07/03/2026,Weekly Offertory,\"1,234\"") << "the amount \"1,234\" could be read two ways";
        QTest::newRow("three decimals") << QByteArray("1,07/03/2026,Weekly Offertory,1.2345") << "the amount \"1.2345\" has more than two decimals";
        QTest::newRow("not a number") << QByteArray("1,07/03/2026,Weekly Offertory,ten") << "the amount \"ten\" is not a number";
        QTest::newRow("negative") << QByteArray("1,07/03/2026,Weekly Offertory,-5") << "the amount \"-5\" is not above €0.00";
        QTest::newRow("no amount") << QByteArray("1,07/03/2026,Weekly Offertory,") << "it has no amount";
    }
    void donationRefusals()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, reason);
        TestEnv env;
        env.recordArchive(2024);
        const int before = count(env, "Donations");
        DonationImport job(env.session);
        TTBImportPreview preview(env.session, job,
                                 writeFile(env, DonationHeadings + "1,07/03/2026,Weekly Offertory,10\r\n" + line + "\r\n"));
        child<QPushButton>(preview, "CheckBtn")->click();
        const QStringList listed = refusals(preview);
        QCOMPARE(listed.size(), 1);
        QVERIFY2(listed.first().startsWith("3: " + reason), qPrintable(listed.first()));
        env.messages.answer(Messages::Answer::No);
        child<QPushButton>(preview, "ImportBtn")->click();
        QCOMPARE(count(env, "Donations"), before);
    }

    // Amounts as spreadsheets write them, and the ones that could be read two ways.
    void amounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("point") << "12.50" << qint64(1250) << true;
        QTest::newRow("comma") << "12,5" << qint64(1250) << true;
        QTest::newRow("euro sign, grouping, point") << "€1,234.56" << qint64(123456) << true;
        QTest::newRow("grouping points, comma") << "1.234.567,89" << qint64(123456789) << true;
        QTest::newRow("euro after, space grouping") << "1 234,50 €" << qint64(123450) << true;
        QTest::newRow("whole") << "7" << qint64(700) << true;
        QTest::newRow("brackets negative") << "(3.00)" << qint64(-300) << true;
        QTest::newRow("grouped whole") << "1,234,567" << qint64(123456700) << true;
        QTest::newRow("comma thousands or decimals") << "1,234" << qint64(0) << false;
        QTest::newRow("point thousands or decimals") << "1.234" << qint64(0) << false;
        QTest::newRow("bad groups") << "12,34.50" << qint64(0) << false;
        QTest::newRow("two decimal marks") << "1.234.56" << qint64(0) << false;
        QTest::newRow("exponent") << "1e3" << qint64(0) << false;
    }
    void amounts()
    {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        QFETCH(bool, accepted);
        QString why;
        const std::optional<Money> m = ImportValues::amount(text, &why);
        if (!accepted) {
            QVERIFY(!m);
            QVERIFY(why.contains(text.trimmed()));
        } else {
            QVERIFY2(m, qPrintable(why));
            QCOMPARE(m->cents(), cents);
        }
    }

    // A spreadsheet's file in each form it saves: the same row stored the same way.
    void encodingsAndSeparators_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString row = QStringLiteral("1;07/03/2026;Weekly Offertory;€12,50\r\n");
        QTest::newRow("UTF-8 with BOM, semicolons") << QByteArray("\xEF\xBB\xBF") + QByteArray(DonationHeadings).replace(',', ';') + row.toUtf8();
        QTest::newRow("UTF-8, semicolons") << QByteArray(DonationHeadings).replace(',', ';') + row.toUtf8();
        QTest::newRow("Windows-1252, semicolons") << QByteArray(DonationHeadings).replace(',', ';') + "1;07/03/2026;Weekly Offertory;\x80" "12,50\r\n";
        QTest::newRow("UTF-8, commas, LF") << QByteArray("Envelope,Date,Fund,Amount\n1,07/03/2026,Weekly Offertory,\"€12,50\"\n");
    }
    void encodingsAndSeparators()
    {
        QFETCH(QByteArray, bytes);
        TestEnv env;
        DonationImport job(env.session);
        TTBImportPreview preview(env.session, job, writeFile(env, bytes));
        child<QPushButton>(preview, "CheckBtn")->click();
        QCOMPARE(refusals(preview), QStringList());
        env.messages.answer(Messages::Answer::Ok).answer(Messages::Answer::Ok);
        child<QPushButton>(preview, "ImportBtn")->click();
        const QList<EnvelopeRow> day =
            DonationStore(env.data).envelopesOfDay(Parish, Fixture::FundOffertory, QDate(2026, 3, 7));
        QCOMPARE(day.size(), 1);
        QCOMPARE(day.first().amount, Money::fromCents(1250));
    }

    // Fadas and the euro sign of an older spreadsheet's file reach the register right.
    void windows1252Register()
    {
        TestEnv env;
        RegisterImport job(env.session);
        TTBImportPreview preview(env.session, job,
                                 writeFile(env, "Last Name;First Name;Notes\r\n\xD3 Briain;Se\xE1n;\x80" "5 a week \x96 by post\r\n"));
        QCOMPARE(child<QComboBox>(preview, "EncodingCombo")->currentText(), QString("Windows-1252"));
        child<QPushButton>(preview, "CheckBtn")->click();
        env.messages.answer(Messages::Answer::Ok);
        child<QPushButton>(preview, "ImportBtn")->click();
        const QList<ParishionerRow> all = ParishionerStore(env.data).ofParish(Parish, ParishionerStore::Order::EnvNo);
        QCOMPARE(all.last().lastName, QString("Ó Briain"));
        QCOMPARE(all.last().firstName, QString("Seán"));
        QCOMPARE(all.last().notes, QString("€5 a week – by post"));
    }

    // A file the reader refuses never opens a preview: the error names the file and the line.
    void refusedFileShownAsError()
    {
        TestEnv env;
        QByteArray bytes = DonationHeadings;
        for (int i = 0; i < 30; ++i)
            bytes += "1,07/03/2026,Weekly Offertory,1\n";
        const QString path = writeFile(env, bytes + "1,07/03/2026,\"Weekly Offertory,1\n");
        DonationImport job(env.session);
        TTBImportPreview preview(env.session, job, path);
        env.messages.expectError();
        child<QPushButton>(preview, "CheckBtn")->click();
        QVERIFY(env.messages.last().isError);
        QVERIFY(env.messages.last().text.contains(QDir::toNativeSeparators(path)));
        QVERIFY(env.messages.last().text.contains("begins on line 32"));
        QVERIFY(!child<QPushButton>(preview, "ImportBtn")->isEnabled());

        env.files.answer(writeFile(env, QByteArray(), "empty.csv"));
        env.messages.expectError();
        QVERIFY(!TTBImportPreview::run(env.session, job, nullptr));
        QVERIFY(env.messages.last().text.contains("empty.csv\" cannot be read as a CSV file: it is empty."));
        QCOMPARE(env.files.requests().last().title, QString("Import donations"));
    }
};

QTEST_MAIN(TestImports)
#include "tst_imports.moc"
