#include "TestEnv.h"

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

void TestEnv::writeInstallSettings(int parishId, int helpLevel)
{
    settings.writeInstallationDefaults(parishId, helpLevel);
}

void TestEnv::pointDataSourceAt(const QString &file)
{
    settings.createKey(SettingsStore::DataSourceKey);
    settings.setDatabasePath(file);
}
