#pragma once
#include "LargeParish.h"
#include "SilentMessages.h"

#include "core/Session.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"
#include "ui/Unattended.h"

#include <QTemporaryDir>

// A session as the screens get one, with nobody at the keyboard and settings in a folder of its
// own: the data source names the file and the data module has it open, and the large parish's
// last year is the one in use.
struct LargeParishSession {
    // On this run's copy of the large parish of that size, or of the size the environment chooses.
    explicit LargeParishSession(const LargeParish::Size &size = LargeParish::Large);
    // With no file open yet, for a benchmark that opens its own.
    struct NoFile {};
    explicit LargeParishSession(NoFile);
    // Names the file in the data source and opens it.
    void open(const QString &file);

    QTemporaryDir dir;
    SettingsStore settings{dir.filePath("settings")};
    TTBDataMod data{settings};
    SilentMessages messages;
    CancelledFileDialogs files;
    NoHelp help;
    Session session{data, settings, messages, files, help};
};
