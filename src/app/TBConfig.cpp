#include "app/TBConfig.h"
#include "app/TBServerDlg.h"
#include "ui_TBConfig.h"

#include "app/ReadOnlyNotice.h"
#include "app/TBSelectParish.h"
#include "data/DbError.h"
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

// Texts set at file scope are looked up when shown, once the user's language is installed.
const char *const NoDataSource = QT_TRANSLATE_NOOP("TTBConfig", "ODBC driver not created");
const char *const NoDriverTitle = QT_TRANSLATE_NOOP("TTBConfig", "No ODBC Driver configured");
const char *const NoDriverText =
    QT_TRANSLATE_NOOP("TTBConfig", "You must first configure the ODBC Driver - refer to installation instructions.");

const char *const ConfirmChangeText = QT_TRANSLATE_NOOP("TTBConfig",
    "Changing database files means you will not be able\r\nto access any information created to date.\r\n\r\n"
    "Do you wish to continue?\r\n - Click Yes to continue - Click No to cancel changes");

const char *const NotPermittedText = QT_TRANSLATE_NOOP("TTBConfig",
    "This option is not permitted once data has been created\r\nas it would result in data loss.\r\n\r\n"
    "If you need to do this, contact Quillmont Technical Support");

const QList<QStringList> HelpText = {
    {QT_TRANSLATE_NOOP("TTBConfig", "On first installation, this screen is"),
     QT_TRANSLATE_NOOP("TTBConfig", "used to set the name of the parish to"),
     QT_TRANSLATE_NOOP("TTBConfig", "be administered using this system."),
     QT_TRANSLATE_NOOP("TTBConfig", "Click change below the Parish name"),
     QT_TRANSLATE_NOOP("TTBConfig", "box and select your parish.")},
    {QT_TRANSLATE_NOOP("TTBConfig", "Once correctly set, this value should"),
     QT_TRANSLATE_NOOP("TTBConfig", "not be changed, otherwise there is a"),
     QT_TRANSLATE_NOOP("TTBConfig", "danger of corrupting your database.")},
    {QT_TRANSLATE_NOOP("TTBConfig", "The database file used is dislayed in"),
     QT_TRANSLATE_NOOP("TTBConfig", "the top box. Do not attempt to"),
     QT_TRANSLATE_NOOP("TTBConfig", "change this unless you are sure you"),
     QT_TRANSLATE_NOOP("TTBConfig", "know what you are doing. If in doubt,"),
     QT_TRANSLATE_NOOP("TTBConfig", "consult the manual or Quillmont"),
     QT_TRANSLATE_NOOP("TTBConfig", "technical support.")},
    {QT_TRANSLATE_NOOP("TTBConfig", "To make a backup of your database,"),
     QT_TRANSLATE_NOOP("TTBConfig", "return to the main screen and select"),
     QT_TRANSLATE_NOOP("TTBConfig", "File / Backup from the menu. You will"),
     QT_TRANSLATE_NOOP("TTBConfig", "be asked to select a location for the"),
     QT_TRANSLATE_NOOP("TTBConfig", "backup (usually My Documents). This"),
     QT_TRANSLATE_NOOP("TTBConfig", "filename and location will be displayed"),
     QT_TRANSLATE_NOOP("TTBConfig", "in the box on the left, together with"),
     QT_TRANSLATE_NOOP("TTBConfig", "the date of backup.")},
};

// The open dialog starts beside the current database file when there is one.
FileDialogs::Request openDialog1(const QString &currentFile)
{
    const QFileInfo current(currentFile);
    const QString initial = !currentFile.isEmpty() && current.dir().exists()
                                ? current.dir().filePath(QStringLiteral("Parish"))
                                : QStringLiteral("Parish");
    return {TTBConfig::tr("Open New Database File"), initial, TTBConfig::tr("Parish database files (*.mdb)"),
            QStringLiteral("mdb"), false};
}

QString refusedFileText(const QString &path, const QString &reason)
{
    return TTBConfig::tr("The file \"%1\" cannot be used as the database file: %2.\r\n\r\n"
                          "The database file has not been changed.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

TTBConfig::TTBConfig(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 620, {}}, parent), ui(std::make_unique<Ui::TTBConfig>())
{
    ui->setupUi(this);
    initConventions(ui->HelpBtn, ui->FinBtn);
    helpPanel()->setHelpParagraphs("TTBConfig", HelpText);
    connect(ui->DBChangeBtn, &QPushButton::clicked, this, &TTBConfig::DBChangeBtnClick);
    connect(ui->ServerBtn, &QPushButton::clicked, this, &TTBConfig::ServerBtnClick);
    connect(ui->ParishChangeBtn, &QPushButton::clicked, this, &TTBConfig::ParishChangeBtnClick);
    guard([this] { FormCreate(); });
}

TTBConfig::~TTBConfig() = default;

void TTBConfig::FormCreate()
{
    // This replaces the start-up verdict: a missing parish alone no longer counts as incomplete.
    session.SetupIncomplete = !session.settings.dataSourceExists();
    showWhere();
    showParish();
    showBackup();
}

void TTBConfig::showWhere()
{
    const std::optional<ServerAddress> server = session.SetupIncomplete ? std::nullopt : session.settings.serverAddress();
    ui->DBFilenameEdit->setText(session.SetupIncomplete ? tr(NoDataSource)
                                : server                ? server->describe()
                                                        : session.settings.databasePath());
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
    ui->BackupDateEdit->setText(date.isEmpty() ? tr("No data backup yet done") : date);
    ui->BackupNameEdit->setText(session.settings.backupFile());
}

void TTBConfig::ServerBtnClick()
{
    guard([this] { changeServer(); });
}

void TTBConfig::changeServer()
{
    if (session.SetupIncomplete) {
        session.messages.show(tr(NoDriverTitle), tr(NoDriverText), Messages::Buttons::Ok);
        return;
    }
    if (session.ArchiveInUse()) {
        session.messages.show(tr("Action not permitted"),
                              tr("Where the books are cannot be changed while the archive of %1 is in use.\r\n\r\n"
                                 "Choose View / Archived Year... and \"Use current year\" first.")
                                  .arg(session.ArchiveYearInUse()),
                              Messages::Buttons::Ok);
        return;
    }
    const std::optional<ServerAddress> before = session.settings.serverAddress();
    TTBServerDlg dialog(before, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::optional<ServerAddress> chosen = dialog.choice();
    if (chosen == before && dialog.password().isEmpty())
        return;
    if (chosen) {
        // Tried before it is kept: books that cannot be reached would leave every screen failing.
        session.data.setPassword(dialog.password());
        try {
            session.data.openServer(*chosen);
        } catch (const DbError &e) {
            session.messages.show(tr("Error!"),
                                  tr("%1\r\n\r\nWhere the books are has not been changed.").arg(QString::fromUtf8(e.what())),
                                  Messages::Buttons::Ok);
            session.data.open();
            return;
        }
    }
    session.settings.setServerAddress(chosen);
    if (!chosen)
        session.data.open();
    showWhere();
    showParish();
}

void TTBConfig::DBChangeBtnClick()
{
    guard([this] { changeDatabase(); });
}

void TTBConfig::changeDatabase()
{
    if (session.SetupIncomplete) {
        session.messages.show(tr(NoDriverTitle), tr(NoDriverText), Messages::Buttons::Ok);
        return;
    }
    // The archive in use would be left open on top of the newly chosen file.
    if (session.ArchiveInUse()) {
        session.messages.show(tr("Action not permitted"),
                              tr("The database file cannot be changed while the archive of %1 is in use.\r\n\r\n"
                                 "Choose View / Archived Year... and \"Use current year\" first.")
                                  .arg(session.ArchiveYearInUse()),
                              Messages::Buttons::Ok);
        return;
    }
    if (!session.messages.confirmed(tr("Confirm database change"), tr(ConfirmChangeText), Messages::Buttons::YesNo))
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
        session.messages.show(tr("Error!"), refusedFileText(path, reason), Messages::Buttons::Ok);
        return;
    }
    ui->DBFilenameEdit->setText(path);
    pointDataSourceAt(path);
    announceReadOnly(session);
}

QString TTBConfig::checkFile(const QString &path)
{
    ProgressWindow progress(tr("Checking database file"),
                            tr("Checking the database file \"%1\"...").arg(QDir::toNativeSeparators(path)),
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
        session.messages.show(tr(NoDriverTitle), tr(NoDriverText), Messages::Buttons::Ok);
        ui->DBFilenameEdit->setText(tr(NoDataSource));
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
        session.messages.show(tr("No database configured"), tr("Configure database before selecting a parish."),
                              Messages::Buttons::Ok);
        return;
    }
    if (session.CurrentParishID != Session::NoParish) {
        session.messages.show(tr("Action not permitted"), tr(NotPermittedText), Messages::Buttons::Ok);
        return;
    }
    {
        TTBSelectParish dialog(session, this);
        dialog.exec();
    }
    showParish();
}
