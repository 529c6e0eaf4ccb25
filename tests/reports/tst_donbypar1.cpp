#include "reports/TBDonByPar1.h"
#include "support/RecordingChooser.h"
#include "support/TestEnv.h"

#include "data/Sql.h"

#include "ui/HelpPanel.h"
#include "ui/ScreenStyle.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

QList<int> gridEnvelopes(TTBDonByPar1 &screen)
{
    const QAbstractItemModel *m = screen.findChild<QTableView *>("DBGrid1")->model();
    QList<int> envs;
    for (int r = 0; r < m->rowCount(); ++r)
        envs << m->index(r, 0).data().toInt();
    return envs;
}

void sortBySurname(TTBDonByPar1 &screen) { screen.findChild<QRadioButton *>("ParSortLastNameRBtn")->click(); }

} // namespace

class TestDonByPar1 : public QObject {
    Q_OBJECT
private slots:
    void listsTheParishsParishionersInEnvelopeOrder();
    void parishWithoutParishionersHasNothingToView();
    void surnameOrderKeepsTheSelection();
    void columnsKeepTheirWidthsWhenTheOrderChanges();
    void findAsYouType_data();
    void findAsYouType();
    void notANumberInEnvelopeOrderIsRefused();
    void clearSearchGoesBackToTheFirstRow();
    void viewStatementPrintsOneStatementPerYear();
    void noDonationsIsSaidAndNothingPrinted();
    void enterOnAButtonPressesIt_data();
    void enterOnAButtonPressesIt();
    void helpPanelFollowsHelpLevel();
};

void TestDonByPar1::listsTheParishsParishionersInEnvelopeOrder()
{
    TestEnv env;
    TTBDonByPar1 screen(env.session);
    QCOMPARE(screen.windowTitle(), QString("View Individual Contributions"));
    const QAbstractItemModel *m = screen.findChild<QTableView *>("DBGrid1")->model();
    QStringList headers;
    for (int c = 0; c < m->columnCount(); ++c)
        headers << m->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"Env. No.", "Last Name", "First Name", "Address"}));
    // The retired parishioner is listed; the other parish's are not.
    QCOMPARE(gridEnvelopes(screen), QList<int>({Fixture::EnvSean, Fixture::EnvAine, Fixture::EnvRetired, Fixture::EnvPaye}));
    QCOMPARE(m->index(0, 1).data().toString(), QString("Ó Briain"));
    QCOMPARE(m->index(0, 3).data().toString(), QString("12 Main Street"));
    QCOMPARE(screen.selectedEnvNo(), Fixture::EnvSean);
    QVERIFY(screen.findChild<QRadioButton *>("ParSortEnvNoRBtn")->isChecked());
}

void TestDonByPar1::parishWithoutParishionersHasNothingToView()
{
    TestEnv env;
    env.session.CurrentParishID = Fixture::EmptyParish;
    TTBDonByPar1 screen(env.session);
    QVERIFY(gridEnvelopes(screen).isEmpty());
    QCOMPARE(screen.selectedEnvNo(), 0);
    QVERIFY(!screen.findChild<QPushButton *>("BitBtn1")->isEnabled());
}

void TestDonByPar1::surnameOrderKeepsTheSelection()
{
    TestEnv env;
    TTBDonByPar1 screen(env.session);
    screen.findChild<QLineEdit *>("SearchEdit")->setText("3");
    QCOMPARE(screen.selectedEnvNo(), Fixture::EnvRetired);
    sortBySurname(screen);
    // Kelly, Murphy, Ó Briain, O'Connor: accents and case do not change a surname's place.
    QCOMPARE(gridEnvelopes(screen), QList<int>({Fixture::EnvPaye, Fixture::EnvRetired, Fixture::EnvSean, Fixture::EnvAine}));
    QCOMPARE(screen.selectedEnvNo(), Fixture::EnvRetired);
    screen.findChild<QRadioButton *>("ParSortEnvNoRBtn")->click();
    QCOMPARE(gridEnvelopes(screen).first(), Fixture::EnvSean);
    QCOMPARE(screen.selectedEnvNo(), Fixture::EnvRetired);
}

// The columns are sized to the register once, when the screen opens.
void TestDonByPar1::columnsKeepTheirWidthsWhenTheOrderChanges()
{
    TestEnv env;
    TTBDonByPar1 screen(env.session);
    screen.show();
    auto *grid = screen.findChild<QTableView *>("DBGrid1");
    const QFontMetrics metrics(grid->font());
    QVERIFY(grid->columnWidth(1) >= metrics.horizontalAdvance("O'Connor"));
    QList<int> widths;
    for (int c = 0; c < 3; ++c)
        widths << grid->columnWidth(c);
    sortBySurname(screen);
    screen.findChild<QRadioButton *>("ParSortEnvNoRBtn")->click();
    sortBySurname(screen);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(grid->columnWidth(c), widths.at(c));
}

void TestDonByPar1::findAsYouType_data()
{
    QTest::addColumn<bool>("bySurname");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    QTest::newRow("envelope found") << false << "2" << Fixture::EnvAine;
    QTest::newRow("envelope between numbers goes to the next") << false << "0" << Fixture::EnvSean;
    QTest::newRow("envelope past the last stays on the last") << false << "99" << Fixture::EnvPaye;
    QTest::newRow("surname beginning") << true << "Mu" << Fixture::EnvRetired;
    QTest::newRow("surname in lower case") << true << "ke" << Fixture::EnvPaye;
    QTest::newRow("surname with a fada typed without") << true << "o b" << Fixture::EnvSean;
    QTest::newRow("surname between names goes to the next") << true << "L" << Fixture::EnvRetired;
    QTest::newRow("surname past the last stays on the last") << true << "Z" << Fixture::EnvAine;
}

void TestDonByPar1::findAsYouType()
{
    QFETCH(bool, bySurname);
    QFETCH(QString, typed);
    QFETCH(int, expected);
    TestEnv env;
    TTBDonByPar1 screen(env.session);
    if (bySurname)
        sortBySurname(screen);
    QTest::keyClicks(screen.findChild<QLineEdit *>("SearchEdit"), typed);
    QCOMPARE(screen.selectedEnvNo(), expected);
}

void TestDonByPar1::notANumberInEnvelopeOrderIsRefused()
{
    TestEnv env;
    TTBDonByPar1 screen(env.session);
    auto *search = screen.findChild<QLineEdit *>("SearchEdit");
    search->setText("2");
    env.messages.expectError();
    search->setText("2x");
    QCOMPARE(env.messages.last().text, QString("'2x' is not a valid integer value"));
    QVERIFY(env.messages.last().isError);
    QCOMPARE(screen.selectedEnvNo(), Fixture::EnvAine);
}

void TestDonByPar1::clearSearchGoesBackToTheFirstRow()
{
    TestEnv env;
    TTBDonByPar1 screen(env.session);
    auto *search = screen.findChild<QLineEdit *>("SearchEdit");
    search->setText("4");
    // A parishioner added meanwhile shows once the search is cleared.
    Sql(env.data.db(), "INSERT INTO Parishioner (ParishID, LastName, FirstName) VALUES (:p, 'Brennan', 'Ciara')")
        .bind(":p", Fixture::Parish)
        .exec();
    screen.findChild<QPushButton *>("Button1")->click();
    QVERIFY(search->text().isEmpty());
    QCOMPARE(screen.selectedEnvNo(), Fixture::EnvSean);
    QCOMPARE(gridEnvelopes(screen).size(), 5);
}

void TestDonByPar1::viewStatementPrintsOneStatementPerYear()
{
    TestEnv env;
    TTBDonByPar1 screen(env.session);
    RecordingChooser chooser(env.path("Seán.pdf"));
    screen.setOutputChooser(&chooser);
    screen.findChild<QPushButton *>("BitBtn1")->click();

    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", chooser.choice.fileName, "-"});
    QVERIFY(p.waitForFinished(30000));
    const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[0].contains("Statement Period: 2025"));
    QVERIFY(pages[1].contains("Statement Period: 2026"));
    QVERIFY(pages[1].contains("to the Parish of\nSt. Brigid's, Kilmore"));
    QVERIFY(pages[1].contains("Envelope Number: 1"));
    QVERIFY(pages[1].contains("Date: " + QDate::currentDate().toString("dd/MM/yyyy")));
}

void TestDonByPar1::noDonationsIsSaidAndNothingPrinted()
{
    TestEnv env;
    TTBDonByPar1 screen(env.session);
    RecordingChooser chooser(env.path("Patrick.pdf"));
    screen.setOutputChooser(&chooser);
    screen.findChild<QLineEdit *>("SearchEdit")->setText(QString::number(Fixture::EnvRetired));
    QCOMPARE(screen.selectedEnvNo(), Fixture::EnvRetired);
    env.messages.answer(Messages::Answer::Ok);
    screen.findChild<QPushButton *>("BitBtn1")->click();

    QCOMPARE(env.messages.shown().size(), 1);
    QCOMPARE(env.messages.last().title, QString("Report"));
    QCOMPARE(env.messages.last().text, QString("There are no donations for Patrick Murphy."));
    QVERIFY(chooser.asked.isEmpty());
    QVERIFY(!QFile::exists(chooser.choice.fileName));
}

// "View Statement" is the default only while no other button has the focus.
void TestDonByPar1::enterOnAButtonPressesIt_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Finished") << "FinBtn";
    QTest::newRow("Help") << "HelpBtn";
    QTest::newRow("Clear search") << "Button1";
}

void TestDonByPar1::enterOnAButtonPressesIt()
{
    QFETCH(QString, button);
    TestEnv env;
    TTBDonByPar1 screen(env.session);
    RecordingChooser chooser;  // cancels
    screen.setOutputChooser(&chooser);
    screen.show();
    QApplication::setActiveWindow(&screen);
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    auto *search = screen.findChild<QLineEdit *>("SearchEdit");
    search->setText("2");
    auto *pressed = screen.findChild<QPushButton *>(button);
    pressed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pressed, Qt::Key_Return);

    QVERIFY(chooser.asked.isEmpty());
    QCOMPARE(screen.isVisible(), button != "FinBtn");
    QCOMPARE(screen.helpPanel()->isVisible(), button == "HelpBtn");
    QCOMPARE(search->text().isEmpty(), button == "Button1");
    if (button != "FinBtn") {
        // From the search box, Enter views the statement.
        search->setFocus(Qt::TabFocusReason);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(chooser.asked, QStringList{"Statement of Donations Made"});
    }
}

void TestDonByPar1::helpPanelFollowsHelpLevel()
{
    {
        TestEnv env;
        TTBDonByPar1 screen(env.session);
        ui::prepareScreen(&screen, env.session);
        screen.show();
        QVERIFY(!screen.helpPanel()->isVisible());
        QVERIFY(!screen.findChild<QWidget *>("VerboseHelpText")->isVisible());
        screen.findChild<QPushButton *>("HelpBtn")->click();
        QVERIFY(screen.helpPanel()->isVisible());
        QVERIFY(screen.helpPanel()->helpText().startsWith("Select parishioner from \ntable on the left and \n"));
        screen.helpPanel()->moreHelpButton()->click();
        QCOMPARE(env.help.topics, QStringList({"TBDonByPar1"}));
        screen.findChild<QPushButton *>("HelpBtn")->click();
        QVERIFY(!screen.helpPanel()->isVisible());
    }
    TestEnv env;
    env.session.HelpLevel = Session::Verbose;
    TTBDonByPar1 screen(env.session);
    ui::prepareScreen(&screen, env.session);
    screen.show();
    QVERIFY(screen.helpPanel()->isVisible());
    QVERIFY(screen.findChild<QWidget *>("VerboseHelpText")->isVisible());
}

QTEST_MAIN(TestDonByPar1)
#include "tst_donbypar1.moc"
