#include "app/TBMainForm.h"
#include "ui_TBMainForm.h"

#include "app/ReadOnlyNotice.h"
#include "app/TBConfig.h"
#include "app/TBServerDlg.h"
#include "reports/ParishReports.h"
#include "app/TBEdtOptFrm.h"
#include "app/TBFirstStart.h"
#include "data/DbError.h"
#include "exchange/TBBankStatement.h"
#include "exchange/TBImportPreview.h"
#include "exchange/logic/DonationImport.h"
#include "exchange/logic/RegisterImport.h"
#include "reference/TBEditAccFm.h"
#include "reference/TBEditParishionerFrm.h"
#include "reference/TBInactiveParFrm.h"
#include "reference/TBRegionEdit.h"
#include "reports/TBDonByPar1.h"
#include "reports/TBPrintRptsDlg.h"
#include "reports/TBTaxStats.h"
#include "reports/output/ReportStatusDlg.h"
#include "transactions/TBAddEnvs.h"
#include "reference/TBEditFundForm.h"
#include "transactions/TBAccTransaxFm.h"
#include "transactions/TBFundTransaxFrm.h"
#include "transactions/TBTrx2Dc.h"
#include "taxrelief/TBCertificates.h"
#include "taxrelief/TBClaimWorksheet.h"
#include "taxrelief/TBClaimsLog.h"
#include "taxrelief/TBTaxYearFrm.h"
#include "data/ParishStore.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"
#include "core/FileDialogs.h"
#include "core/Help.h"
#include "data/DateCodec.h"
#include "ui/IdListModel.h"
#include "ui/ProgressWindow.h"
#include "yearend/TBArch.h"
#include "yearend/logic/ArchiveView.h"
#include "yearend/logic/Backup.h"
#include "yearend/logic/YearEnd.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

const char *const WelcomeHeading = QT_TRANSLATE_NOOP("TTBMainForm",
    "Welcome to Tithebook.\r\n\r\nBefore you can start using this program,\r\n"
    "you must complete the following:\r\n");
const char *const IncompleteHeading = QT_TRANSLATE_NOOP("TTBMainForm",
    "Program setup not complete. \r\nGo to setup and correct the following:\r\n");
// How a newcomer does the missing steps: the first-start window that follows makes the link,
// Configure the rest.
const char *const SetupToolLine = QT_TRANSLATE_NOOP("TTBMainForm",
    "   The next window creates the database file or finds yours;\r\n"
    "   then choose your parish under File / Configure.");
// A file the engine cannot read as a database was damaged since it was chosen: its backup is the way out.
const char *const DamagedWayOut = QT_TRANSLATE_NOOP("TTBMainForm",
    "   Restore your last backup under File / Restore... (File / Configure shows the backup's name "
    "and date), or choose another database file under File / Configure.");
// A file another copy of the program holds is sound: closing that copy is the way out.
const char *const InUseWayOut = QT_TRANSLATE_NOOP("TTBMainForm",
    "   Close the other copy of Tithebook, then start Tithebook again.");
// Found by the check at start: nothing more goes into the file, and the backup is the way out.
const char *const DamagedText = QT_TRANSLATE_NOOP("TTBMainForm",
    "The database file \"%1\" cannot be used safely: %2.\r\n\r\nSo that nothing more is lost, nothing will be "
    "stored in it; what it holds can still be looked at and printed.\r\n\r\nRestore your last backup under "
    "File / Restore... (File / Configure shows the backup's name and date).");
const char *const NotPermitted = QT_TRANSLATE_NOOP("TTBMainForm", "Action not permitted");

QString now() { return DateCodec::displayMoment(QDateTime::currentDateTime()); }

const char *const HelpStatus[] = {QT_TRANSLATE_NOOP("TTBMainForm", "Help: Minimal"),
                                  QT_TRANSLATE_NOOP("TTBMainForm", "Help: Basic"),
                                  QT_TRANSLATE_NOOP("TTBMainForm", "Help: Verbose")};

QString wayOut(const DbError &e)
{
    switch (e.kind()) {
    case DbError::Kind::Damaged:
    case DbError::Kind::NotADatabase:
        return TTBMainForm::tr(DamagedWayOut);
    case DbError::Kind::Locked:
        return TTBMainForm::tr(InUseWayOut);
    default:
        return TTBMainForm::tr("   Choose the database file under File / Configure.");
    }
}

// The two large buttons' glyphs; the icon engine draws the disabled state from the normal one.
template <typename Draw>
QIcon glyph(Draw draw)
{
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 120), 2.5));
    draw(p);
    p.end();
    return QIcon(pm);
}

QIcon envelopeGlyph()
{
    return glyph([](QPainter &p) {
        p.setBrush(QColor(250, 244, 225));
        p.drawRect(QRectF(6, 14, 52, 36));
        p.drawPolyline(QPolygonF({QPointF(6, 14), QPointF(32, 36), QPointF(58, 14)}));
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(QPointF(48, 42), 5, 5);
    });
}

QIcon printerGlyph()
{
    return glyph([](QPainter &p) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(18, 6, 28, 18));
        p.setBrush(QColor(170, 180, 200));
        p.drawRoundedRect(QRectF(6, 22, 52, 24), 4, 4);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(18, 38, 28, 20));
        p.drawLine(QPointF(23, 46), QPointF(41, 46));
        p.drawLine(QPointF(23, 52), QPointF(37, 52));
    });
}

} // namespace

TTBMainForm::TTBMainForm(Session &session, QWidget *parent)
    : QMainWindow(parent), session(session), ui(std::make_unique<Ui::TTBMainForm>())
{
    ui::useScreenFont();
    ui->setupUi(this);
    m_caption = windowTitle();
    ui->EnvFrBtn->setIcon(envelopeGlyph());
    ui->PrtFrBtn->setIcon(printerGlyph());
    for (const auto &[text, width] : {std::pair{tr("Backup last done:"), 300},
                                      std::pair{tr("Help Status"), 100},
                                      std::pair{QString(), 20}}) {
        auto *panel = new QLabel(text, this);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(m_panels.size()));
        panel->setFixedWidth(width);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        if (m_panels.size() == 1)
            panel->setAlignment(Qt::AlignCenter);
        ui->StatusBar1->addWidget(panel);
        m_panels << panel;
    }
    // The parish box is display only: disabled, but its text must stay readable.
    QPalette parishPalette = ui->ParishCombo->palette();
    parishPalette.setColor(QPalette::Disabled, QPalette::Text, palette().color(QPalette::Active, QPalette::Text));
    parishPalette.setColor(QPalette::Disabled, QPalette::ButtonText, palette().color(QPalette::Active, QPalette::Text));
    ui->ParishCombo->setPalette(parishPalette);
    ui::paint(this, ui::ScreenColour);
    ui::paint(ui->ButtonPanel1, ui::PanelColour);
    connectMenu();
    FormCreate();
}

TTBMainForm::~TTBMainForm()
{
    writeHelpLevel();
    ui::guarded(session.messages, [this] { ArchiveView::ArchiveResetToCurrentData(session); });
}

QLabel *TTBMainForm::statusPanel(int index) const { return m_panels.value(index); }

void TTBMainForm::setStatusText(int panel, const QString &text) { m_panels.at(panel)->setText(text); }

template <typename Job>
void TTBMainForm::runImport()
{
    ui::guarded(session.messages, [this] {
        showAccountYearInUse();
        Job job(session);
        TTBImportPreview::run(session, job, this);
    });
}

void TTBMainForm::connectMenu()
{
    // Every year typed counts, also while a longer one is being typed; text that is not a year
    // changes no value, so the year in use stays the one the box goes back to.
    connect(ui->AccYearSpinEdit, &QSpinBox::valueChanged, this, &TTBMainForm::AccYearSpinEditChange);
    connect(ui->Minimal1, &QAction::triggered, this, [this] { HelpLevelClick(Session::Minimal); });
    connect(ui->Basic1, &QAction::triggered, this, [this] { HelpLevelClick(Session::Basic); });
    connect(ui->Verbose1, &QAction::triggered, this, [this] { HelpLevelClick(Session::Verbose); });
    connect(ui->Help2, &QAction::triggered, this, [this] { session.help.showTopic("tbkhelp0020"); });
    connect(ui->QuestionsAnswers1, &QAction::triggered, this, [this] { session.help.showTopic("qanda"); });
    connect(ui->Supportdetails1, &QAction::triggered, this, [this] { session.help.showTopic("contact"); });
    connect(ui->Configure1, &QAction::triggered, this, &TTBMainForm::Configure1Click);
    connect(ui->Archive1, &QAction::triggered, this, &TTBMainForm::Archive1Click);
    connect(ui->BankStatement1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBBankStatement>);
    connect(ui->ArchivedYear1, &QAction::triggered, this, &TTBMainForm::ArchivedYear1Click);
    connect(ui->DioceseSummary1, &QAction::triggered, this, &TTBMainForm::DioceseSummary1Click);
    connect(ui->Backup1, &QAction::triggered, this, &TTBMainForm::Backup1Click);
    connect(ui->Restore1, &QAction::triggered, this, &TTBMainForm::Restore1Click);
    connect(ui->ImportParishioners1, &QAction::triggered, this, &TTBMainForm::runImport<RegisterImport>);
    connect(ui->ImportDonations1, &QAction::triggered, this, &TTBMainForm::runImport<DonationImport>);
    connect(ui->Exit1, &QAction::triggered, this, &QWidget::close);
    connect(ui->O, &QAction::triggered, this, &TTBMainForm::openScreen<TTBEdtOptFrm>);
    connect(ui->ParishRegions1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBRegionEdit>);
    connect(ui->Parishioners1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBEditParishionerFrm>);
    connect(ui->InactiveParishioners1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBInactiveParFrm>);
    connect(ui->Funds1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBEditFundForm>);
    connect(ui->Accounts1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBEditAccFm>);
    connect(ui->IndividualContributions1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBDonByPar1>);
    connect(ui->TaxStatistics1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBTaxStats>);
    connect(ui->Print1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBPrintRptsDlg>);
    connect(ui->PrtFrBtn, &QToolButton::clicked, this, &TTBMainForm::openScreen<TTBPrintRptsDlg>);
    connect(ui->Envelopes1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBAddEnvs>);
    connect(ui->EnvFrBtn, &QToolButton::clicked, this, &TTBMainForm::openScreen<TTBAddEnvs>);
    connect(ui->Fund1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBFundTransaxFrm>);
    connect(ui->Account1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBAccTransaxFm>);
    connect(ui->TransfertoDiocese1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBTrx2Dc>);
    connect(ui->Certificates1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBCertificates>);
    connect(ui->TaxYear1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBTaxYearFrm>);
    connect(ui->ClaimWorksheet1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBClaimWorksheet>);
    connect(ui->ClaimsLog1, &QAction::triggered, this, &TTBMainForm::openScreen<TTBClaimsLog>);
}

void TTBMainForm::FormCreate()
{
    QString heading;
    QStringList lines;
    bool parishRead = false;
    // A failed settings read is reported and ends the reading there. What was found missing so
    // far is still reported, and a parish that could not be read leaves the set-up incomplete.
    ui::guarded(session.messages, [&] {
        checkDataSource(heading, lines);
        checkParish(heading, lines);
        parishRead = true;
        session.HelpLevel = session.settings.helpLevel();
        showHelpLevel(session.HelpLevel);
        const QString backup = session.settings.backupDate();
        setStatusText(0, backup.isEmpty() ? tr("No data backup") : tr("Last backup dated %1").arg(backup));
    });
    if (!parishRead)
        session.SetupIncomplete = true;
    if (session.data.heldElsewhere()) {
        refuseFileInUse();
    } else {
        if (!heading.isEmpty())
            session.messages.show(tr("Configuration required"), heading + lines.join(QString()), Messages::Buttons::Ok);
        announceReadOnly(session);
        finishInterruptedArchive();
    }
    setWorkEnabled(!session.SetupIncomplete);
    if (!session.SetupIncomplete)
        ui::guarded(session.messages, [this] { showCurrentParish(); });
    session.CurrentAccountPeriod = QDate::currentDate().year();
    ui->AccYearSpinEdit->setValue(session.CurrentAccountPeriod);
}

void TTBMainForm::checkDataSource(QString &heading, QStringList &lines)
{
    if (!session.settings.dataSourceExists()) {
        heading = tr(WelcomeHeading);
        lines << "\r\n" << tr(" - Create ODBC link to database file") << "\r\n" << tr(SetupToolLine);
        session.SetupIncomplete = true;
        return;
    }
    session.SetupIncomplete = false;
    try {
        openAskingPassword();
    } catch (const DbError &e) {
        session.SetupIncomplete = true;
        // Nothing is missing from the set-up when the file is another copy's: it has its own message.
        if (session.data.heldElsewhere())
            return;
        // A file that cannot be opened leaves the program in the incomplete state, to be mended
        // under File / Configure.
        heading = tr(IncompleteHeading);
        lines << "\r\n" << " - " + QString::fromUtf8(e.what()) << "\r\n" << wayOut(e);
    }
}

void TTBMainForm::openAskingPassword()
{
    try {
        session.data.open();
    } catch (const DbError &e) {
        // The server asks for a password that no ~/.pgpass holds: asked once, kept for this run.
        const std::optional<ServerAddress> server = session.settings.serverAddress();
        if (e.kind() != DbError::Kind::NoPassword || !server)
            throw;
        TTBServerDlg dialog(server, this);
        dialog.askPassword();
        if (dialog.exec() != QDialog::Accepted)
            throw;
        session.data.setPassword(dialog.password());
        session.data.open();
    }
}

void TTBMainForm::checkParish(QString &heading, QStringList &lines)
{
    session.CurrentParishID = session.settings.parishId();
    if (session.CurrentParishID != Session::NoParish)
        return;
    if (heading.isEmpty())
        heading = tr(IncompleteHeading);
    lines << "\r\n" << tr(" - Select your parish");
    session.SetupIncomplete = true;
}

// While another copy holds the file, nothing here may read, change, copy or replace it: every
// file and work menu stays off; Help, and leaving, still work.
void TTBMainForm::refuseFileInUse()
{
    session.messages.show(tr("Database file in use"), session.data.changeRefusal(), Messages::Buttons::Ok);
    for (QAction *item : {ui->Print1, ui->Archive1, ui->Configure1, ui->Backup1, ui->Restore1, ui->ImportMenu->menuAction()})
        item->setEnabled(false);
}

// The file opened at start is checked whole while the window is up; changes wait for it.
void TTBMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    session.data.checkInBackground(this, [this] { databaseChecked(); });
}

void TTBMainForm::databaseChecked()
{
    const OpenFile &file = session.data.openedFile();
    if (file.hold == OpenFile::Hold::Damaged) {
        session.messages.show(tr("Database file damaged"),
                              tr(DamagedText).arg(QDir::toNativeSeparators(file.path), file.damage),
                              Messages::Buttons::Ok);
        return;
    }
    // Not beneath a screen at work on the same years: the next start finishes it then.
    if (!QApplication::activeModalWidget())
        finishInterruptedArchive();
}

void TTBMainForm::showHelpLevel(int level)
{
    if (level < Session::Minimal || level > Session::Verbose)
        return;
    setStatusText(1, tr(HelpStatus[level]));
    ui->Minimal1->setChecked(level == Session::Minimal);
    ui->Basic1->setChecked(level == Session::Basic);
    ui->Verbose1->setChecked(level == Session::Verbose);
}

void TTBMainForm::setWorkEnabled(bool enabled)
{
    ui->EditMenu->menuAction()->setEnabled(enabled);
    ui->ViewMenu->menuAction()->setEnabled(enabled);
    ui->TransactionsMenu->menuAction()->setEnabled(enabled);
    ui->TaxReliefMenu->menuAction()->setEnabled(enabled);
    ui->Print1->setEnabled(enabled);
    // The diocese's view is of the books on a shared server, where the finance office sees every parish.
    ui->DioceseSummary1->setEnabled(enabled && session.data.onServer());
    ui->ImportMenu->menuAction()->setEnabled(enabled);
    ui->EnvFrBtn->setEnabled(enabled);
    ui->PrtFrBtn->setEnabled(enabled);
}

void TTBMainForm::showCurrentParish()
{
    const std::optional<ParishRow> parish = ParishStore(session.data).atOrAfter(session.CurrentParishID);
    // The box holds the parish in use alone, and shows it.
    QList<ui::IdListModel::Entry> shown;
    if (parish)
        shown.append({parish->parishName, parish->parishId});
    ui::setIdList(ui->ParishCombo, shown);
    ui->ParishCombo->setCurrentIndex(shown.isEmpty() ? -1 : 0);
    session.CurrentParishName = ui->ParishCombo->currentText();
}

void TTBMainForm::AccYearSpinEditChange(int year) { session.CurrentAccountPeriod = year; }

// A screen opened from the menu leaves the box its focus only afterwards: put the year in use back
// over text that is not a year first, so the screen and the box show the same year.
void TTBMainForm::showAccountYearInUse() { ui->AccYearSpinEdit->interpretText(); }

void TTBMainForm::HelpLevelClick(int level)
{
    session.HelpLevel = level;
    showHelpLevel(level);
}

void TTBMainForm::Configure1Click()
{
    openScreen<TTBConfig>();
    // The configuration screen is the way out of the incomplete state. The work stays off without
    // a parish, as at start-up, since what was entered would be stored under no parish; and while
    // the database file cannot be opened, since every screen would fail on it.
    if (session.CurrentParishID == Session::NoParish)
        session.SetupIncomplete = true;
    enableWorkWhenReady();
}

void TTBMainForm::offerFirstStart()
{
    if (session.settings.dataSourceExists())
        return;
    bool installed = false;
    {
        TTBFirstStart window(session, this);
        ui::prepareScreen(&window, session);
        installed = window.exec() == QDialog::Accepted;
    }
    if (!installed)
        return;
    ui::guarded(session.messages, [this] {
        session.CurrentParishID = session.settings.parishId();
        session.data.open();
    });
    Configure1Click();
}

void TTBMainForm::enableWorkWhenReady()
{
    if (!session.SetupIncomplete && session.data.isOpen()) {
        setWorkEnabled(true);
        ui::guarded(session.messages, [this] { showCurrentParish(); });
    }
}

void TTBMainForm::finishInterruptedArchive()
{
    if (!session.data.isOpen())
        return;
    ui::guarded(session.messages, [this] {
        ProgressWindow progress(tr("Archive"), QString(), this);
        YearEnd(session, progress.reporter()).finishInterruptedArchive();
    });
}

void TTBMainForm::showArchiveInUse()
{
    setWindowTitle(session.ArchiveInUse()
                       ? m_caption + tr(" - archive of %1 (view only)").arg(session.ArchiveYearInUse())
                       : m_caption);
}

void TTBMainForm::Archive1Click()
{
    setStatusText(0, tr("Creating archive, please wait..."));
    bool made = false;
    ProgressWindow progress(tr("Archive"), QString(), this);
    const bool ran = ui::guarded(session.messages,
                                 [&] { made = YearEnd(session, progress.reporter()).CreateArchiveFile(); });
    if (made)
        setStatusText(0, tr("Archive complete, %1").arg(now()));
    else if (!ran)
        setStatusText(0, tr("Archive failed"));
}

void TTBMainForm::ArchivedYear1Click()
{
    {
        TSelArchYr dialog(session, this);
        dialog.exec();
    }
    showArchiveInUse();
    ui::guarded(session.messages, [this] { showCurrentParish(); });
}

void TTBMainForm::DioceseSummary1Click()
{
    ui::guarded(session.messages, [this] {
        const PreparedReport report = ParishReports::dioceseSummary(session);
        ReportOutput(session, this).run(report.name, report.draw);
    });
}

void TTBMainForm::Backup1Click()
{
    if (const QString refusal = Backup::refusal(session); !refusal.isEmpty()) {
        session.messages.show(tr(NotPermitted), refusal, Messages::Buttons::Ok);
        return;
    }
    setStatusText(0, tr("Backing up, please wait..."));
    const QString destination = session.files.saveFile({tr("Backup"), tr("Tithebook Backup"), {}, {}, false});
    if (destination.isEmpty()) {
        setStatusText(0, tr("Back up cancelled"));
        return;
    }
    ProgressWindow progress(tr("Backup"), QString(), this);
    QString date;
    if (ui::guarded(session.messages, [&] { date = Backup::run(session, destination, progress.reporter()); }))
        setStatusText(0, tr("Backup complete, %1").arg(date));
    else
        setStatusText(0, tr("Backup failed"));
}

void TTBMainForm::Restore1Click()
{
    if (const QString refusal = Restore::refusal(session); !refusal.isEmpty()) {
        session.messages.show(tr(NotPermitted), refusal, Messages::Buttons::Ok);
        return;
    }
    if (session.ArchiveInUse()) {
        session.messages.show(tr(NotPermitted),
                              tr("A backup cannot be restored while the archive of %1 is in use.\r\n\r\n"
                                 "Choose View / Archived Year... and \"Use current year\" first.")
                                  .arg(session.ArchiveYearInUse()),
                              Messages::Buttons::Ok);
        return;
    }
    const QString backup = session.files.openFile({tr("Restore from Backup"), tr("Tithebook Backup"), {}, {}, false});
    if (!backup.isEmpty())
        ui::guarded(session.messages, [&] { restoreFrom(backup); });
}

void TTBMainForm::restoreFrom(const QString &backup)
{
    const QString name = QDir::toNativeSeparators(backup);
    if (const QString problem = Restore::problem(session, backup); !problem.isEmpty()) {
        session.messages.show(tr("Error!"),
                              tr("The file \"%1\" cannot be restored: %2.\r\n\r\nThe current data has not been "
                                      "changed.").arg(name, problem),
                              Messages::Buttons::Ok);
        return;
    }
    if (!session.messages.confirmed(tr("Confirm restore"), Restore::question(session, backup),
                                    Messages::Buttons::OkCancel, Messages::Default::Decline))
        return;
    setStatusText(0, tr("Restoring, please wait..."));
    ProgressWindow progress(tr("Restore"), QString(), this);
    if (!ui::guarded(session.messages, [&] { Restore::run(session, backup, progress.reporter()); })) {
        setStatusText(0, tr("Restore failed"));
        return;
    }
    setStatusText(0, tr("Restore complete, %1").arg(now()));
    // A restore over a file that could not be opened at start is the way out of the incomplete state.
    session.SetupIncomplete = session.CurrentParishID == Session::NoParish;
    enableWorkWhenReady();
}

void TTBMainForm::closeForExit()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Long work turns the event loop only to draw its progress; it is never broken off.
    const bool working = std::any_of(windows.begin(), windows.end(), [](const QWidget *w) {
        return w->isVisible() && (qobject_cast<const ProgressWindow *>(w) || qobject_cast<const ReportStatusDlg *>(w));
    });
    if (working) {
        QTimer::singleShot(50, this, &TTBMainForm::closeForExit);
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal) {
        close();
        return;
    }
    // A screen that refuses to close (what it holds cannot be stored) has said why in a box that
    // was closed in turn; what it holds is dropped.
    if (m_askedToClose.contains(modal)) {
        modal->hide();
    } else {
        m_askedToClose << modal;
        modal->close();
    }
    QTimer::singleShot(0, this, &TTBMainForm::closeForExit);
}

void TTBMainForm::writeHelpLevel()
{
    ui::guarded(session.messages, [this] { session.settings.setHelpLevel(session.HelpLevel); });
}
