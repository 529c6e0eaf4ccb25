#include "EditorDriver.h"
#include "support/TestEnv.h"

#include "data/DateCodec.h"
#include "data/Sql.h"
#include "reference/TBEditAccFm.h"
#include "ui/HelpPanel.h"
#include "ui/ScreenStyle.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace EditorDriver;

namespace {

struct Stored {
    QString name;
    QString notes;
    int parishId = 0;
    bool maintained = false;
    bool active = false;
    QVariant inactivated;
};

Stored stored(TestEnv &env, int accountId)
{
    Sql q(env.data.db(), "SELECT AccName, Notes, ParishID, ParishMaintained, Active, InactivatedDate"
                         " FROM Accounts WHERE AccountID = :id");
    q.bind(":id", accountId).exec();
    if (!q.next())
        return {};
    return {q.value(0).toString(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt() != 0,
            q.value(4).toInt() != 0, q.value(5)};
}

int accountCount(TestEnv &env) { return Sql(env.data.db(), "SELECT COUNT(*) FROM Accounts").scalar().toInt(); }

int idOfName(TestEnv &env, const QString &name)
{
    return Sql(env.data.db(), "SELECT AccountID FROM Accounts WHERE AccName = :n").bind(":n", name).scalar().toInt();
}

} // namespace

class TestEditAccFm : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listsTheParishsActiveAccountsInNameOrder_data();
    void listsTheParishsActiveAccountsInNameOrder();
    void choosingAnotherAccountStoresTheFirst();
    void addingStoresTheChosenAccountFirst();
    void addedAccountIsStored_data();
    void addedAccountIsStored();
    void rename_data();
    void rename();
    void deleteGivesNoticeThenRetires();
    void closing_data();
    void closing();
    void helpAndPanels_data();
    void helpAndPanels();

private:
    template <typename T>
    T *w(const char *name) { return screen->findChild<T *>(name); }
    void open();

    std::unique_ptr<TestEnv> env;
    std::unique_ptr<TTBEditAccFm> screen;
};

void TestEditAccFm::init() { env = std::make_unique<TestEnv>(); }

void TestEditAccFm::cleanup()
{
    screen.reset();
    env.reset();
}

void TestEditAccFm::open()
{
    screen = std::make_unique<TTBEditAccFm>(env->session);
    ui::prepareScreen(screen.get(), env->session);
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
}

void TestEditAccFm::listsTheParishsActiveAccountsInNameOrder_data()
{
    QTest::addColumn<int>("parish");
    QTest::addColumn<QStringList>("expected");
    // "credit union" in lower case sorts among the C's and "Áras" among the A's, not after
    // every capital.
    QTest::newRow("current parish, retired left out")
        << 1 << QStringList{"Áras Pobail Account", "credit union account", "Diocesan Account", "Parish Current Account"};
    QTest::newRow("other parish") << 2 << QStringList{"Holy Cross Account"};
    QTest::newRow("parish without accounts") << 3 << QStringList{};
}

void TestEditAccFm::listsTheParishsActiveAccountsInNameOrder()
{
    QFETCH(int, parish);
    QFETCH(QStringList, expected);
    for (const QString name : {"credit union account", "Áras Pobail Account"})
        Sql(env->data.db(), "INSERT INTO Accounts (AccName, ParishID, Active) VALUES (:n, :p, 1)")
            .bind(":n", name).bind(":p", Fixture::Parish).exec();
    env->session.CurrentParishID = parish;
    open();
    auto *combo = w<QComboBox>("AccountsCombo");
    QCOMPARE(entries(combo), expected);
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(!w<QPushButton>("EditAccNameBtn")->isEnabled());
    QVERIFY(!w<QPlainTextEdit>("DBMemo1")->isEnabled());
}

void TestEditAccFm::choosingAnotherAccountStoresTheFirst()
{
    open();
    choose(w<QComboBox>("AccountsCombo"), "Parish Current Account");
    QVERIFY(w<QCheckBox>("DBCheckBox1")->isChecked());
    QVERIFY(w<QPushButton>("EditAccNameBtn")->isEnabled());
    w<QPlainTextEdit>("DBMemo1")->setFocus();
    typeText(w<QPlainTextEdit>("DBMemo1"), "Sort code 90-00-17, Cill Mhór branch");
    clickIndicator(w<QCheckBox>("DBCheckBox1"));

    choose(w<QComboBox>("AccountsCombo"), "Diocesan Account");
    const Stored first = stored(*env, Fixture::AccParish);
    QCOMPARE(first.notes, QString("Sort code 90-00-17, Cill Mhór branch"));
    QVERIFY(!first.maintained);
    QCOMPARE(first.parishId, Fixture::Parish);
    QVERIFY(first.active);
    QCOMPARE(w<QPlainTextEdit>("DBMemo1")->toPlainText(), QString());
    QVERIFY(!w<QCheckBox>("DBCheckBox1")->isChecked());
}

void TestEditAccFm::addingStoresTheChosenAccountFirst()
{
    open();
    choose(w<QComboBox>("AccountsCombo"), "Diocesan Account");
    typeText(w<QPlainTextEdit>("DBMemo1"), "IBAN IE29 AIBK 9311 5212 3456 78");
    w<QPushButton>("AddBtn")->click();

    QCOMPARE(stored(*env, Fixture::AccDiocesan).notes, QString("IBAN IE29 AIBK 9311 5212 3456 78"));
    QVERIFY(w<QLineEdit>("NewAccNameEdit")->isVisible());
    QVERIFY(!w<QComboBox>("AccountsCombo")->isVisible());
    QVERIFY(w<QLabel>("InsertLabel")->isVisible());
    QVERIFY(!w<QLabel>("EditLabel")->isVisible());
    QVERIFY(w<QPushButton>("DoneBtn")->isVisible());
    QVERIFY(!w<QPushButton>("DeleteBtn")->isVisible());
    QVERIFY(!w<QPushButton>("EditAccNameBtn")->isEnabled());
    QCOMPARE(w<QPlainTextEdit>("DBMemo1")->toPlainText(), QString());
}

void TestEditAccFm::addedAccountIsStored_data()
{
    QTest::addColumn<bool>("tick");
    QTest::newRow("box ticked: parish-maintained") << true;
    QTest::newRow("box never touched: diocesan") << false;
}

void TestEditAccFm::addedAccountIsStored()
{
    QFETCH(bool, tick);
    const QString name = "St. Brigid's Fáilte Account";
    open();
    w<QPushButton>("AddBtn")->click();
    typeText(w<QLineEdit>("NewAccNameEdit"), name);
    typeText(w<QPlainTextEdit>("DBMemo1"), "Credit Union, Kilmore");
    if (tick)
        clickIndicator(w<QCheckBox>("DBCheckBox1"));
    QTest::keyClick(w<QLineEdit>("NewAccNameEdit"), Qt::Key_Return); // Enter is "Add this" here

    const int id = idOfName(*env, name);
    QVERIFY(id > 0);
    const Stored row = stored(*env, id);
    QCOMPARE(row.parishId, Fixture::Parish);
    QVERIFY(row.active);
    QCOMPARE(row.maintained, tick);
    QCOMPARE(row.notes, QString("Credit Union, Kilmore"));

    auto *combo = w<QComboBox>("AccountsCombo");
    QVERIFY(combo->isVisible());
    QCOMPARE(entries(combo), (QStringList{"Diocesan Account", "Parish Current Account", name}));
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(w<QPushButton>("DeleteBtn")->isVisible());
    QCOMPARE(w<QLineEdit>("NewAccNameEdit")->text(), name);
}

void TestEditAccFm::rename_data()
{
    QTest::addColumn<bool>("finish");
    QTest::newRow("Finished") << true;
    QTest::newRow("Cancel") << false;
}

void TestEditAccFm::rename()
{
    QFETCH(bool, finish);
    const QString newName = "Parish Current Account (Ó Briain Trust)";
    open();
    auto *combo = w<QComboBox>("AccountsCombo");
    choose(combo, "Parish Current Account");
    answerRename("Parish Current Account", newName, finish);
    w<QPushButton>("EditAccNameBtn")->click();

    const QString listed = finish ? newName : QString("Parish Current Account");
    QCOMPARE(combo->currentText(), listed);
    QCOMPARE(stored(*env, Fixture::AccParish).name, QString("Parish Current Account"));
    choose(combo, "Diocesan Account");
    QCOMPARE(stored(*env, Fixture::AccParish).name, listed);
}

void TestEditAccFm::deleteGivesNoticeThenRetires()
{
    open();
    auto *combo = w<QComboBox>("AccountsCombo");
    choose(combo, "Diocesan Account");
    env->messages.answer(Messages::Answer::Ok);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    w<QPushButton>("DeleteBtn")->click();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const auto &notice = env->messages.last();
    QCOMPARE(notice.title, QString("Diocesan Account"));
    QCOMPARE(notice.text, QString("Deleting account: Funds linked to this account\nwill need to be linked to another."));
    QCOMPARE(notice.buttons, Messages::Buttons::Ok);
    const Stored row = stored(*env, Fixture::AccDiocesan);
    QVERIFY(!row.active);
    const QDateTime stamped = DateCodec::fromDb(row.inactivated);
    QVERIFY2(stamped >= before && stamped <= after, qPrintable(row.inactivated.toString()));
    QCOMPARE(entries(combo), QStringList{"Parish Current Account"});
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(Sql(env->data.db(), "SELECT AccountID FROM Funds WHERE FundID = :f")
                 .bind(":f", Fixture::FundDiocesan).scalar().toInt(), Fixture::AccDiocesan);
}

void TestEditAccFm::closing_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("notesKept");
    for (const char *how : {"Finished", "Escape", "close box"}) {
        QTest::addRow("chosen account, %s", how) << "chosen" << how << true;
        QTest::addRow("renamed to nothing, %s", how) << "nameless" << how << false;
        QTest::addRow("adding, %s", how) << "adding" << how << false;
    }
}

void TestEditAccFm::closing()
{
    QFETCH(QString, state);
    QFETCH(QString, how);
    QFETCH(bool, notesKept);
    const int accounts = accountCount(*env);
    open();
    if (state == "adding") {
        w<QPushButton>("AddBtn")->click();
        typeText(w<QLineEdit>("NewAccNameEdit"), "Building Fund");
    } else {
        choose(w<QComboBox>("AccountsCombo"), "Parish Current Account");
        if (state == "nameless") {
            answerRename("Parish Current Account", "", true);
            w<QPushButton>("EditAccNameBtn")->click();
        }
    }
    typeText(w<QPlainTextEdit>("DBMemo1"), "Closing note");

    if (how == "Finished")
        w<QPushButton>("FinBtn")->click();
    else if (how == "Escape")
        QTest::keyClick(w<QPlainTextEdit>("DBMemo1"), Qt::Key_Escape);
    else
        screen->close();

    QVERIFY(!screen->isVisible());
    QCOMPARE(accountCount(*env), accounts);
    const Stored row = stored(*env, Fixture::AccParish);
    QCOMPARE(row.name, QString("Parish Current Account"));
    QCOMPARE(row.notes, notesKept ? QString("Closing note") : QString());
}

void TestEditAccFm::helpAndPanels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("panelAtStart");
    QTest::newRow("Minimal") << int(Session::Minimal) << false;
    QTest::newRow("Basic") << int(Session::Basic) << true;
    QTest::newRow("Verbose") << int(Session::Verbose) << true;
}

void TestEditAccFm::helpAndPanels()
{
    QFETCH(int, level);
    QFETCH(bool, panelAtStart);
    env->session.HelpLevel = level;
    open();
    auto *panel = screen->helpPanel();
    QCOMPARE(panel->isVisible(), panelAtStart);
    QVERIFY(panel->helpText().startsWith("To add a new account, click on the Add Account button, then insert"));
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
    QCOMPARE(screen->width(), std::max(530, screen->minimumSizeHint().width()));
    panel->moreHelpButton()->click();
    QCOMPARE(env->help.topics, QStringList{"TBEditAccFm"});
}

QTEST_MAIN(TestEditAccFm)
#include "tst_editaccfm.moc"
