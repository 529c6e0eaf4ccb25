#include "reports/TBPrintRptsDlg.h"
#include "support/RecordingChooser.h"
#include "support/TestEnv.h"
#include "support/Widgets.h"

#include "data/Sql.h"
#include "ui/HelpPanel.h"
#include "ui/ScreenStyle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

QString pdfText(const QString &file)
{
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", file, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList items(QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

void clickAll(TTBPrintRptsDlg &dlg, const QStringList &names)
{
    for (const QString &name : names)
        child<QAbstractButton>(dlg, qPrintable(name))->click();
}

QList<int> values(const LabelSheet &s)
{
    return {s.LblTopMargin, s.LblLeftMargin, s.LblHeight, s.LblWidth, s.LblRows, s.LblCols};
}

const QStringList CustomBoxes = {"EditTopMargin", "EditLeftMargin", "EditLabelHeight",
                                 "EditLabelWidth", "EditLabelRows", "EditLabelCols"};

} // namespace

class TestPrintRptsDlg : public QObject {
    Q_OBJECT
private slots:
    void controlsStartInTheirFirstState_data();
    void controlsStartInTheirFirstState();
    void listsHoldTheParishsNames();
    void enablingRules_data();
    void enablingRules();
    void standardLabelSizes();
    void otherLabelSizes();
    void labelValuesAreResetAtEachOpening();
    void printRunsTheReportOfThePageOnTop_data();
    void printRunsTheReportOfThePageOnTop();
    void expenditureReadsTheAccountAndMonthShown_data();
    void expenditureReadsTheAccountAndMonthShown();
    void labelsFollowTheLabelsPage();
    void anErrorLeavesTheDialogOpen_data();
    void anErrorLeavesTheDialogOpen();
    void aSelectionOfNobodyPrintsNothing_data();
    void aSelectionOfNobodyPrintsNothing();
    void helpPanelAndTopic();
};

void TestPrintRptsDlg::controlsStartInTheirFirstState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    const auto row = [](const char *name, const char *caption, bool enabled, bool checked) {
        QTest::newRow(name) << QString(name) << QString::fromUtf8(caption) << enabled << checked;
    };
    row("PrRptTypeSummaryRBtn", "&Summary", true, true);
    row("PrRptTypeLettersRBtn", "&Detailed (Letters)", true, false);
    row("PrSelRgnChk", "Parish &Region", false, false);
    row("PrSelValChk", "&Contribution Value", false, false);
    row("PrSelValGTRBtn", "&Greater or equal", false, true);
    row("PrSelValLTRBtn", "&Less than", false, false);
    row("PrSelValZeroRBtn", "Is &zero", true, false);
    row("FdRptTypeSummaryRBtn", "&Summary (by account)", true, true);
    row("FdRptTypeDetailRBtn", "&Detailed (transactions)", true, false);
    row("PrSelFundChk", "F&und", false, false);
    row("PrSelLocalChk", "L&ocal/central account", true, false);
    row("PrSelLocalRBtn", "Locally &administered only", false, true);
    row("PrSelCentralRBtn", "Cen&trally administered only", false, false);
    row("AtRptTypeSummaryRBtn", "&Summary", true, true);
    row("AtRptTypeDetailRBtn", "&Detailed (Expenditure)", true, false);
    row("PrSelAccountChk", "&Account", false, false);
    row("PrSelMonthChk", "&One month only", false, false);
    row("PrLblType2x7RBtn", "2x&7 (100x38mm)", true, true);
    row("PrLblType2x8RBtn", "2x&8 (100x33mm)", true, false);
    row("PrLblSelRgnChk", "Parish &Region", true, false);
    row("PrLblShowRgn", "&Include region on label", true, false);
    row("PrLblSortEnvNoRBtn", "&Envelope no.", true, true);
    row("PrLblSortLastNameRBtn", "Last &name", true, false);
    row("CustomLabelButton", "Other label si&zes", true, false);
    row("PrPrintBtn", "&Print", true, false);
    row("HelpBtn", "&Help", true, false);
    row("BitBtn3", "&Finished", true, false);
}

void TestPrintRptsDlg::controlsStartInTheirFirstState()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    TestEnv env;
    TTBPrintRptsDlg dlg(env.session);
    auto *button = child<QAbstractButton>(dlg, qPrintable(name));
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->isEnabled(), enabled);
    QCOMPARE(button->isChecked(), checked);
    QVERIFY(!button->isHidden());
}

void TestPrintRptsDlg::listsHoldTheParishsNames()
{
    TestEnv env;
    TTBPrintRptsDlg dlg(env.session);
    QCOMPARE(dlg.windowTitle(), QString("Print Reports"));
    const QStringList regions = {"Ballinacurra Road", "Kilmore Village"};
    QCOMPARE(items(child<QComboBox>(dlg, "PrSelRgnCombo")), QStringList{"<Select Region>"} + regions);
    QCOMPARE(items(child<QComboBox>(dlg, "PrLblSelRgnCombo")), QStringList{"All (Sorted by region)"} + regions);
    QCOMPARE(items(child<QComboBox>(dlg, "PrSelFundCombo")),
             QStringList({"<Select Fund>", "Christmas Dues", "Diocesan Collection", "Weekly Offertory"}));
    QCOMPARE(items(child<QComboBox>(dlg, "PrSelAccountCombo")),
             QStringList({"<Select Account>", "Diocesan Account", "Parish Current Account"}));
    auto *months = child<QComboBox>(dlg, "PrSelMonthCombo");
    QCOMPARE(months->currentText(), QString("<Select a month>"));
    QCOMPARE(months->count(), 12);
    QCOMPARE(months->itemText(0), QString("January"));
    QCOMPARE(months->itemText(11), QString("December"));
    for (const char *name : {"PrSelRgnCombo", "PrLblSelRgnCombo", "PrSelFundCombo", "PrSelAccountCombo"}) {
        auto *list = child<QComboBox>(dlg, name);
        QVERIFY2(list->isEditable() && list->currentIndex() == 0 && !list->isEnabled(), name);
    }
    QCOMPARE(child<QLineEdit>(dlg, "PrSelValEdit")->text(), QString("0.00"));
    QCOMPARE(child<QLabel>(dlg, "PrSelValLbl")->text(), QString("€"));
    QCOMPARE(child<QLabel>(dlg, "PrAddCmntText")->text(), QString("Add a co&mment:"));
    QVERIFY(!child<QPlainTextEdit>(dlg, "PrAddCmntMemo")->isEnabled());
    QCOMPARE(child<QGroupBox>(dlg, "PrRptTypeRGrp")->title(), QString("Report type:"));
    QCOMPARE(child<QGroupBox>(dlg, "FdRptTypeRGrp")->title(), QString("Report Type: "));
    QCOMPARE(child<QGroupBox>(dlg, "AtRptTypeRGrp")->title(), QString("Report Type: "));
    QCOMPARE(child<QGroupBox>(dlg, "PrLblTypeRGrp")->title(), QString("Label size: "));
    QCOMPARE(child<QGroupBox>(dlg, "PrLblSelGrp")->title(), QString("Select by: "));
    QCOMPARE(child<QGroupBox>(dlg, "PrLblSortOrder")->title(), QString("Sort by: "));
    QVERIFY(child<QWidget>(dlg, "StandardLabelButton")->isHidden());
    for (const QString &box : CustomBoxes)
        QVERIFY2(child<QWidget>(dlg, qPrintable(box))->isHidden(), qPrintable(box));
    auto *pages = child<QTabWidget>(dlg, "PageControl");
    QCOMPARE(pages->count(), 4);
    QCOMPARE(QStringList({pages->tabText(0), pages->tabText(1), pages->tabText(2), pages->tabText(3)}),
             QStringList({"Parishioners", "Funds", "Accounts", "Labels"}));
    QCOMPARE(pages->currentIndex(), 0);
}

void TestPrintRptsDlg::enablingRules_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QStringList>("checked");
    const QStringList letterControls = {"PrAddCmntText", "PrAddCmntMemo", "PrSelRgnChk", "PrSelValChk"};
    const QStringList valueControls = {"PrSelValGTRBtn", "PrSelValLTRBtn", "PrSelValLbl", "PrSelValEdit"};
    QTest::newRow("letters enable their selections")
        << QStringList{"PrRptTypeLettersRBtn"} << letterControls + QStringList{"PrSelValZeroRBtn"}
        << valueControls + QStringList{"PrSelRgnCombo"} << QStringList{};
    QTest::newRow("region box enables its list")
        << QStringList{"PrRptTypeLettersRBtn", "PrSelRgnChk"} << QStringList{"PrSelRgnCombo"} << QStringList{}
        << QStringList{"PrSelRgnChk"};
    QTest::newRow("value box enables the amount")
        << QStringList{"PrRptTypeLettersRBtn", "PrSelValChk"} << valueControls << QStringList{}
        << QStringList{"PrSelValChk", "PrSelValGTRBtn"};
    QTest::newRow("is zero takes the amount away")
        << QStringList{"PrRptTypeLettersRBtn", "PrSelValChk", "PrSelValZeroRBtn"}
        << QStringList{"PrSelValGTRBtn", "PrSelValLTRBtn", "PrSelValLbl"} << QStringList{"PrSelValEdit"}
        << QStringList{"PrSelValZeroRBtn"};
    QTest::newRow("less than gives it back")
        << QStringList{"PrRptTypeLettersRBtn", "PrSelValChk", "PrSelValZeroRBtn", "PrSelValLTRBtn"} << valueControls
        << QStringList{} << QStringList{"PrSelValLTRBtn"};
    QTest::newRow("value box ticked after is zero leaves the amount off")
        << QStringList{"PrRptTypeLettersRBtn", "PrSelValZeroRBtn", "PrSelValChk"}
        << QStringList{"PrSelValGTRBtn", "PrSelValLTRBtn", "PrSelValLbl"} << QStringList{"PrSelValEdit"}
        << QStringList{"PrSelValZeroRBtn", "PrSelValChk"};
    QTest::newRow("value box unticked")
        << QStringList{"PrRptTypeLettersRBtn", "PrSelValChk", "PrSelValChk"} << QStringList{"PrSelValZeroRBtn"}
        << valueControls << QStringList{};
    QTest::newRow("summary disables all but is zero and keeps the ticks")
        << QStringList{"PrRptTypeLettersRBtn", "PrSelRgnChk", "PrSelValChk", "PrRptTypeSummaryRBtn"}
        << QStringList{"PrSelValZeroRBtn"} << letterControls + valueControls + QStringList{"PrSelRgnCombo"}
        << QStringList{"PrSelRgnChk", "PrSelValChk"};
    QTest::newRow("letters again follow the ticks")
        << QStringList{"PrRptTypeLettersRBtn", "PrSelRgnChk", "PrSelValChk", "PrRptTypeSummaryRBtn",
                       "PrRptTypeLettersRBtn"}
        << letterControls + valueControls + QStringList{"PrSelRgnCombo"} << QStringList{} << QStringList{};
    QTest::newRow("is zero with summary chosen")
        << QStringList{"PrSelValZeroRBtn"} << QStringList{"PrSelValZeroRBtn"} << valueControls + letterControls
        << QStringList{"PrSelValZeroRBtn", "PrRptTypeSummaryRBtn"};
    QTest::newRow("fund detail enables the fund box")
        << QStringList{"FdRptTypeDetailRBtn"} << QStringList{"PrSelFundChk"} << QStringList{"PrSelFundCombo"}
        << QStringList{};
    QTest::newRow("fund box enables its list")
        << QStringList{"FdRptTypeDetailRBtn", "PrSelFundChk"} << QStringList{"PrSelFundCombo"} << QStringList{}
        << QStringList{"PrSelFundChk"};
    QTest::newRow("fund summary unticks the fund box")
        << QStringList{"FdRptTypeDetailRBtn", "PrSelFundChk", "FdRptTypeSummaryRBtn"} << QStringList{}
        << QStringList{"PrSelFundChk", "PrSelFundCombo"} << QStringList{};
    QTest::newRow("local/central box enables the radios")
        << QStringList{"PrSelLocalChk"} << QStringList{"PrSelLocalRBtn", "PrSelCentralRBtn"} << QStringList{}
        << QStringList{"PrSelLocalChk", "PrSelLocalRBtn"};
    QTest::newRow("local/central box unticked")
        << QStringList{"PrSelLocalChk", "PrSelLocalChk"} << QStringList{} << QStringList{"PrSelLocalRBtn", "PrSelCentralRBtn"}
        << QStringList{};
    QTest::newRow("account detail ticks the account box")
        << QStringList{"AtRptTypeDetailRBtn"} << QStringList{"PrSelAccountChk", "PrSelMonthChk", "PrSelAccountCombo"}
        << QStringList{"PrSelMonthCombo"} << QStringList{"PrSelAccountChk"};
    QTest::newRow("month box enables its list")
        << QStringList{"AtRptTypeDetailRBtn", "PrSelMonthChk"} << QStringList{"PrSelMonthCombo"} << QStringList{}
        << QStringList{"PrSelMonthChk"};
    QTest::newRow("account box unticked")
        << QStringList{"AtRptTypeDetailRBtn", "PrSelAccountChk"} << QStringList{"PrSelAccountChk"}
        << QStringList{"PrSelAccountCombo"} << QStringList{};
    QTest::newRow("account summary disables both boxes and lists")
        << QStringList{"AtRptTypeDetailRBtn", "PrSelMonthChk", "AtRptTypeSummaryRBtn"} << QStringList{}
        << QStringList{"PrSelAccountChk", "PrSelMonthChk", "PrSelAccountCombo", "PrSelMonthCombo"}
        << QStringList{"PrSelAccountChk", "PrSelMonthChk"};
    QTest::newRow("account detail again: the account list follows its ticked box")
        << QStringList{"AtRptTypeDetailRBtn", "PrSelMonthChk", "AtRptTypeSummaryRBtn", "AtRptTypeDetailRBtn"}
        << QStringList{"PrSelAccountCombo"} << QStringList{"PrSelMonthCombo"}
        << QStringList{"PrSelAccountChk", "PrSelMonthChk"};
    QTest::newRow("label region box enables its list")
        << QStringList{"PrLblSelRgnChk"} << QStringList{"PrLblSelRgnCombo"} << QStringList{}
        << QStringList{"PrLblSelRgnChk"};
}

void TestPrintRptsDlg::enablingRules()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, checked);
    TestEnv env;
    TTBPrintRptsDlg dlg(env.session);
    // Only what the user can reach is clicked: a page is brought to the top first.
    auto *pages = child<QTabWidget>(dlg, "PageControl");
    for (const QString &name : clicks) {
        QWidget *w = child<QWidget>(dlg, qPrintable(name));
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(w))
                pages->setCurrentIndex(i);
        QVERIFY2(w->isEnabled(), qPrintable(name + " cannot be clicked"));
        clickAll(dlg, {name});
    }
    for (const QString &name : enabled)
        QVERIFY2(child<QWidget>(dlg, qPrintable(name))->isEnabled(), qPrintable(name));
    for (const QString &name : disabled)
        QVERIFY2(!child<QWidget>(dlg, qPrintable(name))->isEnabled(), qPrintable(name));
    for (const QString &name : checked)
        QVERIFY2(child<QAbstractButton>(dlg, qPrintable(name))->isChecked(), qPrintable(name));
}

void TestPrintRptsDlg::standardLabelSizes()
{
    TestEnv env;
    TTBPrintRptsDlg dlg(env.session);
    QCOMPARE(values(dlg.labelValues()), QList<int>({25, 15, 38, 107, 7, 2}));
    clickAll(dlg, {"PrLblType2x8RBtn"});
    QCOMPARE(values(dlg.labelValues()), QList<int>({25, 15, 33, 107, 8, 2}));
    clickAll(dlg, {"PrLblType2x7RBtn"});
    QCOMPARE(values(dlg.labelValues()), QList<int>({25, 15, 38, 107, 7, 2}));
}

void TestPrintRptsDlg::otherLabelSizes()
{
    TestEnv env;
    TTBPrintRptsDlg dlg(env.session);
    clickAll(dlg, {"PrLblType2x8RBtn", "CustomLabelButton"});
    QVERIFY(child<QWidget>(dlg, "PrLblTypeRGrp")->isHidden());
    QVERIFY(child<QWidget>(dlg, "CustomLabelButton")->isHidden());
    QVERIFY(!child<QWidget>(dlg, "StandardLabelButton")->isHidden());
    QStringList shown;
    for (const QString &box : CustomBoxes) {
        auto *edit = child<QLineEdit>(dlg, qPrintable(box));
        QVERIFY2(!edit->isHidden(), qPrintable(box));
        shown << edit->text();
    }
    QCOMPARE(shown, QStringList({"25", "15", "33", "107", "8", "2"}));
    const QStringList captions = {"Page &top margin", "Page &left margin", "Label hei&ght", "Label &width",
                                  "No. labels &down page", "No. Labels a&cross page"};
    for (int i = 0; i < CustomBoxes.size(); ++i) {
        bool found = false;
        for (QLabel *l : dlg.findChildren<QLabel *>())
            found |= l->buddy() == child<QWidget>(dlg, qPrintable(CustomBoxes[i])) && l->text() == captions[i] &&
                     !l->isHidden();
        QVERIFY2(found, qPrintable(captions[i]));
    }

    // A sheet of 3 across and 8 down, typed box by box.
    const QStringList typed = {"12", "8", "34", "70", "8", "3"};
    for (int i = 0; i < CustomBoxes.size(); ++i) {
        auto *edit = child<QLineEdit>(dlg, qPrintable(CustomBoxes[i]));
        edit->selectAll();
        QTest::keyClicks(edit, typed[i]);
    }
    QCOMPARE(values(dlg.labelValues()), QList<int>({12, 8, 34, 70, 8, 3}));

    // Text that is no whole number is refused and the value stays; so is an emptied box.
    auto *width = child<QLineEdit>(dlg, "EditLabelWidth");
    env.messages.expectError();
    width->setText("7O");
    QCOMPARE(env.messages.last().text, QString("'7O' is not a valid integer value"));
    QVERIFY(env.messages.last().isError);
    env.messages.expectError();
    width->clear();
    QCOMPARE(env.messages.last().text, QString("'' is not a valid integer value"));
    QCOMPARE(dlg.labelValues().LblWidth, 70);
    QVERIFY(env.messages.allAnswered());

    clickAll(dlg, {"StandardLabelButton"});
    QCOMPARE(values(dlg.labelValues()), QList<int>({25, 15, 33, 107, 8, 2}));
    QVERIFY(!child<QWidget>(dlg, "PrLblTypeRGrp")->isHidden());
    QVERIFY(!child<QWidget>(dlg, "CustomLabelButton")->isHidden());
    QVERIFY(child<QWidget>(dlg, "StandardLabelButton")->isHidden());
    for (const QString &box : CustomBoxes)
        QVERIFY2(child<QWidget>(dlg, qPrintable(box))->isHidden(), qPrintable(box));
}

void TestPrintRptsDlg::labelValuesAreResetAtEachOpening()
{
    TestEnv env;
    {
        TTBPrintRptsDlg dlg(env.session);
        clickAll(dlg, {"PrLblType2x8RBtn", "CustomLabelButton"});
        child<QLineEdit>(dlg, "EditTopMargin")->setText("40");
        QCOMPARE(dlg.labelValues().LblTopMargin, 40);
    }
    TTBPrintRptsDlg dlg(env.session);
    QCOMPARE(values(dlg.labelValues()), QList<int>({25, 15, 38, 107, 7, 2}));
    QVERIFY(child<QAbstractButton>(dlg, "PrLblType2x7RBtn")->isChecked());
}

void TestPrintRptsDlg::printRunsTheReportOfThePageOnTop_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("message");
    QTest::newRow("donations summary") << 0 << "" << "Parishioners Donations Summary Report" << "";
    QTest::newRow("statement letters") << 0 << "PrRptTypeLettersRBtn" << "Statement of Donations Made" << "";
    QTest::newRow("fund summary") << 1 << "" << "Fund Summary" << "";
    QTest::newRow("fund detail") << 1 << "FdRptTypeDetailRBtn" << "Fund Detail" << "";
    QTest::newRow("accounts summary") << 2 << "" << "Account Summary" << "";
    QTest::newRow("accounts detailed, every account") << 2 << "AtRptTypeDetailRBtn,PrSelAccountChk" << "Account Detail"
                                                      << "";
    QTest::newRow("labels") << 3 << "" << "Address Labels" << "";
}

void TestPrintRptsDlg::printRunsTheReportOfThePageOnTop()
{
    QFETCH(int, page);
    QFETCH(QString, choice);
    QFETCH(QString, report);
    QFETCH(QString, message);
    TestEnv env;
    TTBPrintRptsDlg dlg(env.session);
    RecordingChooser chooser(env.path("report.pdf"));
    dlg.setOutputChooser(&chooser);
    dlg.show();
    child<QTabWidget>(dlg, "PageControl")->setCurrentIndex(page);
    if (!choice.isEmpty())
        clickAll(dlg, choice.split(','));
    if (!message.isEmpty())
        env.messages.answer(Messages::Answer::Ok);
    clickAll(dlg, {"PrPrintBtn"});

    QCOMPARE(chooser.asked, QStringList{report});
    QVERIFY(QFile::exists(chooser.choice.fileName));
    QVERIFY(env.messages.allAnswered());
    if (!message.isEmpty()) {
        QCOMPARE(env.messages.shown().size(), 1);
        QCOMPARE(env.messages.last().title, QString("Report"));
        QCOMPARE(env.messages.last().text, message);
        QCOMPARE(env.messages.last().buttons, Messages::Buttons::Ok);
    }
    // Ready for the next report.
    QVERIFY(dlg.isVisible());
}

void TestPrintRptsDlg::expenditureReadsTheAccountAndMonthShown_data()
{
    QTest::addColumn<QString>("account");  // empty: "Account" unticked
    QTest::addColumn<QString>("month");    // empty: "One month only" unticked
    QTest::addColumn<QString>("refusal");  // empty: the report runs
    QTest::addColumn<QString>("heading");  // its period line, then its account line
    const QString parish = "St. Brigid's, Kilmore, ";
    QTest::newRow("an account, the whole year") << "Parish Current Account" << "" << ""
                                                << parish + "2026|Account: Parish Current Account";
    QTest::newRow("an account typed in small letters, one month")
        << "parish current account" << "march" << "" << parish + "March 2026|Account: Parish Current Account";
    QTest::newRow("every account, one month") << "" << "April" << "" << parish + "April 2026|Every account";
    QTest::newRow("no account chosen")
        << "<Select Account>" << "" << "Select an account from the list, or untick Account to print the expenditure of every account."
        << "";
    QTest::newRow("a retired account") << "Old Building Fund Account" << "" << "Select an account from the list, or untick Account to print the expenditure of every account." << "";
    QTest::newRow("no month chosen") << "" << "<Select a month>"
                                     << "Select a month from the list, or untick One month only to print the whole year."
                                     << "";
}

void TestPrintRptsDlg::expenditureReadsTheAccountAndMonthShown()
{
    QFETCH(QString, account);
    QFETCH(QString, month);
    QFETCH(QString, refusal);
    QFETCH(QString, heading);
    TestEnv env;
    TTBPrintRptsDlg dlg(env.session);
    RecordingChooser chooser(env.path("expenditure.pdf"));
    dlg.setOutputChooser(&chooser);
    child<QTabWidget>(dlg, "PageControl")->setCurrentIndex(2);
    clickAll(dlg, {"AtRptTypeDetailRBtn"});  // ticks "Account"
    if (account.isEmpty())
        clickAll(dlg, {"PrSelAccountChk"});
    else
        child<QComboBox>(dlg, "PrSelAccountCombo")->setEditText(account);
    if (!month.isEmpty()) {
        clickAll(dlg, {"PrSelMonthChk"});
        child<QComboBox>(dlg, "PrSelMonthCombo")->setEditText(month);
    }
    if (!refusal.isEmpty())
        env.messages.answer(Messages::Answer::Ok);
    clickAll(dlg, {"PrPrintBtn"});

    if (!refusal.isEmpty()) {
        QCOMPARE(env.messages.last().title, QString("Information required"));
        QCOMPARE(env.messages.last().text, refusal);
        QVERIFY(chooser.asked.isEmpty());
        return;
    }
    QCOMPARE(chooser.asked, QStringList{"Account Detail"});
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", chooser.choice.fileName, "-"});
    QVERIFY(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString &line : heading.split('|'))
        QVERIFY2(text.contains(line), qPrintable(text));
}

void TestPrintRptsDlg::labelsFollowTheLabelsPage()
{
    TestEnv env;
    TTBPrintRptsDlg dlg(env.session);
    RecordingChooser chooser(env.path("labels.pdf"));
    dlg.setOutputChooser(&chooser);
    child<QTabWidget>(dlg, "PageControl")->setCurrentIndex(3);
    clickAll(dlg, {"PrLblSelRgnChk", "PrLblShowRgn", "PrLblSortLastNameRBtn"});
    child<QComboBox>(dlg, "PrLblSelRgnCombo")->setCurrentText("Ballinacurra Road");
    clickAll(dlg, {"PrPrintBtn"});
    const QString text = pdfText(chooser.choice.fileName);
    // Kelly before O'Connor: the surname order, within the one region.
    QVERIFY2(text.indexOf("Mary Kelly") >= 0 && text.indexOf("Mary Kelly") < text.indexOf("Áine O'Connor"),
             qPrintable(text));
    QVERIFY(text.contains("4 (Ballinacurra Road)"));
    QVERIFY(text.contains("2 (Ballinacurra Road)"));
    QVERIFY(!text.contains("Seán"));
}

void TestPrintRptsDlg::anErrorLeavesTheDialogOpen_data()
{
    QTest::addColumn<bool>("refusedAmount");
    QTest::newRow("an amount that is none") << true;
    QTest::newRow("a database refusal") << false;
}

void TestPrintRptsDlg::anErrorLeavesTheDialogOpen()
{
    QFETCH(bool, refusedAmount);
    TestEnv env;
    TTBPrintRptsDlg dlg(env.session);
    RecordingChooser chooser(env.path("report.pdf"));
    dlg.setOutputChooser(&chooser);
    dlg.show();
    if (refusedAmount) {
        clickAll(dlg, {"PrRptTypeLettersRBtn", "PrSelValChk"});
        child<QLineEdit>(dlg, "PrSelValEdit")->setText("ten euro");
    } else {
        child<QTabWidget>(dlg, "PageControl")->setCurrentIndex(3);
        Sql(env.data.db(), "ALTER TABLE Parishioner RENAME TO Gone").exec();
    }
    env.messages.expectError();
    clickAll(dlg, {"PrPrintBtn"});
    QVERIFY(env.messages.last().isError);
    if (refusedAmount)
        QCOMPARE(env.messages.last().text, QString("'ten euro' is not a valid floating point value"));
    QVERIFY(chooser.asked.isEmpty());
    QVERIFY(dlg.isVisible());
}

void TestPrintRptsDlg::aSelectionOfNobodyPrintsNothing_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << true << "No parishioner matches this selection: there are no letters to print.";
    QTest::newRow("labels") << false << "No parishioner matches this selection: there are no labels to print.";
}

// A blank page is no use to anyone: the selection is said to match nobody, and nothing goes out.
void TestPrintRptsDlg::aSelectionOfNobodyPrintsNothing()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    TestEnv env;
    TTBPrintRptsDlg dlg(env.session);
    RecordingChooser chooser(env.path("report.pdf"));
    dlg.setOutputChooser(&chooser);
    dlg.show();
    if (letters) {
        clickAll(dlg, {"PrRptTypeLettersRBtn", "PrSelValChk"});
        child<QLineEdit>(dlg, "PrSelValEdit")->setText("100000.00");
    } else {
        child<QTabWidget>(dlg, "PageControl")->setCurrentIndex(3);
        Sql(env.data.db(), "UPDATE Parishioner SET Active = 0").exec();
    }
    env.messages.answer(Messages::Answer::Ok);
    clickAll(dlg, {"PrPrintBtn"});
    QCOMPARE(env.messages.last().title, QString("Report"));
    QCOMPARE(env.messages.last().text, text);
    QVERIFY(chooser.asked.isEmpty());
    QVERIFY(!QFile::exists(env.path("report.pdf")));
    QVERIFY(dlg.isVisible());
}

void TestPrintRptsDlg::helpPanelAndTopic()
{
    for (const int level : {Session::Minimal, Session::Basic}) {
        TestEnv env;
        env.session.HelpLevel = level;
        TTBPrintRptsDlg dlg(env.session);
        ui::prepareScreen(&dlg, env.session);
        dlg.show();
        QVERIFY(!dlg.helpPanel()->isVisible());
    }
    TestEnv env;
    env.session.HelpLevel = Session::Verbose;
    TTBPrintRptsDlg dlg(env.session);
    ui::prepareScreen(&dlg, env.session);
    dlg.show();
    QVERIFY(dlg.helpPanel()->isVisible());
    QCOMPARE(dlg.helpPanel()->helpText(),
             QString("1 - Select group tab at top of \npage.\n\n"
                     "2 - Select style and content \nrequired in report; not all options \nwill be available, "
                     "depending on \nthe \ntype of report selected.\n\n"
                     "3 - Click 'Preview' button if \ndesired, to see how the printed \nreport will look.\n\n"
                     "4 - Click 'Print' button to send \nreport to printer. A subset of \npages can be selected at "
                     "this \nstage.\n\n"
                     "5 - Print other reports as \nrequired.\n\n"
                     "6 - Click 'Finished' when \ncomplete."));
    dlg.helpPanel()->moreHelpButton()->click();
    QCOMPARE(env.help.topics, QStringList{"TBPrintRpts"});
    clickAll(dlg, {"HelpBtn"});
    QVERIFY(!dlg.helpPanel()->isVisible());
    clickAll(dlg, {"HelpBtn"});
    QVERIFY(dlg.helpPanel()->isVisible());
    QVERIFY(dlg.width() >= 522);
    clickAll(dlg, {"BitBtn3"});
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestPrintRptsDlg)
#include "tst_printrptsdlg.moc"
