#include "DrawnReport.h"
#include "TestEnv.h"
#include "Widgets.h"

#include "data/DonationStore.h"
#include "data/StatementStore.h"
#include "data/TBDataMod.h"
#include "reports/ParishReports.h"
#include "reports/drawing/StatementReport.h"
#include "settings/ParishDetails.h"
#include "transactions/TBAddEnvs.h"
#include "transactions/TBCxEnv.h"
#include "ui/DateBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

namespace {

const QDate Sunday(Fixture::Year, 3, 15); // no envelopes in the fixture

QStringList envelopesOf(TestEnv &env, const QDate &day)
{
    QStringList shown;
    for (const EnvelopeRow &row : DonationStore(env.data).envelopesOfDay(Fixture::Parish, Fixture::FundOffertory, day))
        shown << QString("%1 %2").arg(row.envNo).arg(row.amount.plain());
    return shown;
}

void addEnvelopes(TestEnv &env, const QDate &day, int count)
{
    QSqlDatabase db = env.data.db();
    db.transaction();
    for (int i = 0; i < count; ++i)
        Fixture::insert(db, "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount) VALUES (?, ?, ?, ?, ?)",
                        {Fixture::Parish, Fixture::FundOffertory, 1 + i % 4, day.toString("yyyy-MM-dd 00:00:00"), 5.0});
    db.commit();
}

// What a report drew from the first text equal to `from` on, up to the first equal to `to`.
QStringList between(const QStringList &texts, const QString &from, const QString &to)
{
    const qsizetype start = texts.indexOf(from);
    const qsizetype end = texts.indexOf(to, start + 1);
    return start < 0 || end < 0 ? QStringList() : texts.mid(start, end - start + 1);
}

} // namespace

class TestCxEnv : public QObject {
    Q_OBJECT

private slots:
    // An envelope typed twice is taken back in the corrections window, and every report that
    // counts the donor's money counts it once.
    void envelopeTypedTwiceIsRemoved()
    {
        TestEnv env;
        TTBAddEnvs w(env.session);
        QVERIFY(showActive(w));
        auto *fund = child<QComboBox>(w, "FundsCombo");
        fund->setCurrentIndex(fund->findText("Weekly Offertory"));
        child<DateBox>(w, "EnvelopeDatePicker")->setDate(Sunday);
        child<QLineEdit>(w, "EnvNoEdit")->setFocus(Qt::MouseFocusReason);
        type("1\t7\n2\t12.50\n2\t12.50\n");
        QCOMPARE(envelopesOf(env, Sunday), QStringList({"1 7.00", "2 12.50", "2 12.50"}));
        QCOMPARE(child<QLabel>(w, "BatchTotalLbl")->text(), QString("Total: €32.00"));

        // The second 12.50 goes; a No first leaves it.
        env.messages.answer(Messages::Answer::No).answer(Messages::Answer::Yes);
        QTimer::singleShot(0, [&] {
            auto *cx = qobject_cast<TTBCxEnv *>(QApplication::activeModalWidget());
            QVERIFY(cx);
            const auto finish = qScopeGuard([&] { child<QPushButton>(*cx, "BitBtn1")->click(); });
            QApplication::setActiveWindow(cx);
            QVERIFY(QTest::qWaitForWindowActive(cx));
            auto *grid = child<QTableView>(*cx, "DBGrid1");
            grid->setCurrentIndex(grid->model()->index(2, 1));
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
            QCOMPARE(grid->model()->rowCount(), 3);
            QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
            QCOMPARE(grid->model()->rowCount(), 2);
            QCOMPARE(grid->currentIndex().row(), 1);
        });
        child<QPushButton>(w, "BitBtn2")->click();

        QCOMPARE(env.messages.shown().size(), 2);
        QCOMPARE(env.messages.last().title, QString("Confirm delete"));
        QCOMPARE(env.messages.last().text,
                 QString("Remove envelope 2 of €12.50, entered on 15/03/%1?\r\n\r\nThe donation is deleted: it no "
                         "longer counts on the parishioner's statement or in the fund's totals.")
                     .arg(Fixture::Year));
        QCOMPARE(env.messages.last().buttons, Messages::Buttons::YesNo);
        QCOMPARE(env.messages.last().byDefault, Messages::Default::Decline);
        QCOMPARE(envelopesOf(env, Sunday), QStringList({"1 7.00", "2 12.50"}));
        QCOMPARE(child<QLabel>(w, "BatchCountLbl")->text(), QString("Envelopes: 2"));
        QCOMPARE(child<QLabel>(w, "BatchTotalLbl")->text(), QString("Total: €19.50"));

        // Áine (envelope 2) gave €5.00 on 1 March and €12.50 on the 15th, once.
        const QString first = QString("01/03/%1").arg(Fixture::Year), second = QString("15/03/%1").arg(Fixture::Year);
        const QStringList aineLines = {first, "Weekly Offertory", "€5.00", second, "Weekly Offertory", "€12.50",
                                       "Total donations for period", "€17.50"};
        StatementRows statement = StatementStore(env.data).statements(Fixture::Parish, Fixture::EnvAine);
        statement.years.removeIf([](const StatementYear &y) { return y.year != Fixture::Year; });
        const DrawnReport drawnStatement([&](ReportCanvas &c) {
            StatementReport::printStatements(c, statement, env.session.CurrentParishName, ParishDetails(), Sunday);
        });
        QCOMPARE(between(drawnStatement.strings(), first, "€17.50"), aineLines);

        const DrawnReport letters(ParishReports::statementLetters(env.session, LetterSelection()).draw);
        const QStringList letterTexts = letters.strings();
        const qsizetype aine = letterTexts.indexOf("Áine O'Connor");
        QVERIFY(aine >= 0);
        QCOMPARE(between(letterTexts.mid(aine), first, "€17.50"), aineLines);

        const DrawnReport summary(ParishReports::donationsSummary(env.session).draw);
        const QStringList summaryTexts = summary.strings();
        const qsizetype inSummary = summaryTexts.indexOf("O'Connor, Áine");
        QVERIFY2(inSummary >= 0, qPrintable(summaryTexts.join('|')));
        // The summary counts the calendar year: her €15.00 to the diocesan collection too.
        QCOMPARE(summaryTexts.mid(inSummary, 4),
                 QStringList({"O'Connor, Áine", "2", "3 Ballinacurra Road, Kilmore, Co. Wexford", "€32.50"}));
    }

    void removeButtonAndItsKeys()
    {
        TestEnv env;
        TTBCxEnv cx(env.session, Fixture::FundOffertory, QDate(Fixture::Year, 3, 1));
        QVERIFY(showActive(cx));
        auto *remove = child<QPushButton>(cx, "RemoveBtn");
        QCOMPARE(remove->text(), QString("&Remove Envelope"));
        QVERIFY(!remove->isDefault() && !remove->autoDefault());
        // Alt+R asks about the envelope under the cursor.
        env.messages.answer(Messages::Answer::No);
        QTest::keyClick(&cx, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(env.messages.shown().size(), 1);  // a button's accelerator clicks it after a moment
        QCOMPARE(env.messages.last().text.left(35), QString("Remove envelope 1 of €10.00, entere"));
        QCOMPARE(envelopesOf(env, QDate(Fixture::Year, 3, 1)).size(), 3);
        cx.close();

        // A day without envelopes has nothing to remove.
        TTBCxEnv empty(env.session, Fixture::FundOffertory, Sunday);
        QVERIFY(showActive(empty));
        QVERIFY(!child<QPushButton>(empty, "RemoveBtn")->isEnabled());
        QTest::keyClick(child<QTableView>(empty, "DBGrid1"), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(env.messages.shown().size(), 1);
    }

    // On a desktop of 1024 x 768 less its task bar, a Sunday of 175 envelopes shows 25 rows at
    // least; the window can be made wider and taller, never narrower than its declared width.
    void windowShowsASundayOfEnvelopes()
    {
        TestEnv env;
        addEnvelopes(env, Sunday, 175);
        TTBCxEnv cx(env.session, Fixture::FundOffertory, Sunday);
        QVERIFY(showActive(cx));
        QCOMPARE(cx.screen()->availableGeometry().height(), 728);
        auto *grid = child<QTableView>(cx, "DBGrid1");
        const int rowsInView = grid->viewport()->height() / grid->rowHeight(0);
        QVERIFY2(rowsInView >= 25, qPrintable(QString::number(rowsInView)));
        QVERIFY(cx.frameGeometry().bottom() <= cx.screen()->availableGeometry().bottom());
        QCOMPARE(cx.minimumWidth(), 232);
        QVERIFY(cx.width() >= 232);
        QVERIFY(cx.isSizeGripEnabled());
        cx.resize(400, 300);
        QCOMPARE(cx.width(), 400);
        cx.resize(100, 300);
        QCOMPARE(cx.width(), 232);
        QVERIFY(grid->verticalScrollBar()->maximum() > 0);

        // A few envelopes still get the same room.
        TTBCxEnv few(env.session, Fixture::FundOffertory, QDate(Fixture::Year, 3, 1));
        few.show();
        QVERIFY(few.findChild<QTableView *>("DBGrid1")->viewport()->height() >= 25 * grid->rowHeight(0));
    }

    // Someone else corrects or deletes the envelope between its reading and the change here: their
    // work stays, the grid shows the day as stored, and the message says why.
    void changeBySomeoneElseIsNeverOverwritten_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("removeHere");
        QTest::addColumn<QStringList>("expected");
        const QString first = "(SELECT MIN(DonationID) FROM Donations WHERE FundID = 1 AND EnvNo = 1)";
        QTest::newRow("corrected there, corrected here") << "UPDATE Donations SET Amount = 11 WHERE DonationID = " + first
                                                         << false << QStringList{"1 11.00", "2 5.00", "4 20.00"};
        QTest::newRow("deleted there, corrected here") << "DELETE FROM Donations WHERE DonationID = " + first << false
                                                       << QStringList{"2 5.00", "4 20.00"};
        QTest::newRow("corrected there, removed here") << "UPDATE Donations SET EnvNo = 3 WHERE DonationID = " + first
                                                       << true << QStringList{"3 10.00", "2 5.00", "4 20.00"};
    }

    void changeBySomeoneElseIsNeverOverwritten()
    {
        QFETCH(QString, other);
        QFETCH(bool, removeHere);
        QFETCH(QStringList, expected);
        TestEnv env;
        const QDate day(Fixture::Year, 3, 1);
        TTBCxEnv cx(env.session, Fixture::FundOffertory, day);
        QVERIFY(showActive(cx));
        auto *grid = child<QTableView>(cx, "DBGrid1");
        QAbstractItemModel *cells = grid->model();
        const auto shown = [&] {
            QStringList rows;
            for (int r = 0; r < cells->rowCount(); ++r)
                rows << QString("%1 %2").arg(cells->index(r, 0).data().toInt()).arg(cells->index(r, 1).data().value<Money>().plain());
            return rows;
        };
        if (!removeHere)
            cells->setData(cells->index(0, 1), QVariant::fromValue(Money::fromCents(12'50)), Qt::EditRole);
        Fixture::alter(env.dbPath, {other});
        if (removeHere)
            env.messages.answer(Messages::Answer::Yes);
        env.messages.expectError();
        if (removeHere)
            child<QPushButton>(cx, "RemoveBtn")->click();
        else
            grid->setCurrentIndex(cells->index(1, 0));
        QVERIFY(env.messages.last().isError);
        QVERIFY(env.messages.last().text.startsWith("Envelope 1 of €10.00 was changed or deleted by someone else"));
        QCOMPARE(envelopesOf(env, day), expected);
        QCOMPARE(shown(), expected);
        child<QPushButton>(cx, "BitBtn1")->click();
        QVERIFY(!cx.isVisible());
        QCOMPARE(envelopesOf(env, day), expected);
    }

    // On an archive, the window shows the day's envelopes and takes no change; it closes as asked.
    void archiveIsShownOnly()
    {
        TestEnv env;
        env.data.openArchive(env.dbPath, 2025);
        TTBCxEnv cx(env.session, Fixture::FundOffertory, QDate(Fixture::Year, 3, 1));
        QVERIFY(showActive(cx));
        auto *grid = child<QTableView>(cx, "DBGrid1");
        QCOMPARE(grid->model()->rowCount(), 3);
        QVERIFY(!child<QPushButton>(cx, "RemoveBtn")->isEnabled());
        grid->setFocus();
        type("99\n");
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(!cx.isVisible());
        QVERIFY(env.messages.shown().isEmpty());
        QCOMPARE(envelopesOf(env, QDate(Fixture::Year, 3, 1)), QStringList({"1 10.00", "2 5.00", "4 20.00"}));
    }
};

// The smallest desktop an office has: 1024 x 768, less a 40-pixel task bar.
int main(int argc, char **argv)
{
    // Named from the working folder: the platform's options are split at colons, and a full
    // Windows path has one after its drive.
    QTemporaryFile file(QStringLiteral("tst_cxenv-screen-XXXXXX.json"));
    if (!file.open()
        || file.write(R"({"screens": [{"name": "office", "x": 0, "y": 0, "width": 1024, "height": 728,
                          "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        qFatal("cannot write the screen's configuration");
    file.close();
    const QString config = QDir::current().relativeFilePath(file.fileName());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestCxEnv test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cxenv.moc"
