// The standing order as the secretary edits it from the register, and a bank statement brought in
// from the File menu through the import preview: once, twice, and with the bank's columns kept.
#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "data/DonationStore.h"
#include "data/Sql.h"
#include "data/StandingOrderStore.h"
#include "exchange/TBBankStatement.h"
#include "exchange/TBImportPreview.h"
#include "reference/TBEditParishionerFrm.h"
#include "reference/TBStandingOrderDlg.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {

constexpr int Parish = Fixture::Parish;

// Runs work on the modal window of type T once it is open.
template <typename T, typename Work>
void whenOpen(Work work)
{
    QTimer::singleShot(0, [work] {
        QTRY_VERIFY(qobject_cast<T *>(QApplication::activeModalWidget()));
        work(*qobject_cast<T *>(QApplication::activeModalWidget()));
    });
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

int donationCount(TTBDataMod &data) { return Sql(data.db(), "SELECT COUNT(*) FROM Donations").scalar().toInt(); }

// The bank screen run for bank, on the statement at path; check is told the preview after its
// check; the credits not brought in are saved under savedAs.
template <typename Check>
void importStatement(TestEnv &env, const QString &bank, const QString &path, Check check, const QStringList &savedAs = {})
{
    TTBBankStatement screen(env.session);
    child<QComboBox>(screen, "BankCombo")->setCurrentText(bank);
    env.files.answer(path);
    for (const QString &saved : savedAs)
        env.files.answer(saved);
    whenOpen<TTBImportPreview>([check](TTBImportPreview &preview) {
        child<QPushButton>(preview, "CheckBtn")->click();
        check(preview);
    });
    child<QPushButton>(screen, "OkBtn")->click();
}

} // namespace

class TestBankScreens : public QObject {
    Q_OBJECT

private slots:
    // From the register: a reference another envelope has is refused, naming that envelope only;
    // a good one is stored with its fund, and "No standing order" takes it away.
    void theStandingOrderIsEditedFromTheRegister()
    {
        TestEnv env;
        StandingOrderStore(env.data).save({Parish, Fixture::EnvSean, "O BRIAIN S", "Weekly Offertory"});
        TTBEditParishionerFrm editor(env.session);
        auto *grid = child<QTableView>(editor, "ParGrid");
        grid->setCurrentIndex(grid->model()->index(1, 0)); // Áine, envelope 2
        env.messages.expectError();
        whenOpen<TTBStandingOrderDlg>([&env](TTBStandingOrderDlg &dlg) {
            QCOMPARE(child<QLabel>(dlg, "EnvText")->text(), QString("Envelope 2"));
            auto *reference = child<QLineEdit>(dlg, "ReferenceEdit");
            auto *fund = child<QComboBox>(dlg, "FundCombo");
            reference->setText("o briain s");
            fund->setCurrentText("Christmas Dues");
            child<QPushButton>(dlg, "OkBtn")->click();
            QCOMPARE(env.messages.last().title, QString("Error!"));
            QCOMPARE(env.messages.last().text,
                     QString("This bank's reference is already the standing order of envelope 1."));
            QVERIFY(dlg.isVisible());
            reference->setText("AOC 1234");
            child<QPushButton>(dlg, "OkBtn")->click();
        });
        child<QPushButton>(editor, "StandingOrderBtn")->click();
        QCOMPARE(StandingOrderStore(env.data).ofEnvelope(Parish, Fixture::EnvAine),
                 (StandingOrderRow{Parish, Fixture::EnvAine, "AOC 1234", "Christmas Dues"}));

        whenOpen<TTBStandingOrderDlg>([](TTBStandingOrderDlg &dlg) {
            QCOMPARE(child<QLineEdit>(dlg, "ReferenceEdit")->text(), QString("AOC 1234"));
            QCOMPARE(child<QComboBox>(dlg, "FundCombo")->currentText(), QString("Christmas Dues"));
            child<QPushButton>(dlg, "NoOrderBtn")->click();
        });
        child<QPushButton>(editor, "StandingOrderBtn")->click();
        QVERIFY(!StandingOrderStore(env.data).ofEnvelope(Parish, Fixture::EnvAine));
    }

    // Someone else changes the envelope's order while the window shows it: theirs stays, the window
    // shows it and says why, and stays open for the change to be made again.
    void theStandingOrderChangedElsewhereIsNeverReplaced()
    {
        TestEnv env;
        StandingOrderStore(env.data).save({Parish, Fixture::EnvSean, "O BRIAIN S", "Weekly Offertory"});
        TTBStandingOrderDlg dlg(env.session, Fixture::EnvSean);
        auto *reference = child<QLineEdit>(dlg, "ReferenceEdit");
        auto *fund = child<QComboBox>(dlg, "FundCombo");
        dlg.show();
        reference->setText("SEAN O BRIAIN");
        Fixture::alter(env.dbPath, {"UPDATE StandingOrder SET FundName = 'Christmas Dues' WHERE EnvNo = 1"});
        env.messages.expectError();
        child<QPushButton>(dlg, "OkBtn")->click();
        QVERIFY(env.messages.last().text.startsWith("The standing order of envelope 1 was changed by someone else"));
        QVERIFY(dlg.isVisible());
        QCOMPARE(reference->text(), QString("O BRIAIN S"));
        QCOMPARE(fund->currentText(), QString("Christmas Dues"));
        reference->setText("SEAN O BRIAIN");
        child<QPushButton>(dlg, "OkBtn")->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(StandingOrderStore(env.data).ofEnvelope(Parish, Fixture::EnvSean),
                 (StandingOrderRow{Parish, Fixture::EnvSean, "SEAN O BRIAIN", "Christmas Dues"}));
    }

    // The first statement brings in its matched credits after the listed ones are confirmed and
    // the summary is (No is its default); the credits not brought in are saved for the treasurer.
    // The same statement again, under other headings, finds the bank's columns as they were
    // chosen and brings nothing in, saying why line by line.
    void aStatementIsBroughtInOnce()
    {
        TestEnv env;
        StandingOrderStore(env.data).save({Parish, Fixture::EnvSean, "O BRIAIN S", "Weekly Offertory"});
        const QString statement = env.path("March.csv");
        writeFile(statement, "Posted,Amount,Narrative\r\n"
                             "02/03/2026,25.00,O BRIAIN S 0302\r\n"
                             "03/03/2026,-120.00,ELECTRICITY\r\n"
                             "05/03/2026,30.00,KELLYSTOWN CREAMERY\r\n");
        const int before = donationCount(env.data);
        env.messages.answer(Messages::Answer::Yes)  // bring in the others
            .answer(Messages::Answer::Yes)          // the summary
            .answer(Messages::Answer::Ok)           // brought in
            .answer(Messages::Answer::Yes);         // save the list
        const QString list = env.path("Not brought in.csv");
        importStatement(env, "First Bank", statement, [](TTBImportPreview &preview) {
            QCOMPARE(child<QComboBox>(preview, "ColumnCombo0")->currentText(), QString("Date"));
            QCOMPARE(child<QComboBox>(preview, "ColumnCombo2")->currentText(), QString("Reference"));
            const QAbstractItemModel *refused = child<QTableView>(preview, "RefusalGrid")->model();
            QCOMPARE(refused->rowCount(), 1);
            QVERIFY(refused->index(0, 1).data().toString().contains("KELLYSTOWN CREAMERY"));
            child<QPushButton>(preview, "ImportBtn")->click();
        }, {list});
        const QList<ScriptedMessages::Shown> &shown = env.messages.shown();
        QCOMPARE(shown.size(), 4);
        QVERIFY(shown[1].text.contains("Weekly Offertory 2026: 1, total €25.00"));
        QCOMPARE(shown[1].buttons, Messages::Buttons::YesNo);
        QCOMPARE(shown[1].byDefault, Messages::Default::Decline);
        QCOMPARE(donationCount(env.data), before + 1);
        QCOMPARE(DonationStore(env.data).envelopesOfDay(Parish, Fixture::FundOffertory, {2026, 3, 2}).size(), 1);
        QFile saved(list);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(saved.readAll()).contains("05/03/2026,30.00,KELLYSTOWN CREAMERY,no standing order has this reference"));

        env.messages.clear();
        writeFile(statement, "A,B,C\r\n"
                             "02/03/2026,25.00,O BRIAIN S 0302\r\n");
        importStatement(env, "First Bank", statement, [](TTBImportPreview &preview) {
            QCOMPARE(child<QComboBox>(preview, "ColumnCombo0")->currentText(), QString("Date"));
            QCOMPARE(child<QComboBox>(preview, "ColumnCombo1")->currentText(), QString("Amount"));
            QCOMPARE(child<QComboBox>(preview, "ColumnCombo2")->currentText(), QString("Reference"));
            QVERIFY(!child<QPushButton>(preview, "ImportBtn")->isEnabled());
            const QAbstractItemModel *refused = child<QTableView>(preview, "RefusalGrid")->model();
            QCOMPARE(refused->rowCount(), 1);
            QVERIFY(refused->index(0, 1).data().toString().endsWith("brought in from an earlier statement"));
            preview.reject();
        });
        QVERIFY(env.messages.shown().isEmpty());
        QCOMPARE(donationCount(env.data), before + 1);
        QCOMPARE(env.settings.banks(), QStringList{"First Bank"});
    }
};

QTEST_MAIN(TestBankScreens)
#include "tst_bankscreens.moc"
