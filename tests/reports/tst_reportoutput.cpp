#include "reports/output/OutputChooser.h"
#include "reports/output/OutputOptionsDlg.h"
#include "reports/output/ReportOutput.h"
#include "reports/output/ReportPreviewDlg.h"
#include "reports/output/PageView.h"
#include "support/FileModes.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QThread>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <QTimer>

namespace {

// Answers "Output Options" with a fixed choice; a printer choice prints into a PDF file.
struct ScriptedChooser : OutputChooser {
    OutputChoice choice;
    QString printerFile;
    int asked = 0;
    std::optional<OutputChoice> choose(const QString &, QPrinter &printer) override
    {
        ++asked;
        if (!printerFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printerFile);
        }
        return choice;
    }
};

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString statusShown()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Report Status")
            return w->findChild<QLabel *>("StatusLabel")->text();
    return QString();
}

// Three pages, noting the status window's text on each.
struct ThreePages {
    QStringList statuses;
    int calls = 0;
    qsizetype recorded = 0;  // texts the canvas kept a record of
    void operator()(ReportCanvas &c)
    {
        ++calls;
        for (const char *text : {"Seán first", "second €2.00", "third"}) {
            c.printLeft(text, 1.0);
            statuses << statusShown();
            c.newPage();
        }
        recorded = c.drawn().size();
    }
};

QWidget *statusWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Report Status")
            return w;
    return nullptr;
}

// Ten pages; the user stops the report at the third, with the status window's Cancel or with Escape.
struct StoppedOnTheThird {
    bool escape = false;
    int lastPageBegun = 0;
    void operator()(ReportCanvas &c)
    {
        for (int i = 1; i <= 10; ++i) {
            c.printLeft(QString("page %1").arg(i), 1.0);
            lastPageBegun = i;
            if (i == 3) {
                QWidget *status = statusWindow();
                if (escape)
                    QTest::keyClick(status, Qt::Key_Escape);
                else
                    QTest::mouseClick(status->findChild<QPushButton *>("CancelBtn"), Qt::LeftButton);
            }
            c.newPage();
        }
    }
};

// Runs body once a modal dialog with the title is up and has done its first drawing.
void whenModal(const QString &title, std::function<void(QWidget *)> body)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, title, body] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w->windowTitle() != title || !statusShown().isEmpty())
            return;
        timer->stop();
        timer->deleteLater();
        body(w);
    });
    timer->start();
}


ReportPreviewDlg *previewWindow()
{
    return qobject_cast<ReportPreviewDlg *>(QApplication::activeModalWidget());
}

// Runs body once the preview has laid out every page.
void whenLaidOut(std::function<void(ReportPreviewDlg *)> body)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, body] {
        ReportPreviewDlg *preview = previewWindow();
        if (!preview || !preview->laidOut())
            return;
        timer->stop();
        timer->deleteLater();
        body(preview);
    });
    timer->start();
}

// Pages that take a while to lay out, each saying how far the report is; what the preview showed
// is noted on the given page.
struct SlowPages {
    int count = 200;
    int noteOn = 150;
    int lastPageBegun = 0;
    bool cancelOn3 = false;
    bool visible = false;
    int laidOut = 0;
    int shown = 0;
    QString progress;
    void operator()(ReportCanvas &c)
    {
        for (int i = 1; i <= count; ++i) {
            lastPageBegun = i;
            c.printLeft(QString("page %1").arg(i), 1.0);
            c.reportProgress(i - 1, count);
            QThread::usleep(500);
            ReportPreviewDlg *preview = previewWindow();
            if (i == noteOn && preview) {
                visible = preview->isVisible();
                laidOut = preview->pageCount();
                shown = preview->pagesShown();
                progress = preview->findChild<QLabel *>("ProgressLabel")->text() + " / "
                           + preview->findChild<QProgressBar *>("ProgressBar")->format();
            }
            if (i == 3 && cancelOn3 && preview)
                QTest::mouseClick(preview->findChild<QPushButton *>("ProgressCancelBtn"), Qt::LeftButton);
            c.newPage();
        }
    }
};

} // namespace

class TestReportOutput : public QObject {
    Q_OBJECT
private slots:
    void fileGetsPagesTitleAndStatus();
    void printerJobIsTitledWithReportName();
    void pageRangeLimitsPrintedPages();
    void cancelDrawsNothingAndWritesNothing();
    void statusCancelStopsTheReport_data();
    void statusCancelStopsTheReport();
    void previewCancelledCloses();
    void dialogAsksFileNameAndStartsFreshEachRun();
    void cancelledFileNameReturnsToOptions();
    void previewShowsEveryPageAndPrintsThem();
    void previewShowsTheFirstPagesWhileTheRestIsLaidOut();
    void previewGoesFromPageToPageByKeyboard();
    void unwritableFileIsReported();
};

void TestReportOutput::fileGetsPagesTitleAndStatus()
{
    TestEnv env;
    // The report holds what the database holds: it is as private as the database file.
    FileModes::makePrivate(env.dbPath);
    const FileModes::SharedUmask umask;
    ScriptedChooser chooser;
    chooser.choice.destination = OutputChoice::Destination::File;
    chooser.choice.fileName = env.path("out.pdf");
    ReportOutput output(env.session);
    output.setChooser(&chooser);
    ThreePages draw;
    QVERIFY(output.run("Statement of Donations Made", std::ref(draw)));

    // Laid out once, each page going out as it is finished.
    QCOMPARE(draw.calls, 1);
    QCOMPARE(draw.statuses, QStringList({"Generating page 1", "Generating page 2", "Generating page 3"}));
    // The output keeps no record of its texts: memory does not grow with the pages.
    QCOMPARE(draw.recorded, 0);
    const QString info = run("pdfinfo", {chooser.choice.fileName});
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+3\\n")));
    QVERIFY(info.contains(QRegularExpression("Title:\\s+Statement of Donations Made\\n")));
    QVERIFY(run("pdftotext", {chooser.choice.fileName, "-"}).contains("second €2.00"));
    QCOMPARE(FileModes::access(chooser.choice.fileName), FileModes::access(env.dbPath));
    QVERIFY(!FileModes::othersMayRead(chooser.choice.fileName));
}

void TestReportOutput::printerJobIsTitledWithReportName()
{
    TestEnv env;
    ScriptedChooser chooser;
    chooser.choice.destination = OutputChoice::Destination::Printer;
    chooser.printerFile = env.path("printed.pdf");
    ReportOutput output(env.session);
    output.setChooser(&chooser);
    ThreePages draw;
    QVERIFY(output.run("Check sheet", std::ref(draw)));

    QCOMPARE(draw.statuses, QStringList({"Printing page 1", "Printing page 2", "Printing page 3"}));
    QCOMPARE(draw.recorded, 0);
    const QString info = run("pdfinfo", {chooser.printerFile});
    QVERIFY2(info.contains(QRegularExpression("Title:\\s+Check sheet\\n")), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Pages:\\s+3\\n")));
    QVERIFY(info.contains("(A4)"));
}

void TestReportOutput::pageRangeLimitsPrintedPages()
{
    TestEnv env;
    ScriptedChooser chooser;
    chooser.choice.destination = OutputChoice::Destination::Printer;
    chooser.choice.pages = {2, 2};
    chooser.printerFile = env.path("printed.pdf");
    ReportOutput output(env.session);
    output.setChooser(&chooser);
    ThreePages draw;
    QVERIFY(output.run("Check sheet", std::ref(draw)));
    QVERIFY(run("pdfinfo", {chooser.printerFile}).contains(QRegularExpression("Pages:\\s+1\\n")));
    const QString text = run("pdftotext", {chooser.printerFile, "-"});
    QVERIFY(text.contains("second"));
    QVERIFY(!text.contains("third"));
}

void TestReportOutput::cancelDrawsNothingAndWritesNothing()
{
    TestEnv env;
    ReportOutput output(env.session);
    ThreePages draw;
    bool seen = false;
    whenModal("Output Options", [&](QWidget *w) {
        seen = true;
        w->findChild<QRadioButton *>("FileRBtn")->setChecked(true);
        w->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    });
    QVERIFY(!output.run("Check sheet", std::ref(draw)));
    QVERIFY(seen);
    QCOMPARE(draw.calls, 0);
    QVERIFY(env.files.requests().isEmpty());
    QVERIFY(env.messages.shown().isEmpty());
}

void TestReportOutput::statusCancelStopsTheReport_data()
{
    QTest::addColumn<bool>("toPrinter");
    QTest::addColumn<bool>("escape");
    QTest::newRow("file, Cancel") << false << false;
    QTest::newRow("file, Escape") << false << true;
    QTest::newRow("printer, Cancel") << true << false;
}

// Nothing goes out, nothing is left under the chosen name, and nothing is said.
void TestReportOutput::statusCancelStopsTheReport()
{
    QFETCH(bool, toPrinter);
    QFETCH(bool, escape);
    TestEnv env;
    ScriptedChooser chooser;
    chooser.choice.destination = toPrinter ? OutputChoice::Destination::Printer : OutputChoice::Destination::File;
    chooser.choice.fileName = env.path("out.pdf");
    if (toPrinter)
        chooser.printerFile = env.path("printed.pdf");
    ReportOutput output(env.session);
    output.setChooser(&chooser);
    StoppedOnTheThird draw;
    draw.escape = escape;
    QVERIFY(!output.run("Check sheet", std::ref(draw)));
    // The drawing stopped as the next page began.
    QCOMPARE(draw.lastPageBegun, 3);
    QVERIFY(env.messages.shown().isEmpty());
    QVERIFY(!statusWindow());
    const QString left = toPrinter ? chooser.printerFile : chooser.choice.fileName;
    QVERIFY2(!QFile::exists(left) || run("pdftotext", {left, "-"}).trimmed().isEmpty(), qPrintable(left));
    QCOMPARE(QDir(env.dir.path()).entryList({"*.pdf*", "*out*"}, QDir::Files), QStringList());
}

// A preview stopped from its progress line while its pages are made closes by itself.
void TestReportOutput::previewCancelledCloses()
{
    TestEnv env;
    ScriptedChooser chooser;
    chooser.choice.destination = OutputChoice::Destination::Preview;
    ReportOutput output(env.session);
    output.setChooser(&chooser);
    SlowPages draw;
    draw.cancelOn3 = true;
    bool closedByTheTest = false;
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [&] {
        if (ReportPreviewDlg *w = previewWindow()) {
            closedByTheTest = true;
            w->reject();
        }
    });
    fallback.start(5000);
    output.run("Check sheet", std::ref(draw));
    QVERIFY(!closedByTheTest);
    QCOMPARE(draw.lastPageBegun, 3);
    QVERIFY(env.messages.shown().isEmpty());
}

void TestReportOutput::dialogAsksFileNameAndStartsFreshEachRun()
{
    TestEnv env;
    const QString file = env.path("check sheet.pdf");
    env.files.answer(file);
    ReportOutput output(env.session);
    ThreePages draw;
    whenModal("Output Options", [&](QWidget *w) {
        w->findChild<QRadioButton *>("FileRBtn")->setChecked(true);
        w->findChild<QRadioButton *>("SomePagesRBtn")->setChecked(true);
        w->findChild<QSpinBox *>("FromSpin")->setValue(2);
        w->findChild<QSpinBox *>("ToSpin")->setValue(3);
        w->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(output.run("Check sheet", std::ref(draw)));
    QCOMPARE(env.files.requests().size(), 1);
    QCOMPARE(env.files.requests()[0].initialName, QString("Check sheet.pdf"));
    QCOMPARE(env.files.requests()[0].defaultSuffix, QString("pdf"));
    QVERIFY(run("pdfinfo", {file}).contains(QRegularExpression("Pages:\\s+2\\n")));

    // The next run starts from the defaults again.
    bool fresh = false;
    whenModal("Output Options", [&](QWidget *w) {
        fresh = w->findChild<QRadioButton *>("PreviewRBtn")->isChecked()
                && w->findChild<QRadioButton *>("AllPagesRBtn")->isChecked()
                && w->findChild<QSpinBox *>("CopiesSpin")->value() == 1;
        qobject_cast<QDialog *>(w)->reject();
    });
    QVERIFY(!output.run("Check sheet", std::ref(draw)));
    QVERIFY(fresh);
}

void TestReportOutput::cancelledFileNameReturnsToOptions()
{
    TestEnv env;
    env.files.answer(QString());
    ReportOutput output(env.session);
    ThreePages draw;
    bool stillOpen = false;
    whenModal("Output Options", [&](QWidget *w) {
        w->findChild<QRadioButton *>("FileRBtn")->setChecked(true);
        w->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        stillOpen = w->isVisible();
        qobject_cast<QDialog *>(w)->reject();
    });
    QVERIFY(!output.run("Check sheet", std::ref(draw)));
    QVERIFY(stillOpen);
    QCOMPARE(draw.calls, 0);
    QVERIFY(QDir(env.dir.path()).entryList({"*.pdf"}).isEmpty());
}

void TestReportOutput::previewShowsEveryPageAndPrintsThem()
{
    TestEnv env;
    ScriptedChooser chooser;
    chooser.printerFile = env.path("from preview.pdf");
    ReportOutput output(env.session);
    output.setChooser(&chooser);
    ThreePages draw;
    QString title, pagesLine;
    int pages = 0;
    whenLaidOut([&](ReportPreviewDlg *preview) {
        title = preview->windowTitle();
        pages = preview->pageCount();
        pagesLine = preview->findChild<QLabel *>("ProgressLabel")->text();
        draw.statuses.clear();
        preview->print();  // what the print button does once the printer is chosen
        preview->accept();
    });
    QVERIFY(output.run("Check sheet", std::ref(draw)));
    QCOMPARE(title, QString("Report Preview"));
    QCOMPARE(pages, 3);
    QCOMPARE(pagesLine, QString("3 pages"));
    QCOMPARE(draw.statuses, QStringList({"Printing page 1", "Printing page 2", "Printing page 3"}));
    QVERIFY(run("pdfinfo", {chooser.printerFile}).contains(QRegularExpression("Pages:\\s+3\\n")));
}

// The window is up with its first pages drawn long before the last is laid out, and says how far
// the layout is.
void TestReportOutput::previewShowsTheFirstPagesWhileTheRestIsLaidOut()
{
    TestEnv env;
    ScriptedChooser chooser;
    ReportOutput output(env.session);
    output.setChooser(&chooser);
    SlowPages draw;
    bool printWaited = false;
    whenLaidOut([&](ReportPreviewDlg *preview) { preview->accept(); });
    QTimer early;
    QObject::connect(&early, &QTimer::timeout, [&] {
        if (ReportPreviewDlg *preview = previewWindow(); preview && !preview->laidOut() && preview->pageCount() > 0)
            printWaited = printWaited || !preview->findChild<QToolButton *>("PrintBtn")->isEnabled();
    });
    early.start(5);
    QVERIFY(output.run("Check sheet", std::ref(draw)));
    QVERIFY(draw.visible);
    QVERIFY2(draw.laidOut > 0 && draw.laidOut < draw.noteOn, qPrintable(QString::number(draw.laidOut)));
    QVERIFY(draw.shown > 0);
    // As it stood at the layout's last turn; about 200 pages, from how far the report said it was.
    QVERIFY2(QRegularExpression("^Generating page \\d+ / about (19\\d|20\\d) pages$").match(draw.progress).hasMatch(),
             qPrintable(draw.progress));
    QVERIFY(printWaited);
}

void TestReportOutput::previewGoesFromPageToPageByKeyboard()
{
    TestEnv env;
    ScriptedChooser chooser;
    ReportOutput output(env.session);
    output.setChooser(&chooser);
    SlowPages draw;
    draw.count = 12;
    QList<int> pages;
    double zoomed = 0, unzoomed = 0, before = 0;
    bool closed = false;
    whenLaidOut([&](ReportPreviewDlg *preview) {
        auto *view = preview->findChild<PageView *>();
        QCOMPARE(QApplication::focusWidget(), view);
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home}) {
            QTest::keyClick(view, key);
            pages << view->currentPage();
        }
        before = view->zoom();
        QTest::keyClick(view, Qt::Key_Plus);
        zoomed = view->zoom();
        QTest::keyClick(view, Qt::Key_Minus);
        QTest::keyClick(view, Qt::Key_Minus);
        unzoomed = view->zoom();
        QTest::keyClick(preview, Qt::Key_Escape);
        closed = !preview->isVisible();
    });
    QVERIFY(output.run("Check sheet", std::ref(draw)));
    QCOMPARE(pages, QList<int>({1, 2, 11, 10, 0}));
    QVERIFY(zoomed > before);
    QVERIFY(unzoomed < before);
    QVERIFY(closed);
}

void TestReportOutput::unwritableFileIsReported()
{
    TestEnv env;
    ScriptedChooser chooser;
    chooser.choice.destination = OutputChoice::Destination::File;
    chooser.choice.fileName = env.path("gone/out.pdf");
    ReportOutput output(env.session);
    output.setChooser(&chooser);
    ThreePages draw;
    env.messages.answer(Messages::Answer::Ok);
    QVERIFY(!output.run("Check sheet", std::ref(draw)));
    QCOMPARE(env.messages.last().title, QString("Report"));
    QVERIFY(env.messages.last().text.contains(QDir::toNativeSeparators(chooser.choice.fileName)));
    QVERIFY(!QFile::exists(chooser.choice.fileName));
}

QTEST_MAIN(TestReportOutput)
#include "tst_reportoutput.moc"
