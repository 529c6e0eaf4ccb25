#include "EditorDriver.h"
#include "reference/TBEditTextDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace EditorDriver;

class TestEditTextDlg : public QObject {
    Q_OBJECT
private slots:
    void closesWithTheTypedName_data();
    void closesWithTheTypedName();
    void closeBoxCancels();
};

void TestEditTextDlg::closesWithTheTypedName_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Enter in the box is Finished") << "enter" << int(QDialog::Accepted);
    QTest::newRow("Finished button") << "finished" << int(QDialog::Accepted);
    QTest::newRow("Escape is Cancel") << "escape" << int(QDialog::Rejected);
    QTest::newRow("Cancel button") << "cancel" << int(QDialog::Rejected);
}

void TestEditTextDlg::closesWithTheTypedName()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    TTBEditTextDlg dialog;
    dialog.setText("Weekly Offertory", 100);
    auto *box = dialog.findChild<QLineEdit *>("EditText");
    QTimer::singleShot(0, &dialog, [&] {
        QCOMPARE(box->text(), QString("Weekly Offertory"));
        box->clear();
        typeText(box, "Féile Bríde's Fund");
        if (how == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (how == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            dialog.findChild<QPushButton *>(how == "finished" ? "OkBtn" : "BitBtn2")->click();
    });
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(dialog.text(), QString("Féile Bríde's Fund"));
}

void TestEditTextDlg::closeBoxCancels()
{
    TTBEditTextDlg dialog;
    dialog.setText("Diocesan Account", 100);
    QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

QTEST_MAIN(TestEditTextDlg)
#include "tst_edittextdlg.moc"
