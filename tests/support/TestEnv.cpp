#include "TestEnv.h"

#include "PgCluster.h"
#include "TestEngine.h"

#include "data/ServerArchive.h"
#include "ui/ScreenStyle.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

namespace {

// The sizes the tests measure are those of the font the program depends on, whatever fonts a
// machine happens to have: every screen of a test is drawn in Liberation Sans at the desktop's size.
void pinScreenFont()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    ui::useScreenFont(); // the program's own choice comes first, so that it does not come after the pin
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setFamilies({QStringLiteral("Liberation Sans")});
    QGuiApplication::setFont(font);
}

} // namespace

TestEnv::TestEnv(Start start) : TestEnv(start, QStringLiteral("DIVozedaDB")) {}

TestEnv::TestEnv(Start start, const QString &connectionName)
    : settings(dir.filePath("settings")),
      data(settings, connectionName),
      session(data, settings, messages, files, help)
{
    pinScreenFont();
    // A text given fewer arguments than it has placeholders is wrong wherever it shows.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^QString::arg: Argument missing")));
    if (start == Start::EmptySettings)
        return;
    writeInstallSettings(Fixture::Parish);
    if (TestEngine::onServer()) {
        dbPath = Fixture::buildOnServer();
        settings.createKey(SettingsStore::DataSourceKey);
        settings.setServerAddress(PgCluster::shared().address(dbPath));
    } else {
        dbPath = dir.filePath("Parish.mdb");
        Fixture::build(dbPath);
        pointDataSourceAt(dbPath);
    }
    data.open();
    session.CurrentParishID = Fixture::Parish;
    session.CurrentParishName = "St. Brigid's, Kilmore";
    session.CurrentAccountPeriod = Fixture::Year;
    session.HelpLevel = Session::Basic;
    session.SetupIncomplete = false;
}

TestEnv::~TestEnv()
{
    if (TestEngine::onServer() && !dbPath.isEmpty()) {
        data.close();
        PgCluster::shared().dropDatabase(dbPath);
    }
    // A test that failed already has said what went wrong first.
    if (QTest::currentTestFailed())
        return;
    if (const qsizetype unused = messages.unusedAnswers())
        QTest::qFail(qPrintable(QStringLiteral("%1 scripted message box answer(s) never used: a box that was "
                                               "expected did not show").arg(unused)),
                     __FILE__, __LINE__);
    else if (const qsizetype unusedFiles = files.unusedAnswers())
        QTest::qFail(qPrintable(QStringLiteral("%1 scripted file dialog answer(s) never used: a dialog that was "
                                               "expected did not show").arg(unusedFiles)),
                     __FILE__, __LINE__);
}

void TestEnv::writeInstallSettings(int parishId, int helpLevel)
{
    settings.writeInstallationDefaults(parishId, helpLevel);
}

void TestEnv::recordArchive(int year)
{
    if (TestEngine::onServer())
        ServerArchive::copyParish(data.db(), session.CurrentParishID, year);
    else
        settings.addArchive(year);
}

void TestEnv::pointDataSourceAt(const QString &file)
{
    settings.createKey(SettingsStore::DataSourceKey);
    settings.setDatabasePath(file);
}
