#include "LargeParishSession.h"

LargeParishSession::LargeParishSession(const LargeParish::Size &size) : LargeParishSession(NoFile())
{
    open(LargeParish::file(LargeParish::chosen(size)));
}

LargeParishSession::LargeParishSession(NoFile)
{
    settings.createKey(SettingsStore::SettingsKey);
    settings.createKey(SettingsStore::DataSourceKey);
    session.CurrentParishID = LargeParish::Parish;
    session.CurrentAccountPeriod = LargeParish::LastYear;
}

void LargeParishSession::open(const QString &file)
{
    settings.setDatabasePath(file);
    data.open();
}
