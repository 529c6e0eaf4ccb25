#pragma once
#include "settings/SettingsStore.h"

#include <QString>

class TTBDataMod;
class Messages;
class FileDialogs;
class Help;

// The process-wide state and the services every screen is given in its constructor.
struct Session {
    Session(TTBDataMod &data, SettingsStore &settings, Messages &messages, FileDialogs &files, Help &help)
        : data(data), settings(settings), messages(messages), files(files), help(help) {}

    TTBDataMod &data;
    SettingsStore &settings;
    Messages &messages;
    FileDialogs &files;
    Help &help;

    static constexpr int NoParish = SettingsStore::NoParish;
    enum HelpLevels { Minimal = 0, Basic = 1, Verbose = 2 };

    int CurrentParishID = NoParish;
    QString CurrentParishName;
    int CurrentAccountPeriod = 0;
    int HelpLevel = Basic;
    bool SetupIncomplete = true;

    // Views of the file the data module has open, which alone knows it.
    bool ArchiveInUse() const;
    // The archive's year while one is in use; empty otherwise.
    QString ArchiveYearInUse() const;
    // The current file's path, also while an archive is in use.
    QString SavedDatabasePath() const;
};
