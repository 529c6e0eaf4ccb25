#include "EditorDriver.h"
#include "support/TestEnv.h"

#include "data/DateCodec.h"
#include "data/Sql.h"
#include "reference/TBEditFundForm.h"
#include "ui/HelpPanel.h"
#include "ui/ScreenStyle.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace EditorDriver;

namespace {

struct Stored {
    QString name;
    QString subName;
    int parishId = 0;
    int period = 0;
    QVariant accountId;
    QVariant collection;
    bool show = false;
    bool aggr = false;
    bool active = false;
    QVariant inactivated;
};

Stored stored(TestEnv &env, int fundId)
{
    Sql q(env.data.db(), "SELECT Name, SubName, ParishID, AccountPeriod, AccountID, CollectionDate, ShowOnRpt,"
                         " AggrOnRpt, Active, InactivatedDate FROM Funds WHERE FundID = :id");
    q.bind(":id", fundId).exec();
    if (!q.next())
        return {};
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt(), q.value(4),
            q.value(5), q.value(6).toInt() != 0, q.value(7).toInt() != 0, q.value(8).toInt() != 0, q.value(9)};
}

int fundCount(TestEnv &env) { return Sql(env.data.db(), "SELECT COUNT(*) FROM Funds").scalar().toInt(); }

void setFlags(TestEnv &env, int fundId, bool show, bool aggr, int accountId)
{
    Sql(env.data.db(), "UPDATE Funds SET ShowOnRpt = :s, AggrOnRpt = :a, AccountID = :acc WHERE FundID = :id")
        .bind(":s", show ? 1 : 0).bind(":a", aggr ? 1 : 0).bind(":acc", accountId).bind(":id", fundId).exec();
}

const char *const StyleButtons[] = {"IndividualRBtn", "AggregateRBtn", "NotShownRBtn"};

} // namespace

class TestEditFundForm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listsActiveFundsOfTheParishAndYear_data();
    void listsActiveFundsOfTheParishAndYear();
    void choosingAFundShowsItsDetails_data();
    void choosingAFundShowsItsDetails();
    void statementStyleIsStored_data();
    void statementStyleIsStored();
    void collectionDateIsStoredAsTyped_data();
    void collectionDateIsStoredAsTyped();
    void unreadableCollectionDateIsKeptUntilCorrected();
    void addingStoresTheChosenFundFirst();
    void addedFundCarriesParishAndYear();
    void rename_data();
    void rename();
    void deleteAsksNothingAndRetires();
    void closing_data();
    void closing();
    void changeBySomeoneElseIsNeverOverwritten_data();
    void changeBySomeoneElseIsNeverOverwritten();
    void helpAndPanels_data();
    void helpAndPanels();

private:
    template <typename T>
    T *w(const char *name) { return screen->findChild<T *>(name); }
    void open();
    int checkedStyle();

    std::unique_ptr<TestEnv> env;
    std::unique_ptr<TTBEditFundForm> screen;
};

void TestEditFundForm::init() { env = std::make_unique<TestEnv>(); }

void TestEditFundForm::cleanup()
{
    screen.reset();
    env.reset();
}

void TestEditFundForm::open()
{
    screen = std::make_unique<TTBEditFundForm>(env->session);
    ui::prepareScreen(screen.get(), env->session);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
}

int TestEditFundForm::checkedStyle()
{
    for (int i = 0; i < 3; ++i)
        if (w<QRadioButton>(StyleButtons[i])->isChecked())
            return i;
    return -1;
}

void TestEditFundForm::listsActiveFundsOfTheParishAndYear_data()
{
    QTest::addColumn<int>("parish");
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("funds");
    QTest::addColumn<QStringList>("accounts");
    const QStringList parishAccounts{"Diocesan Account", "Old Building Fund Account", "Parish Current Account"};
    // "Éigse" sorts among the E's, not after every plain letter.
    QTest::newRow("current year, retired fund left out")
        << 1 << Fixture::Year << QStringList{"Christmas Dues", "Diocesan Collection", "Éigse Collection", "Weekly Offertory"}
        << parishAccounts;
    QTest::newRow("previous year") << 1 << Fixture::PreviousYear
                                   << QStringList{"Christmas Dues", "Weekly Offertory"} << parishAccounts;
    QTest::newRow("other parish") << 2 << Fixture::Year << QStringList{"Weekly Offertory"}
                                  << QStringList{"Holy Cross Account"};
    QTest::newRow("parish without rows") << 3 << Fixture::Year << QStringList{} << QStringList{};
}

void TestEditFundForm::listsActiveFundsOfTheParishAndYear()
{
    QFETCH(int, parish);
    QFETCH(int, year);
    QFETCH(QStringList, funds);
    QFETCH(QStringList, accounts);
    Sql(env->data.db(), "INSERT INTO Funds (Name, ParishID, AccountPeriod) VALUES (:n, :p, :y)")
        .bind(":n", QString("Éigse Collection")).bind(":p", Fixture::Parish).bind(":y", Fixture::Year).exec();
    env->session.CurrentParishID = parish;
    env->session.CurrentAccountPeriod = year;
    open();
    QCOMPARE(entries(w<QComboBox>("FundsCombo")), funds);
    QCOMPARE(w<QComboBox>("FundsCombo")->currentIndex(), -1);
    QCOMPARE(entries(w<QComboBox>("AccountCombo")), accounts);
    QVERIFY(!w<QPushButton>("FdNameEditBtn")->isEnabled());
    QVERIFY(!w<QGroupBox>("ShowStyleRGrp")->isEnabled());
}

void TestEditFundForm::choosingAFundShowsItsDetails_data()
{
    QTest::addColumn<int>("fund");
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("aggr");
    QTest::addColumn<int>("account");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("accountShown");
    QTest::newRow("individual") << Fixture::FundOffertory << true << false << Fixture::AccParish
                                << int(TTBEditFundForm::Individual) << "Parish Current Account";
    QTest::newRow("aggregated") << Fixture::FundChristmas << true << true << Fixture::AccParish
                                << int(TTBEditFundForm::Aggregated) << "Parish Current Account";
    QTest::newRow("not shown") << Fixture::FundDiocesan << false << false << Fixture::AccDiocesan
                               << int(TTBEditFundForm::NotShown) << "Diocesan Account";
    QTest::newRow("not shown wins over aggregated") << Fixture::FundDiocesan << false << true << Fixture::AccDiocesan
                                                    << int(TTBEditFundForm::NotShown) << "Diocesan Account";
    QTest::newRow("paid into a retired account") << Fixture::FundOffertory << true << false << Fixture::AccRetired
                                                 << int(TTBEditFundForm::Individual) << "Old Building Fund Account";
}

void TestEditFundForm::choosingAFundShowsItsDetails()
{
    QFETCH(int, fund);
    QFETCH(bool, show);
    QFETCH(bool, aggr);
    QFETCH(int, account);
    QFETCH(int, style);
    QFETCH(QString, accountShown);
    setFlags(*env, fund, show, aggr, account);
    open();
    choose(w<QComboBox>("FundsCombo"), stored(*env, fund).name);
    QCOMPARE(checkedStyle(), style);
    QCOMPARE(w<QComboBox>("AccountCombo")->currentText(), accountShown);
    QVERIFY(w<QPushButton>("FdNameEditBtn")->isEnabled());
    const QDate date = DateCodec::fromDb(stored(*env, fund).collection).date();
    QCOMPARE(w<QLineEdit>("DBEdit2")->text(), date.toString("dd/MM/yyyy"));
}

void TestEditFundForm::statementStyleIsStored_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("aggr");
    QTest::newRow("not shown to individual") << "Diocesan Collection" << 0 << true << false;
    QTest::newRow("not shown to aggregated") << "Diocesan Collection" << 1 << true << true;
    QTest::newRow("aggregated to not shown") << "Christmas Dues" << 2 << false << false;
    QTest::newRow("aggregated to individual") << "Christmas Dues" << 0 << true << false;
}

void TestEditFundForm::statementStyleIsStored()
{
    QFETCH(QString, from);
    QFETCH(int, style);
    QFETCH(bool, show);
    QFETCH(bool, aggr);
    open();
    auto *combo = w<QComboBox>("FundsCombo");
    choose(combo, from);
    const int fundId = combo->currentData().toInt();
    clickIndicator(w<QRadioButton>(StyleButtons[style]));
    choose(combo, "Weekly Offertory");
    const Stored row = stored(*env, fundId);
    QCOMPARE(row.show, show);
    QCOMPARE(row.aggr, aggr);
    choose(combo, from);
    QCOMPARE(checkedStyle(), style);
}

void TestEditFundForm::collectionDateIsStoredAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("day first") << "15/08/2026" << QVariant("2026-08-15 00:00:00");
    QTest::newRow("without leading zeros") << "1/9/2026" << QVariant("2026-09-01 00:00:00");
    QTest::newRow("emptied: no date") << "" << QVariant();
}

void TestEditFundForm::collectionDateIsStoredAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QVariant, expected);
    open();
    choose(w<QComboBox>("FundsCombo"), "Weekly Offertory");
    auto *date = w<QLineEdit>("DBEdit2");
    date->clear();
    typeText(date, typed);
    w<QPushButton>("FinBtn")->click();
    QVERIFY(!screen->isVisible());
    const QVariant collection = stored(*env, Fixture::FundOffertory).collection;
    QCOMPARE(collection.isNull(), expected.isNull());
    if (!expected.isNull())
        QCOMPARE(collection.toString(), expected.toString());
}

void TestEditFundForm::unreadableCollectionDateIsKeptUntilCorrected()
{
    const Stored before = stored(*env, Fixture::FundOffertory);
    open();
    auto *combo = w<QComboBox>("FundsCombo");
    auto *date = w<QLineEdit>("DBEdit2");
    choose(combo, "Weekly Offertory");
    typeText(w<QLineEdit>("DBEdit1"), "Second collection");
    date->clear();
    typeText(date, "31/02/2026");

    env->messages.expectError();
    chooseAt(combo, combo->findText("Christmas Dues"));
    QVERIFY(env->messages.last().isError);
    QVERIFY(env->messages.last().text.contains("'31/02/2026' is not a valid date"));
    QCOMPARE(combo->currentText(), QString("Weekly Offertory"));
    QCOMPARE(date->text(), QString("31/02/2026"));

    env->messages.expectError();
    w<QPushButton>("AddFundBtn")->click();
    QVERIFY(combo->isVisible());
    env->messages.expectError();
    w<QPushButton>("FinBtn")->click();
    QVERIFY(screen->isVisible());
    QCOMPARE(stored(*env, Fixture::FundOffertory).subName, before.subName);
    QCOMPARE(stored(*env, Fixture::FundOffertory).collection, before.collection);

    date->clear();
    typeText(date, "28/02/2026");
    w<QPushButton>("FinBtn")->click();
    QVERIFY(!screen->isVisible());
    QCOMPARE(stored(*env, Fixture::FundOffertory).collection.toString(), QString("2026-02-28 00:00:00"));
    QCOMPARE(stored(*env, Fixture::FundOffertory).subName, QString("Second collection"));
}

void TestEditFundForm::addingStoresTheChosenFundFirst()
{
    open();
    choose(w<QComboBox>("FundsCombo"), "Christmas Dues");
    typeText(w<QLineEdit>("DBEdit1"), "Envelopes in December");
    w<QPushButton>("AddFundBtn")->click();

    QCOMPARE(stored(*env, Fixture::FundChristmas).subName, QString("Envelopes in December"));
    QVERIFY(w<QLineEdit>("NewFundNameEdit")->isVisible());
    QVERIFY(!w<QComboBox>("FundsCombo")->isVisible());
    QVERIFY(!w<QPushButton>("FdNameEditBtn")->isVisible());
    QVERIFY(w<QLabel>("InsertLabel")->isVisible());
    QVERIFY(!w<QLabel>("EditLabel")->isVisible());
    QVERIFY(w<QPushButton>("DoneBtn")->isVisible());
    QVERIFY(!w<QPushButton>("DeleteBtn")->isVisible());
    QCOMPARE(w<QLineEdit>("DBEdit1")->text(), QString());
    QCOMPARE(checkedStyle(), int(TTBEditFundForm::Individual));
}

void TestEditFundForm::addedFundCarriesParishAndYear()
{
    const QString name = "Summer Priests' Collection";
    env->session.CurrentAccountPeriod = 2027;
    open();
    w<QPushButton>("AddFundBtn")->click();
    typeText(w<QLineEdit>("NewFundNameEdit"), name);
    typeText(w<QLineEdit>("DBEdit1"), "Collected at every Mass in July");
    choose(w<QComboBox>("AccountCombo"), "Diocesan Account");
    typeText(w<QLineEdit>("DBEdit2"), "05/07/2027");
    clickIndicator(w<QRadioButton>("AggregateRBtn"));
    QTest::keyClick(w<QLineEdit>("DBEdit1"), Qt::Key_Return); // Enter is "Add this" here

    const int id = Sql(env->data.db(), "SELECT FundID FROM Funds WHERE Name = :n").bind(":n", name).scalar().toInt();
    QVERIFY(id > 0);
    const Stored row = stored(*env, id);
    QCOMPARE(row.parishId, Fixture::Parish);
    QCOMPARE(row.period, 2027);
    QVERIFY(row.active);
    QCOMPARE(row.subName, QString("Collected at every Mass in July"));
    QCOMPARE(row.accountId.toInt(), Fixture::AccDiocesan);
    QCOMPARE(row.collection.toString(), QString("2027-07-05 00:00:00"));
    QVERIFY(row.show && row.aggr);

    auto *combo = w<QComboBox>("FundsCombo");
    QVERIFY(combo->isVisible());
    QCOMPARE(entries(combo), QStringList{name});
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(w<QLineEdit>("NewFundNameEdit")->text(), name);
}

void TestEditFundForm::rename_data()
{
    QTest::addColumn<bool>("finish");
    QTest::newRow("Finished") << true;
    QTest::newRow("Cancel") << false;
}

void TestEditFundForm::rename()
{
    QFETCH(bool, finish);
    const QString newName = "Féile Bríde's Collection";
    open();
    auto *combo = w<QComboBox>("FundsCombo");
    choose(combo, "Christmas Dues");
    answerRename("Christmas Dues", newName, finish);
    w<QPushButton>("FdNameEditBtn")->click();

    const QString listed = finish ? newName : QString("Christmas Dues");
    QCOMPARE(combo->currentText(), listed);
    QCOMPARE(stored(*env, Fixture::FundChristmas).name, QString("Christmas Dues"));
    choose(combo, "Weekly Offertory");
    QCOMPARE(stored(*env, Fixture::FundChristmas).name, listed);
}

void TestEditFundForm::deleteAsksNothingAndRetires()
{
    const auto donations = [this] {
        return Sql(env->data.db(), "SELECT COUNT(*) FROM Donations WHERE FundID = :f")
            .bind(":f", Fixture::FundChristmas).scalar().toInt();
    };
    const int given = donations();
    open();
    auto *combo = w<QComboBox>("FundsCombo");
    choose(combo, "Christmas Dues");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    w<QPushButton>("DeleteBtn")->click();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    QVERIFY(env->messages.shown().isEmpty());
    const Stored row = stored(*env, Fixture::FundChristmas);
    QVERIFY(!row.active);
    const QDateTime stamped = DateCodec::fromDb(row.inactivated);
    QVERIFY2(stamped >= before && stamped <= after, qPrintable(row.inactivated.toString()));
    QCOMPARE(donations(), given);
    QCOMPARE(entries(combo), (QStringList{"Diocesan Collection", "Weekly Offertory"}));
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(!w<QPushButton>("FdNameEditBtn")->isEnabled());
}

void TestEditFundForm::closing_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("notesKept");
    for (const char *how : {"Finished", "Escape", "close box"}) {
        QTest::addRow("chosen fund, %s", how) << "chosen" << how << true;
        QTest::addRow("renamed to nothing, %s", how) << "nameless" << how << false;
        QTest::addRow("adding, %s", how) << "adding" << how << false;
    }
}

void TestEditFundForm::closing()
{
    QFETCH(QString, state);
    QFETCH(QString, how);
    QFETCH(bool, notesKept);
    const int funds = fundCount(*env);
    open();
    if (state == "adding") {
        w<QPushButton>("AddFundBtn")->click();
        typeText(w<QLineEdit>("NewFundNameEdit"), "Lenten Appeal");
    } else {
        choose(w<QComboBox>("FundsCombo"), "Weekly Offertory");
        if (state == "nameless") {
            answerRename("Weekly Offertory", "", true);
            w<QPushButton>("FdNameEditBtn")->click();
        }
    }
    typeText(w<QLineEdit>("DBEdit1"), "Closing note");

    if (how == "Finished")
        w<QPushButton>("FinBtn")->click();
    else if (how == "Escape")
        QTest::keyClick(w<QLineEdit>("DBEdit1"), Qt::Key_Escape);
    else
        screen->close();

    QVERIFY(!screen->isVisible());
    QCOMPARE(fundCount(*env), funds);
    const Stored row = stored(*env, Fixture::FundOffertory);
    QCOMPARE(row.name, QString("Weekly Offertory"));
    QCOMPARE(row.subName, notesKept ? QString("Closing note") : QString());
}

// Someone else changes or retires the fund between its reading and the change here: their work
// stays, the screen shows the fund as stored, and the message says why. With nothing typed here
// there is nothing to refuse.
void TestEditFundForm::changeBySomeoneElseIsNeverOverwritten_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("here");  // "type": a sub-name, then another fund chosen; "delete"; "nothing"
    QTest::addColumn<QString>("name");  // stored afterwards
    QTest::addColumn<QString>("subName");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("shown"); // the fund the list stands on afterwards
    const QString renamed = "UPDATE Funds SET Name = 'Sunday Offertory' WHERE FundID = 1";
    const QString retired = "UPDATE Funds SET Active = 0, InactivatedDate = '2026-05-01 10:00:00' WHERE FundID = 1";
    QTest::newRow("renamed there, typed here") << renamed << "type" << "Sunday Offertory" << "" << true << "Sunday Offertory";
    QTest::newRow("retired there, typed here") << retired << "type" << "Weekly Offertory" << "" << false << "";
    QTest::newRow("renamed there, retired here") << renamed << "delete" << "Sunday Offertory" << "" << true
                                                 << "Sunday Offertory";
    QTest::newRow("renamed there, nothing here") << renamed << "nothing" << "Sunday Offertory" << "" << true
                                                 << "Christmas Dues";
}

void TestEditFundForm::changeBySomeoneElseIsNeverOverwritten()
{
    QFETCH(QString, other);
    QFETCH(QString, here);
    QFETCH(QString, name);
    QFETCH(QString, subName);
    QFETCH(bool, active);
    QFETCH(QString, shown);
    open();
    auto *combo = w<QComboBox>("FundsCombo");
    choose(combo, "Weekly Offertory");
    if (here == "type")
        typeText(w<QLineEdit>("DBEdit1"), "Sunday 10 o'clock");
    Fixture::alter(env->dbPath, {other});
    if (here != "nothing")
        env->messages.expectError();
    if (here == "delete")
        w<QPushButton>("DeleteBtn")->click();
    else
        chooseAt(combo, combo->findText("Christmas Dues"));
    if (here != "nothing")
        QVERIFY(env->messages.last().text.startsWith("The fund \"Weekly Offertory\" was changed or deleted by someone else"));
    else
        QVERIFY(env->messages.shown().isEmpty());
    const Stored row = stored(*env, Fixture::FundOffertory);
    QCOMPARE(row.name, name);
    QCOMPARE(row.subName, subName);
    QCOMPARE(row.active, active);
    QCOMPARE(combo->currentText(), shown);
    if (shown == name)
        QCOMPARE(w<QLineEdit>("DBEdit1")->text(), subName);
    w<QPushButton>("FinBtn")->click();
    QVERIFY(!screen->isVisible());
    QCOMPARE(stored(*env, Fixture::FundOffertory).name, name);
}

void TestEditFundForm::helpAndPanels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("panelAtStart");
    QTest::newRow("Minimal") << int(Session::Minimal) << false;
    QTest::newRow("Basic") << int(Session::Basic) << true;
    QTest::newRow("Verbose") << int(Session::Verbose) << true;
}

void TestEditFundForm::helpAndPanels()
{
    QFETCH(int, level);
    QFETCH(bool, panelAtStart);
    env->session.HelpLevel = level;
    open();
    auto *panel = screen->helpPanel();
    QCOMPARE(panel->isVisible(), panelAtStart);
    QVERIFY(panel->helpText().startsWith("To add a new fund, click on the 'Add Fund' button, then insert"));
    QVERIFY(panel->helpText().endsWith("When complete, click Finished."));
    QCOMPARE(w<QLabel>("VerboseHelpText")->isVisible(), level == Session::Verbose);
    QCOMPARE(screen->hintsShown(), level == Session::Verbose);
    QCOMPARE(squeezed(screen.get()), QStringList());
    for (const char *name : {"AddPanel", "ButtonPanel"})
        QCOMPARE(w<QWidget>(name)->palette().color(QPalette::Window), ui::PanelColour);
    QCOMPARE(w<QWidget>("WorkPanel")->palette().color(QPalette::Window), ui::ScreenColour);

    if (panel->isVisible())
        w<QPushButton>("HelpBtn")->click();
    QVERIFY(!panel->isVisible());
    w<QPushButton>("HelpBtn")->click();
    QVERIFY(panel->isVisible());
    // The width of the table, or what the captions need in one line when that is more.
    QCOMPARE(screen->width(), std::max(494, screen->minimumSizeHint().width()));
    panel->moreHelpButton()->click();
    QCOMPARE(env->help.topics, QStringList{"TBEditFundForm"});
}

QTEST_MAIN(TestEditFundForm)
#include "tst_editfundform.moc"
