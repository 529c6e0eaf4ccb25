#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "data/DateCodec.h"
#include "data/Sql.h"
#include "transactions/TBAccTransaxFm.h"
#include "transactions/TBEditAccTransax.h"
#include "ui/HelpPanel.h"
#include "ui/ScreenStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int Y = Fixture::Year;
const QString Info = "Information required";
const QString DateMsg = "Date not valid for current year";
const QString AmountMsg = "Enter amount.";
const QString PayerMsg = "Enter payer information.";
const QString PayeeMsg = "Enter payee information.";
const QString ChequeMsg = "Cheque transaction selected\r\n - please enter cheque number.";
const QString CategoryMsg = "Select an expenditure category for this entry.";
const QString CommaMsg =
    "'%1' is not a valid amount: type it without a comma, with a point before the cents, as in 1000.00";

struct Entry {
    bool credit = false;
    QString method = "Cheque";
    QString cheque;
    QString date;
    QString payee;
    QString amount;
    QString notes;
    QString category;
};

// A full, valid debit by cheque, to vary one field at a time.
Entry chequeEntry()
{
    return {false, "Cheque", "101", QString("15/06/%1").arg(Y), "Kilmore Oil Ltd", "25.00", "", "Heating"};
}

void type(QWidget &w, const char *name, const QString &text)
{
    auto *edit = child<QLineEdit>(w, name);
    edit->clear();
    QTest::keyClicks(edit, text);
}

void enter(QWidget &screen, const Entry &e)
{
    const char *method = e.method == "Direct debit" ? "DDRBtn" : e.method == "Transfer" ? "TrxRBtn" : "ChqRBtn";
    child<QRadioButton>(screen, method)->click();
    type(screen, "ChqNoEdit", e.cheque);
    auto *category = child<QComboBox>(screen, "ExpCatCombo");
    category->setCurrentIndex(-1);
    category->clearEditText();
    QTest::keyClicks(category->lineEdit(), e.category);
    if (e.credit != child<QCheckBox>(screen, "CreditCheckBox")->isChecked())
        child<QCheckBox>(screen, "CreditCheckBox")->click();
    type(screen, "DBEdit5", e.date);
    type(screen, "DBEdit2", e.payee);
    type(screen, "DBEdit3", e.amount);
    type(screen, "DBEdit4", e.notes);
}

void chooseAccount(QWidget &screen, const QString &name)
{
    auto *combo = child<QComboBox>(screen, "AccountNameCombo");
    const int index = combo->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    combo->setCurrentIndex(index);
}

int transactionCount(TestEnv &env)
{
    return Sql(env.data.db(), "SELECT COUNT(*) FROM \"Transaction\"").scalar().toInt();
}

// Column values of the newest transaction, as stored.
QVariantList newestStored(TestEnv &env)
{
    Sql q(env.data.db(), "SELECT ParishID, AccountID, Credit, ChequeNo, Payee, Amount, Notes, TransactionDate,"
                         " ExpCatID FROM \"Transaction\" ORDER BY TransactionID DESC");
    q.exec();
    if (!q.next())
        return {};
    QVariantList values;
    for (int i = 0; i < 9; ++i)
        values << q.value(i);
    return values;
}

// A debit, by transfer unless another ChequeNo is given (a null QVariant stores none).
void addTransaction(TestEnv &env, int account, const QString &payee, const QDateTime &when,
                    const QVariant &chequeNo = -2)
{
    Sql(env.data.db(), "INSERT INTO \"Transaction\" (ParishID, AccountID, Credit, ChequeNo, Payee, Amount,"
                       " TransactionDate) VALUES (:parish, :account, 0, :cheque, :payee, 1, :date)")
        .bind(":parish", Fixture::Parish)
        .bind(":account", account)
        .bind(":cheque", chequeNo.isNull() ? QVariant(QMetaType(QMetaType::Int)) : chequeNo)
        .bind(":payee", payee)
        .bind(":date", DateCodec::toDb(when))
        .exec();
}

// A cell of the list, as its model gives it.
QString text(QTableView *grid, int row, int col) { return grid->model()->index(row, col).data().toString(); }

QStringList column(QTableView *grid, int col)
{
    QStringList texts;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        texts << text(grid, r, col);
    return texts;
}

QStringList items(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Runs body on the edit dialog once it is shown modally; returns whether it was.
bool onEditDialog(QPushButton *editBtn, const std::function<void(TTBEditAccTransax &)> &body)
{
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TTBEditAccTransax *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = true;
        body(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    editBtn->click();
    QCoreApplication::processEvents();
    return opened;
}

} // namespace

Q_DECLARE_METATYPE(Entry)

class TestAccTransax : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;
    std::unique_ptr<TTBAccTransaxFm> screen;

    TTBAccTransaxFm &open()
    {
        screen = std::make_unique<TTBAccTransaxFm>(env->session);
        screen->show();
        return *screen;
    }
    void add() { child<QPushButton>(*screen, "AddThisBtn")->click(); }
    QTableView *grid() { return child<QTableView>(*screen, "DBGrid1"); }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        screen.reset();
        env.reset();
    }

    void opensOnTheParishsActiveAccountsAndEveryCategory()
    {
        open();
        QCOMPARE(items(child<QComboBox>(*screen, "AccountNameCombo")),
                 QStringList({"Diocesan Account", "Parish Current Account"}));
        QCOMPARE(child<QComboBox>(*screen, "AccountNameCombo")->currentIndex(), -1);
        QVERIFY(!child<QComboBox>(*screen, "AccountNameCombo")->isEditable()); // a choice from the list only
        QCOMPARE(items(child<QComboBox>(*screen, "ExpCatCombo")),
                 QStringList({"Heating", "Insurance", "Repairs", "Stationery"}));
        QVERIFY(!child<QLineEdit>(*screen, "DBEdit3")->isEnabled());
        QVERIFY(!child<QPushButton>(*screen, "AddThisBtn")->isEnabled());
        QCOMPARE(grid()->model()->rowCount(), 0);
    }

    void creditBoxSwitchesBetweenPayerAndPayee()
    {
        open();
        chooseAccount(*screen, "Parish Current Account");
        const QStringList debitOnly = {"ChqRBtn", "DDRBtn", "TrxRBtn", "ChqNoLbl", "ChqNoEdit", "ExpCatLbl",
                                       "ExpCatCombo"};
        auto debitControlsEnabled = [&](bool enabled) {
            for (const QString &name : debitOnly)
                if (screen->findChild<QWidget *>(name)->isEnabled() != enabled)
                    return false;
            return true;
        };
        auto *payLbl = child<QLabel>(*screen, "PayLbl");
        QCOMPARE(payLbl->text(), "Payee");
        QVERIFY(debitControlsEnabled(true));

        child<QCheckBox>(*screen, "CreditCheckBox")->click();
        QCOMPARE(payLbl->text(), "Payer");
        QVERIFY(debitControlsEnabled(false));

        // The next entry starts as a debit again.
        enter(*screen, {true, "Cheque", "", QString("02/02/%1").arg(Y), "Sunday collection", "80", "", ""});
        add();
        QVERIFY(!child<QCheckBox>(*screen, "CreditCheckBox")->isChecked());
        QCOMPARE(payLbl->text(), "Payee");
        QVERIFY(debitControlsEnabled(true));
    }

    void checkTransaction_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("message"); // empty: stored
        const QString y = QString::number(Y);
        auto with = [](std::function<void(Entry &)> change) {
            Entry e = chequeEntry();
            change(e);
            return e;
        };
        QTest::newRow("first day of the year") << with([&](Entry &e) { e.date = "01/01/" + y; }) << "";
        QTest::newRow("last day of the year") << with([&](Entry &e) { e.date = "31/12/" + y; }) << "";
        QTest::newRow("day before the year") << with([&](Entry &e) { e.date = QString("31/12/%1").arg(Y - 1); }) << DateMsg;
        QTest::newRow("day after the year") << with([&](Entry &e) { e.date = QString("01/01/%1").arg(Y + 1); }) << DateMsg;
        QTest::newRow("no date") << with([](Entry &e) { e.date.clear(); }) << DateMsg;
        QTest::newRow("bad date hides the other checks")
            << with([&](Entry &e) { e.date = QString("01/01/%1").arg(Y + 1); e.amount.clear(); e.payee.clear(); })
            << DateMsg;
        QTest::newRow("amount 0.40") << with([](Entry &e) { e.amount = "0.40"; }) << AmountMsg;
        QTest::newRow("amount 0.50 rounds to 0") << with([](Entry &e) { e.amount = "0.50"; }) << AmountMsg;
        QTest::newRow("amount -0.50 rounds to 0") << with([](Entry &e) { e.amount = "-0.50"; }) << AmountMsg;
        QTest::newRow("amount 0.60") << with([](Entry &e) { e.amount = "0.60"; }) << "";
        QTest::newRow("amount -10") << with([](Entry &e) { e.amount = "-10"; }) << "";
        QTest::newRow("no amount") << with([](Entry &e) { e.amount.clear(); }) << AmountMsg;
        QTest::newRow("no amount hides the payee check")
            << with([](Entry &e) { e.amount.clear(); e.payee.clear(); }) << AmountMsg;
        QTest::newRow("credit without payer") << with([](Entry &e) { e.credit = true; e.payee.clear(); }) << PayerMsg;
        QTest::newRow("credit needs no cheque or category")
            << with([](Entry &e) { e.credit = true; e.cheque.clear(); e.category.clear(); }) << "";
        QTest::newRow("cheque without number, payee or category")
            << with([](Entry &e) { e.cheque.clear(); e.payee.clear(); e.category.clear(); }) << PayeeMsg;
        QTest::newRow("cheque without number or payee")
            << with([](Entry &e) { e.cheque.clear(); e.payee.clear(); }) << PayeeMsg;
        QTest::newRow("cheque without number") << with([](Entry &e) { e.cheque.clear(); }) << ChequeMsg;
        QTest::newRow("cheque without number or category")
            << with([](Entry &e) { e.cheque.clear(); e.category.clear(); }) << CategoryMsg;
        QTest::newRow("direct debit needs no number")
            << with([](Entry &e) { e.method = "Direct debit"; e.cheque.clear(); }) << "";
        QTest::newRow("direct debit without category")
            << with([](Entry &e) { e.method = "Direct debit"; e.category.clear(); }) << CategoryMsg;
        QTest::newRow("blank payee") << with([](Entry &e) { e.payee = "   "; }) << PayeeMsg;
    }

    void checkTransaction()
    {
        QFETCH(Entry, entry);
        QFETCH(QString, message);
        open();
        chooseAccount(*screen, "Parish Current Account");
        enter(*screen, entry);
        const int before = transactionCount(*env);
        if (!message.isEmpty())
            env->messages.answer(Messages::Answer::Ok);
        add();

        if (message.isEmpty()) {
            QVERIFY(env->messages.shown().isEmpty());
            QCOMPARE(transactionCount(*env), before + 1);
            QCOMPARE(child<QLineEdit>(*screen, "DBEdit2")->text(), QString()); // a new entry is ready
            return;
        }
        QCOMPARE(env->messages.shown().size(), 1);
        QCOMPARE(env->messages.last().title, Info);
        QCOMPARE(env->messages.last().text, message);
        QCOMPARE(transactionCount(*env), before);
        QCOMPARE(child<QLineEdit>(*screen, "DBEdit2")->text(), entry.payee); // the entry keeps what was typed
    }

    void listShowsEachKindOfTransaction_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QStringList>("shown");     // Cr, Date, Chq. No., Payer/payee, amount, notes
        QTest::addColumn<QVariant>("chequeNo");     // as stored
        QTest::addColumn<QVariant>("expCatId");
        const QString last = QString("31/12/%1").arg(Y);
        const QVariant none;
        QTest::newRow("credit") << Entry{true, "Cheque", "55", last, "Parish fete", "1250.5", "Fete takings", "Heating"}
                                << QStringList{"cr", last, "", "Parish fete", "1250.50", "Fete takings"} << none << none;
        QTest::newRow("direct debit") << Entry{false, "Direct debit", "", last, "ESB", "61.2", "Electricity", "Heating"}
                                      << QStringList{"db", last, "dd", "ESB", "61.20", "Electricity"} << QVariant(-1)
                                      << QVariant(1);
        QTest::newRow("transfer") << Entry{false, "Transfer", "", last, "Diocese", "300", "", "Insurance"}
                                  << QStringList{"db", last, "trx", "Diocese", "300.00", ""} << QVariant(-2)
                                  << QVariant(2);
        QTest::newRow("cheque 7") << Entry{false, "Cheque", "7", last, "Organist", "40", "Wedding", "Repairs"}
                                  << QStringList{"db", last, "07", "Organist", "40.00", "Wedding"} << QVariant(7)
                                  << QVariant(3);
        QTest::newRow("cheque 1234") << Entry{false, "Cheque", "1234", last, "Stationers", "9.99", "", "stationery"}
                                     << QStringList{"db", last, "1234", "Stationers", "9.99", ""} << QVariant(1234)
                                     << QVariant(4);
        QTest::newRow("category in no list") << Entry{false, "Cheque", "8", last, "Florist", "20", "", "Flowers"}
                                             << QStringList{"db", last, "08", "Florist", "20.00", ""} << QVariant(8)
                                             << none;
    }

    void listShowsEachKindOfTransaction()
    {
        QFETCH(Entry, entry);
        QFETCH(QStringList, shown);
        QFETCH(QVariant, chequeNo);
        QFETCH(QVariant, expCatId);
        open();
        chooseAccount(*screen, "Parish Current Account");
        enter(*screen, entry);
        add();

        QStringList top;
        for (int c = 0; c < grid()->model()->columnCount(); ++c)
            top << text(grid(), 0, c);
        QCOMPARE(top, shown);
        QVERIFY(grid()->model()->index(0, 4).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);

        const QVariantList stored = newestStored(*env);
        QCOMPARE(stored.value(0).toInt(), Fixture::Parish);
        QCOMPARE(stored.value(1).toInt(), Fixture::AccParish);
        QCOMPARE(stored.value(2).toInt(), entry.credit ? 1 : 0);
        QCOMPARE(stored.value(3).isNull(), chequeNo.isNull());
        QCOMPARE(stored.value(3).toInt(), chequeNo.toInt());
        QCOMPARE(stored.value(7).toString(), QString("%1-12-31 00:00:00").arg(Y));
        QCOMPARE(stored.value(8).isNull(), expCatId.isNull());
        QCOMPARE(stored.value(8).toInt(), expCatId.toInt());
        // The category box is emptied for the next entry.
        QCOMPARE(child<QComboBox>(*screen, "ExpCatCombo")->currentText(), QString());
    }

    void listHoldsOnlyTheAccountsTransactionsOfTheYear()
    {
        addTransaction(*env, Fixture::AccParish, "New Year's Day", QDateTime(QDate(Y, 1, 1), QTime(0, 0)));
        addTransaction(*env, Fixture::AccParish, "Late on the last day", QDateTime(QDate(Y, 12, 31), QTime(23, 30)));
        addTransaction(*env, Fixture::AccParish, "Next year", QDateTime(QDate(Y + 1, 1, 1), QTime(0, 0)));
        addTransaction(*env, Fixture::AccDiocesan, "Other account", QDateTime(QDate(Y, 5, 5), QTime(0, 0)));
        // A debit is listed by its payment method: one without a cheque number has none.
        addTransaction(*env, Fixture::AccParish, "Cheque number 0", QDateTime(QDate(Y, 6, 6), QTime(0, 0)), 0);
        addTransaction(*env, Fixture::AccParish, "No cheque number", QDateTime(QDate(Y, 6, 7), QTime(0, 0)), QVariant());
        addTransaction(*env, Fixture::AccParish, "Cheque number -3", QDateTime(QDate(Y, 6, 8), QTime(0, 0)), -3);
        open();
        chooseAccount(*screen, "Parish Current Account");
        QCOMPARE(column(grid(), 3), QStringList({"Late on the last day", "Insurance Ireland", "Weekly collection",
                                                 "Kilmore Oil Ltd", "New Year's Day"}));
        QCOMPARE(text(grid(), 0, 1), QString("31/12/%1 23:30:00").arg(Y));

        chooseAccount(*screen, "Diocesan Account");
        QCOMPARE(column(grid(), 3), QStringList({"Other account"}));
    }

    void textThatIsNotAValueIsRefused_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("error");
        Entry e = chequeEntry();
        e.cheque = "12a";
        QTest::newRow("cheque number with a letter") << e << "'12a' is not a valid integer value";
        e = chequeEntry();
        e.cheque = "0";
        QTest::newRow("cheque number 0") << e << "'0' is not a valid cheque number";
        e = chequeEntry();
        e.amount = "ten";
        QTest::newRow("amount in words") << e << "'ten' is not a valid floating point value";
        e = chequeEntry();
        e.amount = "1,000";
        QTest::newRow("amount with a comma") << e << CommaMsg.arg("1,000");
        e = chequeEntry();
        e.date = QString("31/02/%1").arg(Y);
        QTest::newRow("no such day") << e << QString("'31/02/%1' is not a valid date").arg(Y);
    }

    void textThatIsNotAValueIsRefused()
    {
        QFETCH(Entry, entry);
        QFETCH(QString, error);
        open();
        chooseAccount(*screen, "Parish Current Account");
        enter(*screen, entry);
        const int before = transactionCount(*env);
        env->messages.expectError();
        add();
        QCOMPARE(env->messages.shown().size(), 1);
        QVERIFY(env->messages.last().isError);
        QCOMPARE(env->messages.last().text, error);
        QCOMPARE(transactionCount(*env), before);
    }

    void closingStoresNothingThatWasNotAdded_data()
    {
        QTest::addColumn<bool>("accountChosen");
        QTest::newRow("entry typed, not added") << true;
        QTest::newRow("no account chosen") << false;
    }

    void closingStoresNothingThatWasNotAdded()
    {
        QFETCH(bool, accountChosen);
        const int before = transactionCount(*env);
        open();
        if (accountChosen) {
            chooseAccount(*screen, "Parish Current Account");
            enter(*screen, chequeEntry());
        }
        child<QPushButton>(*screen, "FinBtn")->click();
        QCOMPARE(screen->result(), int(QDialog::Accepted));
        QVERIFY(!screen->isVisible());
        QCOMPARE(transactionCount(*env), before);
    }

    // An archive's transactions are listed and read whole in the edit dialog; nothing is entered,
    // changed or deleted, and the dialog closes as asked.
    void archiveIsReadOnly()
    {
        env->data.openArchive(env->dbPath, 2025);
        open();
        chooseAccount(*screen, "Parish Current Account");
        QVERIFY(!child<QWidget>(*screen, "EntryArea")->isEnabled());
        grid()->setCurrentIndex(grid()->model()->index(column(grid(), 3).indexOf("Kilmore Oil Ltd"), 0));
        const bool opened = onEditDialog(child<QPushButton>(*screen, "EditTxBtn"), [&](TTBEditAccTransax &d) {
            QCOMPARE(child<QLineEdit>(d, "DBEdit4")->text(), "Heating oil");
            for (const char *box : {"DBEdit5", "DBEdit2", "DBEdit3", "DBEdit1", "DBEdit4"})
                QVERIFY2(child<QLineEdit>(d, box)->isReadOnly(), box);
            QVERIFY(!child<QWidget>(d, "DBCheckBox1")->isEnabled());
            QVERIFY(!child<QWidget>(d, "ExpCatCombo")->isEnabled());
            QVERIFY(!child<QWidget>(d, "Button1")->isEnabled());
            child<QPushButton>(d, "FinBtn")->click();
            QVERIFY(!d.isVisible());
        });
        QVERIFY(opened);
        QVERIFY(env->messages.shown().isEmpty());
    }

    void editStoresTheChangesOnClosing()
    {
        open();
        chooseAccount(*screen, "Parish Current Account");
        const int row = column(grid(), 3).indexOf("Kilmore Oil Ltd");
        grid()->setCurrentIndex(grid()->model()->index(row, 0));
        const bool opened = onEditDialog(child<QPushButton>(*screen, "EditTxBtn"), [&](TTBEditAccTransax &d) {
            QCOMPARE(d.windowTitle(), "TBEditAccTransax");
            QVERIFY(!child<QCheckBox>(d, "DBCheckBox1")->isChecked());
            QCOMPARE(child<QLineEdit>(d, "DBEdit5")->text(), QString("10/02/%1").arg(Y));
            QCOMPARE(child<QLineEdit>(d, "DBEdit2")->text(), "7");
            QCOMPARE(child<QLineEdit>(d, "DBEdit3")->text(), "Kilmore Oil Ltd");
            QCOMPARE(child<QLineEdit>(d, "DBEdit1")->text(), "320.50");
            QCOMPARE(child<QLineEdit>(d, "DBEdit4")->text(), "Heating oil");
            QCOMPARE(child<QComboBox>(d, "ExpCatCombo")->currentText(), "Heating");
            type(d, "DBEdit2", "8");
            type(d, "DBEdit1", "330");
            auto *category = child<QComboBox>(d, "ExpCatCombo");
            category->setCurrentIndex(category->findText("Repairs"));
            child<QPushButton>(d, "FinBtn")->click();
        });
        QVERIFY(opened);
        Sql q(env->data.db(), "SELECT ChequeNo, Amount, ExpCatID, Payee FROM \"Transaction\" WHERE Payee = :p");
        q.bind(":p", "Kilmore Oil Ltd").exec();
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 8);
        QCOMPARE(q.value(1).toDouble(), 330.0);
        QCOMPARE(q.value(2).toInt(), 3);
        const int shownRow = column(grid(), 3).indexOf("Kilmore Oil Ltd");
        QCOMPARE(text(grid(), shownRow, 2), "08");
        QCOMPARE(text(grid(), shownRow, 4), "330.00");
    }

    void editRefusesTextThatIsNotAnAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("words") << "lots" << "'lots' is not a valid floating point value";
        QTest::newRow("comma") << "1,000" << CommaMsg.arg("1,000");
    }

    void editRefusesTextThatIsNotAnAmount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        open();
        chooseAccount(*screen, "Parish Current Account");
        bool stayedOpen = false;
        onEditDialog(child<QPushButton>(*screen, "EditTxBtn"), [&](TTBEditAccTransax &d) {
            type(d, "DBEdit1", typed);
            env->messages.expectError();
            child<QPushButton>(d, "FinBtn")->click();
            stayedOpen = d.isVisible();
            type(d, "DBEdit1", "99");
            child<QPushButton>(d, "FinBtn")->click();
        });
        QVERIFY(stayedOpen);
        QCOMPARE(env->messages.last().text, error);
        QCOMPARE(text(grid(), 0, 4), "99.00");
    }

    void editRefusesAChangeThatWouldLeaveTheList_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString cheque = "Cheque transaction selected\r\n - please enter cheque number.";
        QTest::newRow("cheque number emptied") << "DBEdit2" << "" << cheque;
        QTest::newRow("cheque number 0") << "DBEdit2" << "0" << cheque;
        QTest::newRow("date in another year") << "DBEdit5" << QString("10/02/%1").arg(Y + 1)
                                              << "Date not valid for current year";
        // What the entry refuses, the edit refuses too.
        QTest::newRow("amount 0") << "DBEdit1" << "0" << AmountMsg;
        QTest::newRow("amount 0.40") << "DBEdit1" << "0.40" << AmountMsg;
        QTest::newRow("amount emptied") << "DBEdit1" << "" << AmountMsg;
    }

    // Such a transaction could never be opened from the list again, or never have been entered.
    void editRefusesAChangeThatWouldLeaveTheList()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        open();
        chooseAccount(*screen, "Parish Current Account");
        grid()->setCurrentIndex(grid()->model()->index(column(grid(), 3).indexOf("Kilmore Oil Ltd"), 0));
        bool stayedOpen = false;
        onEditDialog(child<QPushButton>(*screen, "EditTxBtn"), [&](TTBEditAccTransax &d) {
            const QByteArray name = box.toLatin1();
            const QString was = child<QLineEdit>(d, name.constData())->text();
            type(d, name.constData(), typed);
            env->messages.answer(Messages::Answer::Ok);
            child<QPushButton>(d, "FinBtn")->click();
            stayedOpen = d.isVisible();
            type(d, name.constData(), was);
            child<QPushButton>(d, "FinBtn")->click();
        });
        QVERIFY(stayedOpen);
        QCOMPARE(env->messages.last().title, "Information required");
        QCOMPARE(env->messages.last().text, message);
        QVERIFY(column(grid(), 3).contains("Kilmore Oil Ltd"));
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<Messages::Answer>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("Yes deletes") << Messages::Answer::Yes << true;
        QTest::newRow("No keeps it") << Messages::Answer::No << false;
    }

    void deleteAsksFirst()
    {
        QFETCH(Messages::Answer, answer);
        QFETCH(bool, deleted);
        open();
        chooseAccount(*screen, "Parish Current Account");
        const QString payee = text(grid(), 0, 3);
        const int before = transactionCount(*env);
        bool closed = false;
        onEditDialog(child<QPushButton>(*screen, "EditTxBtn"), [&](TTBEditAccTransax &d) {
            env->messages.answer(answer);
            child<QPushButton>(d, "Button1")->click();
            closed = !d.isVisible() && d.result() == QDialog::Accepted;
        });
        QVERIFY(closed);
        QCOMPARE(env->messages.last().title, "Confirm delete");
        QCOMPARE(env->messages.last().text, "Are you sure you want to delete this tranaction?");
        QCOMPARE(env->messages.last().buttons, Messages::Buttons::YesNo);
        QCOMPARE(env->messages.last().byDefault, Messages::Default::Decline);
        QCOMPARE(transactionCount(*env), deleted ? before - 1 : before);
        QCOMPARE(column(grid(), 3).contains(payee), !deleted);
    }

    // Someone else changes or deletes the transaction while it is open here: their work stays, the
    // dialog shows what is stored (nothing to change once it is gone), and the message says why.
    void editKeepsSomeoneElsesChange_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("deleteHere");
        QTest::addColumn<QString>("storedAmount");  // empty: gone
        const QString changed = "UPDATE \"Transaction\" SET Amount = 325 WHERE Payee = 'Kilmore Oil Ltd'";
        QTest::newRow("changed there, payee typed here") << changed << false << "325.00";
        QTest::newRow("deleted there, payee typed here")
            << "DELETE FROM \"Transaction\" WHERE Payee = 'Kilmore Oil Ltd'" << false << "";
        QTest::newRow("changed there, deleted here") << changed << true << "325.00";
    }

    void editKeepsSomeoneElsesChange()
    {
        QFETCH(QString, other);
        QFETCH(bool, deleteHere);
        QFETCH(QString, storedAmount);
        open();
        chooseAccount(*screen, "Parish Current Account");
        grid()->setCurrentIndex(grid()->model()->index(column(grid(), 3).indexOf("Kilmore Oil Ltd"), 0));
        bool stayedOpen = false, closed = false;
        QString shownAmount, shownPayee;
        bool payeeEditable = true;
        onEditDialog(child<QPushButton>(*screen, "EditTxBtn"), [&](TTBEditAccTransax &d) {
            if (!deleteHere)
                type(d, "DBEdit3", "Kilmore Fuels");
            Fixture::alter(env->dbPath, {other});
            if (deleteHere)
                env->messages.answer(Messages::Answer::Yes);
            env->messages.expectError();
            child<QPushButton>(d, deleteHere ? "Button1" : "FinBtn")->click();
            stayedOpen = d.isVisible();
            shownAmount = child<QLineEdit>(d, "DBEdit1")->text();
            shownPayee = child<QLineEdit>(d, "DBEdit3")->text();
            payeeEditable = !child<QLineEdit>(d, "DBEdit3")->isReadOnly();
            child<QPushButton>(d, "FinBtn")->click();
            closed = !d.isVisible();
        });
        QVERIFY(stayedOpen);
        QVERIFY(closed);
        QVERIFY(env->messages.last().isError);
        QVERIFY(env->messages.last().text.startsWith("This transaction was changed or deleted by someone else"));
        QCOMPARE(payeeEditable, !storedAmount.isEmpty());
        if (!storedAmount.isEmpty()) {
            QCOMPARE(shownAmount, storedAmount);
            QCOMPARE(shownPayee, QString("Kilmore Oil Ltd"));
        }
        const int shownRow = column(grid(), 3).indexOf("Kilmore Oil Ltd");
        QCOMPARE(shownRow >= 0, !storedAmount.isEmpty());
        if (shownRow >= 0)
            QCOMPARE(text(grid(), shownRow, 4), storedAmount);
        QVERIFY(!column(grid(), 3).contains("Kilmore Fuels"));
    }

    void editWithNothingToEditDoesNothing_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("removeBehindTheScreen");
        QTest::newRow("empty list") << "Diocesan Account" << false;
        QTest::newRow("listed row no longer stored") << "Parish Current Account" << true;
        QTest::newRow("no account chosen") << "" << false;
    }

    void editWithNothingToEditDoesNothing()
    {
        QFETCH(QString, account);
        QFETCH(bool, removeBehindTheScreen);
        open();
        if (!account.isEmpty())
            chooseAccount(*screen, account);
        if (removeBehindTheScreen)
            Sql(env->data.db(), "DELETE FROM \"Transaction\" WHERE AccountID = :a").bind(":a", Fixture::AccParish).exec();
        QVERIFY(!onEditDialog(child<QPushButton>(*screen, "EditTxBtn"), [](TTBEditAccTransax &) {}));
        QVERIFY(env->messages.shown().isEmpty());
    }

    // At the size it opens at, the list shows whole amounts, the notes without scrolling sideways,
    // and ten rows.
    void listFitsWhatItHolds()
    {
        for (int i = 0; i < 12; ++i)
            Sql(env->data.db(), "INSERT INTO \"Transaction\" (ParishID, AccountID, Credit, ChequeNo, Payee, Amount,"
                                " Notes, TransactionDate) VALUES (:parish, :account, 0, 1234, :payee, :amount, :notes,"
                                " :date)")
                .bind(":parish", Fixture::Parish)
                .bind(":account", Fixture::AccParish)
                .bind(":payee", "Kilmore Builders and Plasterers Ltd")
                .bind(":amount", 123456.5)
                .bind(":notes", "Second payment for the new roof of the sacristy")
                .bind(":date", DateCodec::toDb(QDate(Y, 4, 1 + i)))
                .exec();
        screen = std::make_unique<TTBAccTransaxFm>(env->session);
        ui::prepareScreen(screen.get(), env->session);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        chooseAccount(*screen, "Parish Current Account");
        QCoreApplication::processEvents();

        QTableView *list = grid();
        for (const int c : {0, 1, 2, 4}) {
            const int needed = list->fontMetrics().horizontalAdvance(text(list, 0, c));
            QVERIFY2(list->columnWidth(c) > needed, qPrintable(text(list, 0, c)));
        }
        // Payee and notes share the rest; a long text is cut, but both columns are in view.
        const int width = list->viewport()->width();
        QVERIFY(list->columnViewportPosition(5) + list->columnWidth(5) <= width);
        QVERIFY(list->columnWidth(5) >= width / 5);
        QVERIFY(list->columnWidth(3) >= width / 5);
        QVERIFY2(list->viewport()->height() >= 10 * list->rowHeight(0), qPrintable(QString::number(list->viewport()->height())));
    }

    void helpFollowsTheHelpLevel()
    {
        env->session.HelpLevel = Session::Minimal;
        open();
        auto *panel = child<HelpPanel>(*screen, "HelpPanel");
        QVERIFY(!panel->isVisible());
        child<QPushButton>(*screen, "HelpBtn")->click();
        QVERIFY(panel->isVisible());
        QCOMPARE(screen->width(), 688);
        QVERIFY(panel->helpText().startsWith("Select the local account from the dropdown selection.\n\n"));
        panel->moreHelpButton()->click();
        QCOMPARE(env->help.topics, QStringList{"TBAccTransaxFm"});
        child<QPushButton>(*screen, "HelpBtn")->click();
        QVERIFY(!panel->isVisible());
    }

    void verboseLineLeavesTheEntryControlsTheirRoom()
    {
        // The test display is small enough that the screen opens at its minimum height.
        env->session.HelpLevel = Session::Verbose;
        screen = std::make_unique<TTBAccTransaxFm>(env->session);
        ui::prepareScreen(screen.get(), env->session);
        screen->show();
        QCoreApplication::processEvents();
        QVERIFY(child<QLabel>(*screen, "VerboseHelpText")->isVisible());
        for (QWidget *w : child<QWidget>(*screen, "EntryArea")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                QVERIFY2(w->height() >= w->minimumSizeHint().height(), qPrintable(w->objectName()));
    }
};

QTEST_MAIN(TestAccTransax)
#include "tst_acctransax.moc"
