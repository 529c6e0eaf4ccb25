#include "support/TestEnv.h"

#include "data/Sql.h"
#include "reference/TBEditParishionerFrm.h"
#include "reference/TBInactiveParFrm.h"

#include <QPushButton>
#include <QTableView>
#include <QTest>

class TestInactivePar : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> env;

    // The grids' rows, as their models give them.
    static QAbstractItemModel *grid(QWidget &s, const char *name = "DBGrid1")
    {
        return s.findChild<QTableView *>(name)->model();
    }
    static QTableView *view(QWidget &s) { return s.findChild<QTableView *>("DBGrid1"); }

    static QStringList rowTexts(QAbstractItemModel *g, int row)
    {
        QStringList texts;
        for (int c = 0; c < g->columnCount(); ++c)
            texts << g->index(row, c).data().toString();
        return texts;
    }

    static QList<int> envNos(QAbstractItemModel *g, int column)
    {
        QList<int> envs;
        for (int r = 0; r < g->rowCount(); ++r)
            envs << g->index(r, column).data().toString().toInt();
        return envs;
    }

    int active(int envNo) const
    {
        return Sql(env->data.db(), "SELECT Active FROM Parishioner WHERE EnvNo = :e").bind(":e", envNo).scalar().toInt();
    }

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void listsRetiredParishionersOfEveryParish()
    {
        TTBInactiveParFrm s(env->session);
        QCOMPARE(s.windowTitle(), QString("Inactive Parishioners"));
        QAbstractItemModel *g = grid(s);
        QStringList heads;
        for (int c = 0; c < g->columnCount(); ++c)
            heads << g->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(heads, (QStringList{"LastName", "FirstName", "Addr1", "EnvNo"}));
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(rowTexts(g, 0), (QStringList{"Murphy", "Patrick", "The Old Mill", "3"}));
        QCOMPARE(rowTexts(g, 1), (QStringList{"Byrne", "Nora", "4 Quay Road", "6"}));
    }

    // Removed in the editor, listed here; restored here, back in the editor with its number.
    void removeAndRestoreRoundTrip()
    {
        {
            TTBEditParishionerFrm editor(env->session);
            editor.show();
            env->messages.answer(Messages::Answer::Ok);
            QTest::mouseClick(editor.findChild<QPushButton *>("RemvParBtn"), Qt::LeftButton); // Seán, the first row
        }
        QCOMPARE(active(Fixture::EnvSean), 0);
        {
            TTBInactiveParFrm s(env->session);
            s.show();
            QAbstractItemModel *g = grid(s);
            QCOMPARE(envNos(g, 3), (QList<int>{Fixture::EnvSean, Fixture::EnvRetired, Fixture::EnvRetiredOther}));
            view(s)->setCurrentIndex(g->index(0, 0));
            QTest::mouseClick(s.findChild<QPushButton *>("BitBtn3"), Qt::LeftButton);
            QCOMPARE(envNos(g, 3), (QList<int>{Fixture::EnvRetired, Fixture::EnvRetiredOther}));
            QCOMPARE(view(s)->currentIndex().row(), 0);
        }
        TTBEditParishionerFrm editor(env->session);
        QCOMPARE(envNos(grid(editor, "ParGrid"), 0),
                 (QList<int>{Fixture::EnvSean, Fixture::EnvAine, Fixture::EnvPaye}));
    }

    void restoreOtherParishsParishioner()
    {
        TTBInactiveParFrm s(env->session);
        s.show();
        view(s)->setCurrentIndex(grid(s)->index(1, 0));
        QTest::mouseClick(s.findChild<QPushButton *>("BitBtn3"), Qt::LeftButton);
        QCOMPARE(active(Fixture::EnvRetiredOther), 1);
        QCOMPARE(active(Fixture::EnvRetired), 0);
        QCOMPARE(grid(s)->rowCount(), 1);

        env->session.CurrentParishID = Fixture::OtherParish;
        TTBEditParishionerFrm editor(env->session);
        QCOMPARE(envNos(grid(editor, "ParGrid"), 0), (QList<int>{Fixture::EnvOtherParish, Fixture::EnvRetiredOther}));
    }

    void emptyListOffersNoRestore()
    {
        Sql(env->data.db(), "UPDATE Parishioner SET Active = 1").exec();
        TTBInactiveParFrm s(env->session);
        QCOMPARE(grid(s)->rowCount(), 0);
        QVERIFY(!s.findChild<QPushButton *>("BitBtn3")->isEnabled());
    }

    void finishedIsTheDefaultButton()
    {
        TTBInactiveParFrm s(env->session);
        s.show();
        QVERIFY(s.findChild<QPushButton *>("FinBtn")->isDefault());
        QTest::keyClick(view(s), Qt::Key_Return);
        QVERIFY(!s.isVisible());
        QCOMPARE(s.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestInactivePar)
#include "tst_inactivepar.moc"
