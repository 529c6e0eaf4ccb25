#include "EditorDriver.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"

#include "data/Sql.h"
#include "reference/TBRegionEdit.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

using Answer = Messages::Answer;

class TestRegionEdit : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;

    // The regions of a parish as stored, in entry order.
    QStringList stored(int parishId) const
    {
        Sql q(env->data.db(), "SELECT RegionName FROM ParishSubregion WHERE ParishID = :p ORDER BY RegionID");
        q.bind(":p", parishId).exec();
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        return names;
    }

    static QModelIndex cell(QTableView *grid, int row) { return grid->model()->index(row, 0); }
    static int rows(QTableView *grid) { return grid->model()->rowCount(); }

    static QStringList shown(QTableView *grid)
    {
        QStringList names;
        for (int r = 0; r < rows(grid); ++r)
            names << cell(grid, r).data().toString();
        return names;
    }

    static QTableView *grid(TTBRegionEdit &s) { return s.findChild<QTableView *>("DBGrid1"); }
    static void click(TTBRegionEdit &s, const char *name) { QTest::mouseClick(s.findChild<QPushButton *>(name), Qt::LeftButton); }

    // Types a name into the current cell as a user does: the first key opens the cell's editor.
    static void typeIntoCell(QTableView *grid, const QString &text, bool replace = true)
    {
        if (!grid->indexWidget(grid->currentIndex()))
            QTest::keyClick(grid, Qt::Key_F2);
        QWidget *editor = grid->indexWidget(grid->currentIndex());
        QVERIFY(editor);
        if (replace) {
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Delete);
        }
        EditorDriver::typeText(editor, text);
    }

    static void clickRow(QTableView *grid, int row)
    {
        const QRect r = grid->visualRect(cell(grid, row));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void listsOnlyTheCurrentParish_data()
    {
        QTest::addColumn<int>("parish");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("parish with regions") << int(Fixture::Parish) << QStringList{"Kilmore Village", "Ballinacurra Road"};
        QTest::newRow("other parish") << int(Fixture::OtherParish) << QStringList{"Church Lane"};
        QTest::newRow("parish without regions") << int(Fixture::EmptyParish) << QStringList{};
    }

    void listsOnlyTheCurrentParish()
    {
        QFETCH(int, parish);
        QFETCH(QStringList, expected);
        env->session.CurrentParishID = parish;
        TTBRegionEdit s(env->session);
        QCOMPARE(s.windowTitle(), QString("Add, delete or change parish regions"));
        QCOMPARE(shown(grid(s)), expected);
        QCOMPARE(grid(s)->currentIndex().row(), expected.isEmpty() ? -1 : 0);
    }

    // Add New stores the pending rename first; the new row opens at the top, is stored for the
    // current parish when the user moves off it, and the grid is back on its first row.
    void addNewAfterRename()
    {
        TTBRegionEdit s(env->session);
        s.show();
        QTableView *g = grid(s);
        g->setCurrentIndex(cell(g, 1));
        typeIntoCell(g, "Ballinacurra Rd.");
        click(s, "BitBtn2");
        QCOMPARE(stored(Fixture::Parish), (QStringList{"Kilmore Village", "Ballinacurra Rd."}));
        QCOMPARE(rows(g), 3);
        QCOMPARE(g->currentIndex().row(), 0);
        QVERIFY(cell(g, 0).data().toString().isEmpty());

        typeIntoCell(g, "Bóthar na hAbhann, O'Brien's Lane", false);
        clickRow(g, 2);
        QCOMPARE(stored(Fixture::Parish),
                 (QStringList{"Kilmore Village", "Ballinacurra Rd.", "Bóthar na hAbhann, O'Brien's Lane"}));
        QCOMPARE(shown(g), stored(Fixture::Parish));
        QCOMPARE(g->currentIndex().row(), 0);
        QCOMPARE(stored(Fixture::OtherParish), QStringList{"Church Lane"});
    }

    void addNewInEmptyParish()
    {
        env->session.CurrentParishID = Fixture::EmptyParish;
        TTBRegionEdit s(env->session);
        s.show();
        click(s, "BitBtn2");
        typeIntoCell(grid(s), "Ardmore", false);
        click(s, "FinBtn");
        QCOMPARE(stored(Fixture::EmptyParish), QStringList{"Ardmore"});
    }

    void duplicateNamesAreKept()
    {
        TTBRegionEdit s(env->session);
        s.show();
        click(s, "BitBtn2");
        typeIntoCell(grid(s), "Kilmore Village", false);
        click(s, "FinBtn");
        QCOMPARE(stored(Fixture::Parish), (QStringList{"Kilmore Village", "Ballinacurra Road", "Kilmore Village"}));
    }

    // A rename is stored on leaving the row by keyboard or mouse, and on each way of closing.
    void renameStoredOnLeavingOrClosing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("arrow to another row") << "down";
        QTest::newRow("click another row") << "click";
        QTest::newRow("Finished") << "finished";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Finished while the cell is open") << "finished-open";
    }

    void renameStoredOnLeavingOrClosing()
    {
        QFETCH(QString, how);
        TTBRegionEdit s(env->session);
        s.show();
        QTableView *g = grid(s);
        typeIntoCell(g, "Sráid an tSéipéil");
        if (how != "finished-open")
            QTest::keyClick(g->indexWidget(g->currentIndex()), Qt::Key_Return);
        if (how == "down")
            QTest::keyClick(g, Qt::Key_Down);
        else if (how == "click")
            clickRow(g, 1);
        else if (how == "escape")
            QTest::keyClick(&s, Qt::Key_Escape);
        else
            s.findChild<QPushButton *>("FinBtn")->click(); // an accelerator press: the cell keeps focus
        QCOMPARE(stored(Fixture::Parish), (QStringList{"Sráid an tSéipéil", "Ballinacurra Road"}));
        if (how == "down" || how == "click")
            QCOMPARE(g->currentIndex().row(), 0);
        else
            QVERIFY(!s.isVisible());
    }

    void nameStopsAtTheColumnsWidth()
    {
        TTBRegionEdit s(env->session);
        s.show();
        typeIntoCell(grid(s), QString(95, 'a') + "bcdefghij");
        click(s, "FinBtn");
        QCOMPARE(stored(Fixture::Parish).first(), QString(95, 'a') + "bcdef");
    }

    void renameToEmptyIsStored()
    {
        TTBRegionEdit s(env->session);
        s.show();
        grid(s)->setCurrentIndex(cell(grid(s), 1));
        typeIntoCell(grid(s), "");
        click(s, "FinBtn");
        QCOMPARE(stored(Fixture::Parish), (QStringList{"Kilmore Village", ""}));
    }

    // A row opened by Add New that is still nameless is dropped, whichever way it is left.
    void namelessNewRowIsDropped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Finished") << "finished";
        QTest::newRow("click another row") << "click";
        QTest::newRow("Add New again") << "add";
    }

    void namelessNewRowIsDropped()
    {
        QFETCH(QString, how);
        TTBRegionEdit s(env->session);
        s.show();
        QTableView *g = grid(s);
        click(s, "BitBtn2");
        QTest::keyClick(g->indexWidget(g->currentIndex()), Qt::Key_Return);
        if (how == "click") {
            clickRow(g, 2);
            QCOMPARE(shown(g), (QStringList{"Kilmore Village", "Ballinacurra Road"}));
            QCOMPARE(g->currentIndex().data().toString(), QString("Ballinacurra Road"));
        } else if (how == "add") {
            click(s, "BitBtn2");
            QCOMPARE(rows(g), 3);
        }
        click(s, "FinBtn");
        QCOMPARE(stored(Fixture::Parish), (QStringList{"Kilmore Village", "Ballinacurra Road"}));
    }

    void deleteAsksWithTheRegionsName_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("OK deletes") << Answer::Ok << QStringList{"Kilmore Village"};
        QTest::newRow("Cancel keeps") << Answer::Cancel << QStringList{"Kilmore Village", "Ballinacurra Road"};
    }

    void deleteAsksWithTheRegionsName()
    {
        QFETCH(Answer, answer);
        QFETCH(QStringList, expected);
        TTBRegionEdit s(env->session);
        s.show();
        grid(s)->setCurrentIndex(cell(grid(s), 1));
        env->messages.answer(answer);
        click(s, "BitBtn3");
        QCOMPARE(env->messages.last().title, QString("Ballinacurra Road"));
        QCOMPARE(env->messages.last().text, QString("Delete this region?"));
        QCOMPARE(env->messages.last().buttons, Messages::Buttons::OkCancel);
        QCOMPARE(env->messages.last().byDefault, Messages::Default::Decline);
        QCOMPARE(stored(Fixture::Parish), expected);
        QCOMPARE(shown(grid(s)), expected);
        QCOMPARE(stored(Fixture::OtherParish), QStringList{"Church Lane"});
    }

    // A store the database refuses shows its error; the row keeps the typed name and stays current.
    void refusedStoreKeepsTheEdit()
    {
        if (TestEngine::onServer())
            QSKIP("the file opened read-only: the server has no file to open so");
        TTBRegionEdit s(env->session);
        s.show();
        QTableView *g = grid(s);
        env->data.openFile(env->dbPath, true);
        typeIntoCell(g, "Kilmore");
        QTest::keyClick(g->indexWidget(g->currentIndex()), Qt::Key_Return);
        env->messages.expectError();
        QTest::keyClick(g, Qt::Key_Down);
        QVERIFY(env->messages.last().isError);
        QCOMPARE(g->currentIndex().row(), 0);
        QCOMPARE(cell(g, 0).data().toString(), QString("Kilmore"));
        env->messages.expectError();
        click(s, "FinBtn");
        QVERIFY(s.isVisible()); // closing would lose the name
        env->data.openFile(env->dbPath);
        click(s, "FinBtn");
        QVERIFY(!s.isVisible());
        QCOMPARE(stored(Fixture::Parish), (QStringList{"Kilmore", "Ballinacurra Road"}));
    }

    // Someone else renames or deletes the region between its reading and the change here: their
    // work stays, the grid shows the regions as stored, and the message says why.
    void changeBySomeoneElseIsNeverOverwritten_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("deleteHere");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("renamed there, renamed here")
            << "UPDATE ParishSubregion SET RegionName = 'The Village' WHERE RegionID = 1" << false
            << QStringList{"The Village", "Ballinacurra Road"};
        QTest::newRow("deleted there, renamed here") << "DELETE FROM ParishSubregion WHERE RegionID = 1" << false
                                                     << QStringList{"Ballinacurra Road"};
        QTest::newRow("renamed there, deleted here")
            << "UPDATE ParishSubregion SET RegionName = 'The Village' WHERE RegionID = 1" << true
            << QStringList{"The Village", "Ballinacurra Road"};
    }

    void changeBySomeoneElseIsNeverOverwritten()
    {
        QFETCH(QString, other);
        QFETCH(bool, deleteHere);
        QFETCH(QStringList, expected);
        TTBRegionEdit s(env->session);
        s.show();
        QTableView *g = grid(s);
        if (!deleteHere) {
            typeIntoCell(g, "Sráid an tSéipéil");
            QTest::keyClick(g->indexWidget(g->currentIndex()), Qt::Key_Return);
        }
        Fixture::alter(env->dbPath, {other});
        if (deleteHere)
            env->messages.answer(Answer::Ok);
        env->messages.expectError();
        if (deleteHere)
            click(s, "BitBtn3");
        else
            QTest::keyClick(g, Qt::Key_Down);
        QVERIFY(env->messages.last().isError);
        QVERIFY(env->messages.last().text.contains("changed or deleted by someone else"));
        QCOMPARE(stored(Fixture::Parish), expected);
        QCOMPARE(shown(g), expected);
        click(s, "FinBtn");
        QVERIFY(!s.isVisible());
        QCOMPARE(stored(Fixture::Parish), expected);
    }

    void deleteOnEmptyListDoesNothing()
    {
        env->session.CurrentParishID = Fixture::EmptyParish;
        TTBRegionEdit s(env->session);
        s.show();
        click(s, "BitBtn3"); // no question: the scripted box would fail the test
        QVERIFY(env->messages.shown().isEmpty());
    }
};

QTEST_MAIN(TestRegionEdit)
#include "tst_regionedit.moc"
