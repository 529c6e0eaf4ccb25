#include "app/TBFirstStart.h"
#include "ui_TBFirstStart.h"

#include "core/FileDialogs.h"
#include "core/Help.h"
#include "core/Messages.h"
#include "install/Installation.h"
#include "settings/SettingsStore.h"
#include "ui/ProgressWindow.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char *const DatabaseFilter = QT_TRANSLATE_NOOP("TTBFirstStart", "Parish database files (*.mdb)");

// The dialogs start in the documents folder, where tithebook-setup puts the database file; it is
// made if missing, as the installation would make it.
QString startingPath()
{
    const QString path = Installation::defaultDatabasePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

} // namespace

TTBFirstStart::TTBFirstStart(Session &session, QWidget *parent)
    : TBScreen(session, {Session::Basic, 0, {}}, parent), ui(std::make_unique<Ui::TTBFirstStart>())
{
    ui->setupUi(this);
    initConventions(nullptr, nullptr);
    setHintsShown(true);
    connect(ui->NewDbBtn, &QPushButton::clicked, this, &TTBFirstStart::NewDbBtnClick);
    connect(ui->ExistingDbBtn, &QPushButton::clicked, this, &TTBFirstStart::ExistingDbBtnClick);
    connect(ui->DemoBtn, &QPushButton::clicked, this, &TTBFirstStart::DemoBtnClick);
    connect(ui->CsvBrowseBtn, &QPushButton::clicked, this, &TTBFirstStart::CsvBrowseBtnClick);
    connect(ui->CsvParishesRadio, &QRadioButton::toggled, this, &TTBFirstStart::CsvParishesRadioToggled);
    connect(ui->HelpBtn, &QPushButton::clicked, this, [this] { this->session.help.showTopic(HelpTopic); });
    connect(ui->LaterBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TTBFirstStart::~TTBFirstStart() = default;

void TTBFirstStart::NewDbBtnClick()
{
    guard([this] { createNew(); });
}

void TTBFirstStart::ExistingDbBtnClick()
{
    guard([this] { useExisting(); });
}

void TTBFirstStart::DemoBtnClick()
{
    guard([this] { makeDemo(); });
}

void TTBFirstStart::CsvBrowseBtnClick() { chooseCsv(); }

void TTBFirstStart::CsvParishesRadioToggled(bool checked)
{
    ui->CsvFileEdit->setEnabled(checked);
    ui->CsvBrowseBtn->setEnabled(checked);
}

bool TTBFirstStart::chooseCsv()
{
    const QString file = session.files.openFile({tr("The Diocese's Parishes"),
                                                 QFileInfo(startingPath()).absolutePath(),
                                                 tr("Parish lists (*.csv);;All files (*)"),
                                                 QStringLiteral("csv"), false});
    if (file.isEmpty())
        return false;
    ui->CsvFileEdit->setText(QDir::toNativeSeparators(file));
    return true;
}

void TTBFirstStart::createNew()
{
    const bool fromCsv = ui->CsvParishesRadio->isChecked();
    if (fromCsv && ui->CsvFileEdit->text().isEmpty() && !chooseCsv())
        return;
    const QString path = session.files.saveFile(
        {tr("New Parish Database File"), startingPath(), tr(DatabaseFilter), QStringLiteral("mdb"), false});
    if (path.isEmpty() || !nothingInTheWay(path))
        return;
    InstallationOptions options;
    options.databasePath = path;
    if (fromCsv)
        options.parishesFile = QDir::fromNativeSeparators(ui->CsvFileEdit->text());
    install(options, tr("The new database file \"%1\" is ready."));
}

void TTBFirstStart::useExisting()
{
    const QString path = session.files.openFile(
        {tr("Open Existing Database File"), startingPath(), tr(DatabaseFilter), QStringLiteral("mdb"), false});
    if (path.isEmpty())
        return;
    InstallationOptions options;
    options.databasePath = path;
    options.useExisting = true;
    install(options, tr("Tithebook now uses the database file \"%1\"."));
}

void TTBFirstStart::makeDemo()
{
    InstallationOptions options;
    options.demo = true;
    if (!nothingInTheWay(Installation::databasePath(options)))
        return;
    install(options, tr("The demo parish is ready in the database file \"%1\"."));
}

bool TTBFirstStart::nothingInTheWay(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    session.messages.show(tr("Error!"),
                          tr("The file \"%1\" already exists, and is kept as it is.\r\n\r\n"
                                         "To work with it, choose \"Use an existing database file...\"; for a new "
                                         "database file, choose another name.")
                              .arg(QDir::toNativeSeparators(path)),
                          Messages::Buttons::Ok);
    return false;
}

void TTBFirstStart::install(const InstallationOptions &options, const QString &done)
{
    const QString path = QDir::toNativeSeparators(Installation::databasePath(options));
    {
        ProgressWindow progress(windowTitle(), QString(), this);
        Installation(session.settings).run(options, {}, progress.reporter());
    }
    session.messages.show(tr("Database file ready"),
                          done.arg(path) + tr("\r\n\r\nFile / Configure opens next: it shows the "
                                                          "database file and the parish this installation looks "
                                                          "after."),
                          Messages::Buttons::Ok);
    accept();
}
