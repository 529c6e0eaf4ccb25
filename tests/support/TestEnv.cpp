#include "TestEnv.h"

#include <QTest>

TestEnv::TestEnv(Start start)
    : settings(dir.filePath("settings")),
      data(settings),
      session(data, settings, messages, files, help)
{
    if (start == Start::EmptySettings)
        return;
    dbPath = dir.filePath("Parish.mdb");
    Fixture::build(dbPath);
    writeInstallSettings(Fixture::Parish);
    pointDataSourceAt(dbPath);
    data.open();
    session.CurrentParishID = Fixture::Parish;
    session.CurrentParishName = "St. Brigid's, Kilmore";
    session.CurrentAccountPeriod = Fixture::Year;
    session.HelpLevel = Session::Basic;
    session.SetupIncomplete = false;
}

TestEnv::~TestEnv()
{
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

void TestEnv::pointDataSourceAt(const QString &file)
{
    settings.createKey(SettingsStore::DataSourceKey);
    settings.setDatabasePath(file);
}
