#include "ui/IdListModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// A list of records in a drop-down box: the texts shown, the numbers behind them.
class TestIdListModel : public QObject {
    Q_OBJECT

private slots:
    void boxFindsTheRecordsByNumber()
    {
        struct Fund {
            int fundId;
            QString name;
        };
        QComboBox box;
        box.setPlaceholderText("<Select fund>");
        ui::setIdList(&box, ui::idEntries(QList<Fund>{{17, "Christmas Dues"}, {3, "Weekly Offertory"}}, &Fund::name,
                                          &Fund::fundId));
        auto *model = qobject_cast<ui::IdListModel *>(box.model());
        QVERIFY(model);
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(1, 0).data().toString(), QString("Weekly Offertory"));
        QCOMPARE(box.itemData(0).toInt(), 17);
        QCOMPARE(box.findData(3), 1);
        QCOMPARE(box.findText("Christmas Dues"), 0);

        // A rename shows at once and keeps the number; a new list replaces the old in the same model.
        box.setCurrentIndex(1);
        box.setItemText(1, "Sunday Offertory");
        QCOMPARE(box.currentText(), QString("Sunday Offertory"));
        QCOMPARE(box.currentData().toInt(), 3);
        ui::setIdList(&box, {{"Roof Appeal", 4}});
        QCOMPARE(box.model(), model);
        QCOMPARE(box.count(), 1);
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(box.itemData(0).toInt(), 4);
    }

    // A box that also takes typed text keeps what is typed, as its own model would.
    void editableBoxTakesTypedEntries()
    {
        QComboBox box;
        box.setEditable(true);
        ui::setIdList(&box, {{"<Select Account>", {}}, {"Parish Current Account", 1}});
        box.lineEdit()->setText("Building Fund");
        QTest::keyClick(box.lineEdit(), Qt::Key_Return);
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.itemText(2), QString("Building Fund"));
        QVERIFY(box.itemData(2).isNull());
        box.clear();
        QCOMPARE(box.count(), 0);
        box.addItem("Diocesan Account", 2);
        QCOMPARE(box.findData(2), 0);
    }
};

QTEST_MAIN(TestIdListModel)
#include "tst_idlistmodel.moc"
