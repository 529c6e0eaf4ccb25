#include "EditorDriver.h"
#include "support/TestEnv.h"

#include "data/Sql.h"
#include "reference/TBEditParishionerFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using Answer = Messages::Answer;

class TestEditParishioner : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;

    QVariant column(int envNo, const QString &name) const
    {
        Sql q(env->data.db(), "SELECT " + name + " FROM Parishioner WHERE EnvNo = :e");
        return q.bind(":e", envNo).scalar();
    }

    int highestEnvNo() const
    {
        return Sql(env->data.db(), "SELECT MAX(EnvNo) FROM Parishioner").scalar().toInt();
    }

    template <typename W = QWidget>
    static W *find(TTBEditParishionerFrm &s, const char *name)
    {
        W *w = s.findChild<W *>(name);
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }

    // A cell of the list, as its model gives it.
    static QString cellText(QTableView *grid, int row, int column)
    {
        return grid->model()->index(row, column).data().toString();
    }

    // Clicks the row's name, as a user picks a parishioner.
    static void clickRow(QTableView *grid, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 1)).center());
    }

    static QList<int> envNosShown(TTBEditParishionerFrm &s)
    {
        auto *grid = find<QTableView>(s, "ParGrid");
        QList<int> envs;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            envs << cellText(grid, r, 0).toInt();
        return envs;
    }

    // The envelope of the parishioner chosen in the list (0: none).
    static int chosen(TTBEditParishionerFrm &s)
    {
        auto *grid = find<QTableView>(s, "ParGrid");
        const int row = grid->currentIndex().row();
        return row < 0 ? 0 : cellText(grid, row, 0).toInt();
    }

    static void choose(TTBEditParishionerFrm &s, int envNo)
    {
        auto *grid = find<QTableView>(s, "ParGrid");
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (cellText(grid, r, 0).toInt() == envNo)
                clickRow(grid, r);
        QCOMPARE(chosen(s), envNo);
    }

    static void click(TTBEditParishionerFrm &s, const char *name) { QTest::mouseClick(find(s, name), Qt::LeftButton); }

    // Replaces a box's text key by key, as a user does.
    static void type(TTBEditParishionerFrm &s, const char *name, const QString &text)
    {
        auto *edit = find<QLineEdit>(s, name);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        EditorDriver::typeText(edit, text);
    }

    static void sortByName(TTBEditParishionerFrm &s) { click(s, "ParSortLastName"); }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void listsActiveParishionersOfTheParish_data()
    {
        QTest::addColumn<int>("parish");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("retired and other parish's left out") << int(Fixture::Parish)
            << QList<int>{Fixture::EnvSean, Fixture::EnvAine, Fixture::EnvPaye};
        QTest::newRow("other parish") << int(Fixture::OtherParish) << QList<int>{Fixture::EnvOtherParish};
        QTest::newRow("empty parish") << int(Fixture::EmptyParish) << QList<int>{};
    }

    void listsActiveParishionersOfTheParish()
    {
        QFETCH(int, parish);
        QFETCH(QList<int>, expected);
        env->session.CurrentParishID = parish;
        TTBEditParishionerFrm s(env->session);
        QCOMPARE(s.windowTitle(), QString("Add, delete or change parishioner information"));
        QCOMPARE(envNosShown(s), expected);
        QCOMPARE(chosen(s), expected.isEmpty() ? 0 : expected.first());
        // With nobody chosen there is nothing to edit or remove.
        QCOMPARE(find(s, "DBEdit1")->isEnabled(), !expected.isEmpty());
        QCOMPARE(find(s, "RemvParBtn")->isEnabled(), !expected.isEmpty());
    }

    void detailsOfTheChosenParishioner()
    {
        TTBEditParishionerFrm s(env->session);
        QCOMPARE(find<QLineEdit>(s, "DBEdit1")->text(), QString("Seán"));
        QCOMPARE(find<QLineEdit>(s, "DBEdit2")->text(), QString("Ó Briain"));
        QCOMPARE(find<QLineEdit>(s, "DBEdit6")->text(), QString("Máire"));
        QCOMPARE(find<QLineEdit>(s, "EnvEdit")->text(), QString("1"));
        QCOMPARE(find<QComboBox>(s, "DBLookupComboBox1")->currentText(), QString("Kilmore Village"));
        s.show();
        choose(s, Fixture::EnvPaye);
        QCOMPARE(find<QLineEdit>(s, "DBEdit3")->text(), QString("7 Church View"));
        QCOMPARE(find<QLineEdit>(s, "RSIEdit")->text(), QString("1234567T"));
        QCOMPARE(find<QComboBox>(s, "DBLookupComboBox1")->currentText(), QString("Ballinacurra Road"));
    }

    void regionListHoldsOnlyTheParishsRegionsByName()
    {
        TTBEditParishionerFrm s(env->session);
        QCOMPARE(EditorDriver::entries(find<QComboBox>(s, "DBLookupComboBox1")),
                 (QStringList{"", "Ballinacurra Road", "Kilmore Village"}));
    }

    void sortByLastNameKeepsTheChosenParishioner()
    {
        TTBEditParishionerFrm s(env->session);
        s.show();
        choose(s, Fixture::EnvAine);
        sortByName(s);
        // Case and accents do not push Ó Briain after the other O's.
        QCOMPARE(envNosShown(s), (QList<int>{Fixture::EnvPaye, Fixture::EnvSean, Fixture::EnvAine}));
        QCOMPARE(chosen(s), int(Fixture::EnvAine));
        click(s, "ParSortEnvNo");
        QCOMPARE(envNosShown(s), (QList<int>{Fixture::EnvSean, Fixture::EnvAine, Fixture::EnvPaye}));
        QCOMPARE(chosen(s), int(Fixture::EnvAine));
    }

    void findAsYouType_data()
    {
        QTest::addColumn<bool>("byName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("envelope held") << false << "2" << int(Fixture::EnvAine);
        QTest::newRow("retired envelope: next higher") << false << "3" << int(Fixture::EnvPaye);
        QTest::newRow("envelope beyond all: last") << false << "99" << int(Fixture::EnvPaye);
        QTest::newRow("name prefix") << true << "Kel" << int(Fixture::EnvPaye);
        QTest::newRow("between names") << true << "Mur" << int(Fixture::EnvSean);
        QTest::newRow("lower case, apostrophe") << true << "o'c" << int(Fixture::EnvAine);
        QTest::newRow("fada") << true << "Ó" << int(Fixture::EnvSean);
        QTest::newRow("after every name: last") << true << "Z" << int(Fixture::EnvAine);
    }

    void findAsYouType()
    {
        QFETCH(bool, byName);
        QFETCH(QString, text);
        QFETCH(int, expected);
        TTBEditParishionerFrm s(env->session);
        s.show();
        if (byName)
            sortByName(s);
        type(s, "SearchEdit", text);
        QCOMPARE(chosen(s), expected);
        QCOMPARE(find<QLineEdit>(s, "EnvEdit")->text(), QString::number(expected));
    }

    void findTextThatIsNoNumber()
    {
        TTBEditParishionerFrm s(env->session);
        s.show();
        choose(s, Fixture::EnvAine);
        env->messages.expectError();
        type(s, "SearchEdit", "x");
        QVERIFY(env->messages.last().isError);
        QCOMPARE(env->messages.last().text, QString("'x' is not a valid integer value"));
        QCOMPARE(chosen(s), int(Fixture::EnvAine));
    }

    void clearSearchGoesBackToTheFirstRow()
    {
        TTBEditParishionerFrm s(env->session);
        s.show();
        type(s, "SearchEdit", "4");
        QCOMPARE(chosen(s), int(Fixture::EnvPaye));
        click(s, "Button1");
        QVERIFY(find<QLineEdit>(s, "SearchEdit")->text().isEmpty());
        QCOMPARE(chosen(s), int(Fixture::EnvSean));
    }

    // A change is stored when another parishioner is chosen (by click or by the find box) and
    // when the screen closes; the list shows the stored names.
    void changesAreStored_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("choose another") << "choose";
        QTest::newRow("find another") << "find";
        QTest::newRow("change the order") << "sort";
        QTest::newRow("Finished") << "finished";
        QTest::newRow("Escape") << "escape";
    }

    void changesAreStored()
    {
        QFETCH(QString, how);
        TTBEditParishionerFrm s(env->session);
        s.show();
        choose(s, Fixture::EnvAine);
        type(s, "DBEdit2", "Ó Conchúir");
        type(s, "DBEdit4", "Baile an Mhuilinn");
        if (how == "choose")
            choose(s, Fixture::EnvSean);
        else if (how == "find")
            type(s, "SearchEdit", "4");
        else if (how == "sort")
            sortByName(s);
        else if (how == "escape")
            QTest::keyClick(&s, Qt::Key_Escape);
        else
            click(s, "FinBtn");
        QCOMPARE(column(Fixture::EnvAine, "LastName").toString(), QString("Ó Conchúir"));
        QCOMPARE(column(Fixture::EnvAine, "Addr2").toString(), QString("Baile an Mhuilinn"));
        QCOMPARE(column(Fixture::EnvAine, "FirstName").toString(), QString("Áine"));
        QCOMPARE(column(Fixture::EnvAine, "Region").toInt(), int(Fixture::RegionRoad));
        if (how == "sort")
            QCOMPARE(envNosShown(s), (QList<int>{Fixture::EnvPaye, Fixture::EnvSean, Fixture::EnvAine}));
    }

    // Another secretary changed the row while it was shown: nothing typed here overwrites it; the
    // message says so and the boxes show what is stored. A second change, made on what is now
    // shown, is stored.
    void changeBySomeoneElseIsNeverOverwritten()
    {
        TTBEditParishionerFrm s(env->session);
        s.show();
        choose(s, Fixture::EnvAine);
        type(s, "DBEdit2", "Ó Conchúir");
        Sql(env->data.db(), "UPDATE Parishioner SET Addr1 = '9 New Road' WHERE EnvNo = :env")
            .bind(":env", Fixture::EnvAine)
            .exec();
        env->messages.expectError();
        auto *grid = find<QTableView>(s, "ParGrid");
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (cellText(grid, r, 0).toInt() == Fixture::EnvSean)
                clickRow(grid, r);
        QVERIFY(env->messages.last().text.contains("changed by someone else"));
        QCOMPARE(chosen(s), int(Fixture::EnvAine));
        QCOMPARE(column(Fixture::EnvAine, "LastName").toString(), QString("O'Connor"));
        QCOMPARE(column(Fixture::EnvAine, "Addr1").toString(), QString("9 New Road"));
        QCOMPARE(find<QLineEdit>(s, "DBEdit2")->text(), QString("O'Connor"));
        QCOMPARE(find<QLineEdit>(s, "DBEdit3")->text(), QString("9 New Road"));

        type(s, "DBEdit2", "Ó Conchúir");
        choose(s, Fixture::EnvSean);
        QCOMPARE(column(Fixture::EnvAine, "LastName").toString(), QString("Ó Conchúir"));
        QCOMPARE(column(Fixture::EnvAine, "Addr1").toString(), QString("9 New Road"));
    }

    // After a change is stored the list stands as a fresh read of the register would show it,
    // and every row shown holds what is stored.
    void changedRowTakesItsPlaceInTheOrder_data()
    {
        QTest::addColumn<bool>("byName");
        QTest::addColumn<int>("changed");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<int>("next");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("by surname: moves to the front") << true << int(Fixture::EnvAine) << "Aherne"
            << int(Fixture::EnvSean) << QList<int>{Fixture::EnvAine, Fixture::EnvPaye, Fixture::EnvSean};
        QTest::newRow("by surname: after an equal surname of a lower envelope") << true << int(Fixture::EnvPaye)
            << "O'Connor" << int(Fixture::EnvSean) << QList<int>{Fixture::EnvSean, Fixture::EnvAine, Fixture::EnvPaye};
        QTest::newRow("by surname: before an equal surname of a higher envelope") << true << int(Fixture::EnvSean)
            << "o'connor" << int(Fixture::EnvAine) << QList<int>{Fixture::EnvPaye, Fixture::EnvSean, Fixture::EnvAine};
        QTest::newRow("by envelope: stays") << false << int(Fixture::EnvAine) << "Aherne" << int(Fixture::EnvSean)
            << QList<int>{Fixture::EnvSean, Fixture::EnvAine, Fixture::EnvPaye};
    }

    void changedRowTakesItsPlaceInTheOrder()
    {
        QFETCH(bool, byName);
        QFETCH(int, changed);
        QFETCH(QString, surname);
        QFETCH(int, next);
        QFETCH(QList<int>, expected);
        TTBEditParishionerFrm s(env->session);
        s.show();
        if (byName)
            sortByName(s);
        choose(s, changed);
        type(s, "DBEdit2", surname);
        type(s, "DBEdit3", "1 New Road");
        choose(s, next);
        QCOMPARE(envNosShown(s), expected);
        QCOMPARE(chosen(s), next);
        QCOMPARE(find<QLineEdit>(s, "DBEdit2")->text(), column(next, "LastName").toString());
        QCOMPARE(find<QLineEdit>(s, "DBEdit3")->text(), column(next, "Addr1").toString());
        QCOMPARE(find<QLineEdit>(s, "EnvEdit")->text(), QString::number(next));

        TTBEditParishionerFrm reread(env->session);
        if (byName)
            sortByName(reread);
        auto *grid = find<QTableView>(s, "ParGrid");
        auto *fresh = find<QTableView>(reread, "ParGrid");
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(cellText(grid, r, c), cellText(fresh, r, c));

        choose(s, changed);
        QCOMPARE(find<QLineEdit>(s, "DBEdit2")->text(), surname);
        QCOMPARE(find<QLineEdit>(s, "DBEdit3")->text(), QString("1 New Road"));
        QCOMPARE(find<QLineEdit>(s, "DBEdit1")->text(), column(changed, "FirstName").toString());
    }

    // On closing, a parishioner whose names were both emptied is not stored; one name is enough.
    void closingWithEmptiedNames_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("storedFirst");
        QTest::addColumn<QString>("storedLast");
        QTest::newRow("first name only") << "Áine" << "" << "Áine" << "";
        QTest::newRow("last name only") << "" << "O'Connor" << "" << "O'Connor";
        QTest::newRow("both empty: dropped") << "" << "" << "Áine" << "O'Connor";
    }

    void closingWithEmptiedNames()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, storedFirst);
        QFETCH(QString, storedLast);
        TTBEditParishionerFrm s(env->session);
        s.show();
        choose(s, Fixture::EnvAine);
        type(s, "DBEdit1", first);
        type(s, "DBEdit2", last);
        type(s, "DBEdit3", "New address");
        click(s, "FinBtn");
        QCOMPARE(column(Fixture::EnvAine, "FirstName").toString(), storedFirst);
        QCOMPARE(column(Fixture::EnvAine, "LastName").toString(), storedLast);
        QCOMPARE(column(Fixture::EnvAine, "Addr1").toString(),
                 QString(first.isEmpty() && last.isEmpty() ? "3 Ballinacurra Road" : "New address"));
    }

    void regionChoiceAndUnknownRegion()
    {
        Sql(env->data.db(), "UPDATE Parishioner SET Region = 77 WHERE EnvNo = :e").bind(":e", Fixture::EnvAine).exec();
        TTBEditParishionerFrm s(env->session);
        s.show();
        choose(s, Fixture::EnvAine);
        auto *box = find<QComboBox>(s, "DBLookupComboBox1");
        QCOMPARE(box->currentText(), QString()); // a deleted region shows empty
        type(s, "DBEdit5", "Co. Wexford.");
        choose(s, Fixture::EnvSean);
        QCOMPARE(column(Fixture::EnvAine, "Region").toInt(), 77); // kept until another is chosen

        EditorDriver::choose(box, "Ballinacurra Road");
        click(s, "FinBtn");
        QCOMPARE(column(Fixture::EnvSean, "Region").toInt(), int(Fixture::RegionRoad));
    }

    void payeEnablesTheRsiNumber()
    {
        TTBEditParishionerFrm s(env->session);
        s.show();
        auto *paye = find<QCheckBox>(s, "PAYECheckBox");
        auto *rsi = find(s, "RSIEdit");
        QVERIFY(!rsi->isEnabled());
        QTest::mouseClick(paye, Qt::LeftButton, {}, QPoint(paye->width() - paye->height() / 2, paye->height() / 2));
        QVERIFY(paye->isChecked());
        QVERIFY(rsi->isEnabled() && find(s, "RSIText")->isEnabled());
        type(s, "RSIEdit", "7654321A");
        paye->click();
        QVERIFY(!rsi->isEnabled() && !find(s, "RSIText")->isEnabled());
        choose(s, Fixture::EnvPaye);
        QVERIFY(rsi->isEnabled());
        // Unticked, the number stays stored.
        QCOMPARE(column(Fixture::EnvSean, "PAYE").toInt(), 0);
        QCOMPARE(column(Fixture::EnvSean, "RSINum").toString(), QString("7654321A"));
        choose(s, Fixture::EnvAine);
        QVERIFY(!rsi->isEnabled());
    }

    void addModeShowsAndHides()
    {
        TTBEditParishionerFrm s(env->session);
        s.show();
        click(s, "AddPar1Btn");
        for (const char *hidden : {"ParGrid", "ParSortRgrp", "RemvParBtn", "EnvText", "EnvEdit"})
            QVERIFY2(!find(s, hidden)->isVisible(), hidden);
        QVERIFY(find(s, "AddPar2Btn")->isVisible());
        QVERIFY(!find(s, "AddPar1Btn")->isEnabled());
        QVERIFY(find(s, "SearchEdit")->isVisible());
        QVERIFY(find<QLineEdit>(s, "DBEdit1")->text().isEmpty());
        QVERIFY(!find<QCheckBox>(s, "PAYECheckBox")->isChecked());
        QVERIFY(!find(s, "RSIEdit")->isEnabled());
        click(s, "AddPar2Btn");
        for (const char *shown : {"ParGrid", "ParSortRgrp", "RemvParBtn", "EnvText", "EnvEdit"})
            QVERIFY2(find(s, shown)->isVisible(), shown);
        QVERIFY(!find(s, "AddPar2Btn")->isVisible());
        QVERIFY(find(s, "AddPar1Btn")->isEnabled());
    }

    // The new parishioner is stored active, with the parish, under a number above every number
    // given before (a retired row's included, and a deleted highest row's), and is chosen in the list.
    void addGivesANewNumber_data()
    {
        QTest::addColumn<bool>("byName");
        QTest::newRow("envelope order") << false;
        QTest::newRow("name order") << true;
    }

    void addGivesANewNumber()
    {
        QFETCH(bool, byName);
        const int before = highestEnvNo(); // a retired parishioner of the other parish holds it
        TTBEditParishionerFrm s(env->session);
        s.show();
        if (byName)
            sortByName(s);
        click(s, "AddPar1Btn");
        type(s, "DBEdit1", "Siobhán");
        type(s, "DBEdit2", "Mac Giolla Phádraig");
        find<QCheckBox>(s, "PAYECheckBox")->click();
        type(s, "RSIEdit", "1111111A");
        click(s, "AddPar2Btn");
        const int first = highestEnvNo();
        QVERIFY(first > before);
        QCOMPARE(column(first, "ParishID").toInt(), int(Fixture::Parish));
        QCOMPARE(column(first, "Active").toInt(), 1);
        QCOMPARE(column(first, "PAYE").toInt(), 1);
        QCOMPARE(column(first, "RSINum").toString(), QString("1111111A"));
        QCOMPARE(column(first, "FirstName").toString(), QString("Siobhán"));
        QCOMPARE(chosen(s), first);
        QCOMPARE(find<QLineEdit>(s, "EnvEdit")->text(), QString::number(first));

        Sql(env->data.db(), "DELETE FROM Parishioner WHERE EnvNo = :e").bind(":e", first).exec(); // as year end may
        click(s, "AddPar1Btn");
        type(s, "DBEdit2", "Murphy");
        click(s, "AddPar2Btn");
        QCOMPARE(highestEnvNo(), first + 1);
        QCOMPARE(chosen(s), first + 1);
    }

    void addInAnotherParishContinuesTheSequence()
    {
        const int before = highestEnvNo();
        env->session.CurrentParishID = Fixture::EmptyParish;
        TTBEditParishionerFrm s(env->session);
        s.show();
        click(s, "AddPar1Btn");
        type(s, "DBEdit2", "Ní Bhriain");
        click(s, "AddPar2Btn");
        QCOMPARE(envNosShown(s), QList<int>{before + 1});
        QCOMPARE(column(before + 1, "ParishID").toInt(), int(Fixture::EmptyParish));
    }

    // Closing in add mode finishes a named new parishioner and drops a nameless one; the find
    // box does nothing meanwhile.
    void closingInAddMode_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("storedRow");
        QTest::newRow("named: finished") << "Doyle" << true;
        QTest::newRow("nameless: dropped") << "" << false;
    }

    void closingInAddMode()
    {
        QFETCH(QString, last);
        QFETCH(bool, storedRow);
        const int before = highestEnvNo();
        TTBEditParishionerFrm s(env->session);
        s.show();
        click(s, "AddPar1Btn");
        type(s, "DBEdit2", last);
        type(s, "DBEdit3", "Ferry Road");
        type(s, "SearchEdit", "abc");
        click(s, "Button1");
        QVERIFY(find(s, "AddPar2Btn")->isVisible());
        QCOMPARE(highestEnvNo(), before);
        click(s, "FinBtn");
        QVERIFY(!s.isVisible());
        QCOMPARE(highestEnvNo(), storedRow ? before + 1 : before);
        if (storedRow) {
            QCOMPARE(column(before + 1, "LastName").toString(), last);
            QCOMPARE(column(before + 1, "Addr1").toString(), QString("Ferry Road"));
            QCOMPARE(column(before + 1, "ParishID").toInt(), int(Fixture::Parish));
            QCOMPARE(column(before + 1, "Active").toInt(), 1);
        }
    }

    void addStoresAPendingChangeFirst()
    {
        TTBEditParishionerFrm s(env->session);
        s.show();
        type(s, "DBEdit3", "13 Main Street");
        click(s, "AddPar1Btn");
        QCOMPARE(column(Fixture::EnvSean, "Addr1").toString(), QString("13 Main Street"));
    }

    void removeAsksFirst_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("active");
        QTest::newRow("OK retires") << Answer::Ok << 0;
        QTest::newRow("Cancel keeps") << Answer::Cancel << 1;
    }

    void removeAsksFirst()
    {
        QFETCH(Answer, answer);
        QFETCH(int, active);
        const auto donations = [this] {
            return Sql(env->data.db(), "SELECT COUNT(*) FROM Donations WHERE EnvNo = :e")
                .bind(":e", Fixture::EnvAine).scalar().toInt();
        };
        const int given = donations();
        TTBEditParishionerFrm s(env->session);
        s.show();
        choose(s, Fixture::EnvAine);
        env->messages.answer(answer);
        click(s, "RemvParBtn");
        const auto &box = env->messages.last();
        QCOMPARE(box.title, QString("Deleting parishioner - Áine O'Connor"));
        QCOMPARE(box.text, QString("Removing a parishioner from the list means\n"
                                   "they have moved out of the parish or died.\n\n"
                                   "Their envelope number cannot be reused, and their \n"
                                   "details will no longer be visible. \n\n"
                                   "If you want to remove this parishioner click Ok, \n"
                                   "otherwise click Cancel.\n"));
        QCOMPARE(box.buttons, Messages::Buttons::OkCancel);
        QCOMPARE(box.byDefault, Messages::Default::Decline);
        QCOMPARE(column(Fixture::EnvAine, "Active").toInt(), active);
        QCOMPARE(envNosShown(s).contains(Fixture::EnvAine), active == 1);
        QCOMPARE(chosen(s), int(active ? Fixture::EnvAine : Fixture::EnvPaye));
        QCOMPARE(donations(), given);
    }

    void refusedStoreKeepsTheChange()
    {
        TTBEditParishionerFrm s(env->session);
        s.show();
        env->data.openFile(env->dbPath, true);
        type(s, "DBEdit3", "14 Main Street");
        env->messages.expectError();
        choose(s, Fixture::EnvSean); // stays: the click on Aine is refused
        clickRow(find<QTableView>(s, "ParGrid"), 1);
        QVERIFY(env->messages.last().isError);
        QCOMPARE(chosen(s), int(Fixture::EnvSean));
        QCOMPARE(find<QLineEdit>(s, "DBEdit3")->text(), QString("14 Main Street"));
        env->data.openFile(env->dbPath);
        click(s, "FinBtn");
        QCOMPARE(column(Fixture::EnvSean, "Addr1").toString(), QString("14 Main Street"));
    }
};

QTEST_MAIN(TestEditParishioner)
#include "tst_editparishioner.moc"
