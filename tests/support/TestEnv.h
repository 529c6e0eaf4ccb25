#pragma once
#include "Fixture.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedMessages.h"

#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"
#include "core/Session.h"

#include <QTemporaryDir>

// One test's world: settings in a temporary folder (never the user's), the fixture database
// named by the data source and open, scripted message boxes and file dialogs, and a session on
// parish 1 in the fixture's year at the Basic help level. A "QString::arg: Argument missing" warning
// while it lives fails the test. When it ends, an answer scripted for a
// message box or a file dialog that never came fails the test.
class TestEnv {
public:
    enum class Start { Fixture, EmptySettings };
    explicit TestEnv(Start start = Start::Fixture);
    // A second program's world in the same test (another desk on the server's books): its data
    // module's connection under a name of its own.
    TestEnv(Start start, const QString &connectionName);
    ~TestEnv();
    TestEnv(const TestEnv &) = delete;
    TestEnv &operator=(const TestEnv &) = delete;

    QString path(const QString &name) const { return dir.filePath(name); }
    // The installation defaults: ParishID 255, HelpLevel 1, NrArchs 0.
    void writeInstallSettings(int parishId = Session::NoParish, int helpLevel = Session::Basic);
    void pointDataSourceAt(const QString &file);
    // The archive of the year counted as made for the session's parish: recorded in the settings
    // for a file (nothing is written), made on the test server, where the list is the server's.
    void recordArchive(int year);

    QTemporaryDir dir;
    SettingsStore settings;
    TTBDataMod data;
    ScriptedMessages messages;
    ScriptedFileDialogs files;
    RecordingHelp help;
    Session session;
    // The fixture's file; on the test server (TestEngine), the name of its database there.
    QString dbPath;
};
