#include "app/TBConfig.h"
#include "ui_TBConfig.h"

#include "app/ReadOnlyNotice.h"
#include "app/TBSelectParish.h"
#include "data/ParishStore.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"
#include "core/FileDialogs.h"
#include "ui/HelpPanel.h"
#include "ui/ProgressWindow.h"
#include "core/Messages.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString NoDataSource = QStringLiteral("ODBC driver not created");
const QString NoDriverTitle = QStringLiteral("No ODBC Driver configured");
const QString NoDriverText =
    QStringLiteral("You must first configure the ODBC Driver - refer to installation instructions.");

const QString ConfirmChangeText = QStringLiteral(
    "Changing database files means you will not be able\r\nto access any information created to date.\r\n\r\n"
    "Do you wish to continue?\r\n - Click Yes to continue - Click No to cancel changes");

const QString NotPermittedText = QStringLiteral(
    "This option is not permitted once data has been created\r\nas it would result in data loss.\r\n\r\n"
    "If you need to do this, contact Quillmont Technical Support");

const QList<QStringList> HelpText = {
    {"On first installation, this screen is", "used to set the name of the parish to",
     "be administered using this system.", "Click change below the Parish name", "box and select your parish."},
    {"Once correctly set, this value should", "not be changed, otherwise there is a",
     "danger of corrupting your database."},
    {"The database file used is dislayed in", "the top box. Do not attempt to",
     "change this unless you are sure you", "know what you are doing. If in doubt,",
     "consult the manual or Quillmont", "technical support."},
    {"To make a backup of your database,", "return to the main screen and select",
     "File / Backup from the menu. You will", "be asked to select a location for the",
     "backup (usually My Documents). This", "filename and location will be displayed",
     "in the box on the left, together with", "the date of backup."},
};

// The open dialog starts beside the current database file when there is one.
FileDialogs::Request openDialog1(const QString &currentFile)
{
    const QFileInfo current(currentFile);
    const QString initial = !currentFile.isEmpty() && current.dir().exists()
                                ? current.dir().filePath(QStringLiteral("Parish"))
                                : QStringLiteral("Parish");
    return {QStringLiteral("Open New Database File"), initial, QStringLiteral("Parish database files (*.mdb)"),
            QStringLiteral("mdb"), false};
}

QString refusedFileText(const QString &path, const QString &reason)
{
    return QStringLiteral("The file \"%1\" cannot be used as the database file: %2.\r\n\r\n"
                          "The database file has not been changed.")
        .arg(path, reason);
}

} // namespace

TTBConfig::TTBConfig(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 620, {}}, parent), ui(std::make_unique<Ui::TTBConfig>())
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    helpPanel()->setHelpParagraphs(HelpText);
    connect(ui->DBChangeBtn, &QPushButton::clicked, this, &TTBConfig::DBChangeBtnClick);
    connect(ui->ParishChangeBtn, &QPushButton::clicked, this, &TTBConfig::ParishChangeBtnClick);
    guard([this] { FormCreate(); });
}

TTBConfig::~TTBConfig() = default;

void TTBConfig::FormCreate()
{
    // This replaces the start-up verdict: a missing parish alone no longer counts as incomplete.
    session.SetupIncomplete = !session.settings.dataSourceExists();
    ui->DBFilenameEdit->setText(session.SetupIncomplete ? NoDataSource : session.settings.databasePath());
    showParish();
    showBackup();
}

void TTBConfig::showParish()
{
    QString name;
    if (!session.SetupIncomplete && session.CurrentParishID != Session::NoParish && session.data.isOpen())
        if (const auto parish = ParishStore(session.data).byId(session.CurrentParishID))
            name = parish->parishName;
    ui->ParishEdit->setText(name);
}

void TTBConfig::showBackup()
{
    const QString date = session.settings.backupDate();
    ui->BackupDateEdit->setText(date.isEmpty() ? QStringLiteral("No data backup yet done") : date);
    ui->BackupNameEdit->setText(session.settings.backupFile());
}

void TTBConfig::DBChangeBtnClick()
{
    guard([this] { changeDatabase(); });
}

void TTBConfig::changeDatabase()
{
    if (session.SetupIncomplete) {
        session.messages.show(NoDriverTitle, NoDriverText, Messages::Buttons::Ok);
        return;
    }
    // The archive in use would be left open on top of the newly chosen file.
    if (session.ArchiveInUse()) {
        session.messages.show("Action not permitted",
                              "The database file cannot be changed while the archive of " + session.ArchiveYearInUse() +
                                  " is in use.\r\n\r\nChoose View / Archived Year... and \"Use current year\" first.",
                              Messages::Buttons::Ok);
        return;
    }
    if (!session.messages.confirmed("Confirm database change", ConfirmChangeText, Messages::Buttons::YesNo))
        return;
    const QString path = session.files.openFile(openDialog1(session.settings.databasePath()));
    if (path.isEmpty())
        return;
    // A file of another kind, or a damaged one, would leave every screen failing; so would one
    // another program holds. The connection stays where it was.
    QString reason = checkFile(path);
    if (reason.isEmpty())
        reason = session.data.inUseBy(path);
    if (!reason.isEmpty()) {
        session.messages.show("Error!", refusedFileText(path, reason), Messages::Buttons::Ok);
        return;
    }
    ui->DBFilenameEdit->setText(path);
    pointDataSourceAt(path);
    announceReadOnly(session);
}

QString TTBConfig::checkFile(const QString &path)
{
    ProgressWindow progress(QStringLiteral("Checking database file"),
                            QStringLiteral("Checking the database file \"%1\"...").arg(QDir::toNativeSeparators(path)),
                            this);
    return TTBDataMod::checkDatabaseFile(path, [&](int done, int steps) { progress.step(done, steps); });
}

void TTBConfig::pointDataSourceAt(const QString &path)
{
    session.data.close();
    // The connection opens again on whatever "DBQ" names, also when writing it failed.
    guard([&] {
        if (session.settings.dataSourceExists()) {
            session.settings.setDatabasePath(path);
            return;
        }
        session.messages.show(NoDriverTitle, NoDriverText, Messages::Buttons::Ok);
        ui->DBFilenameEdit->setText(NoDataSource);
    });
    session.data.open();
}

void TTBConfig::ParishChangeBtnClick()
{
    guard([this] { changeParish(); });
}

void TTBConfig::changeParish()
{
    // Without an open database there is no list of parishes to choose from.
    if (session.SetupIncomplete || !session.data.isOpen()) {
        session.messages.show("No database configured", "Configure database before selecting a parish.",
                              Messages::Buttons::Ok);
        return;
    }
    if (session.CurrentParishID != Session::NoParish) {
        session.messages.show("Action not permitted", NotPermittedText, Messages::Buttons::Ok);
        return;
    }
    {
        TTBSelectParish dialog(session, this);
        dialog.exec();
    }
    showParish();
}
