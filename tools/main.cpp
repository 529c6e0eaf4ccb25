#include "InterruptCleanup.h"
#include "SetupCommandLine.h"

#include "core/Translation.h"
#include "data/DbError.h"
#include "install/Installation.h"
#include "install/InstallationError.h"
#include "settings/SettingsError.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

enum ExitCode { Done = 0, Failed = 1, BadCommandLine = 2 };

int install(const SetupCommandLine &commandLine, QTextStream &out, QTextStream &err)
{
    try {
        SettingsStore settings;
        const QStringList lines = commandLine.login() ? Installation::addLogin(*commandLine.login())
                                                      : Installation(settings).run(commandLine.options(), InterruptCleanup::watch);
        for (const QString &line : lines)
            out << line << '\n';
        return Done;
    } catch (const InstallationError &e) {
        err << "tithebook-setup: " << QString::fromUtf8(e.what()) << '\n';
    } catch (const DbError &e) {
        err << "tithebook-setup: " << QString::fromUtf8(e.what()) << '\n'
            << QCoreApplication::translate("tithebook-setup", "Nothing was installed.") << '\n';
    } catch (const SettingsError &e) {
        err << "tithebook-setup: " << QString::fromUtf8(e.what()) << '\n'
            << QCoreApplication::translate("tithebook-setup", "Nothing was installed.") << '\n';
    }
    return Failed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    installTranslation(app, QLocale::system());
    QCoreApplication::setApplicationName("tithebook-setup");
    QCoreApplication::setApplicationVersion(TITHEBOOK_VERSION);
    QTextStream out(stdout);
    QTextStream err(stderr);

    SetupCommandLine commandLine;
    switch (commandLine.parse(QCoreApplication::arguments())) {
    case SetupCommandLine::Outcome::Help:
        out << commandLine.helpText();
        return Done;
    case SetupCommandLine::Outcome::Version:
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
        return Done;
    case SetupCommandLine::Outcome::Refused:
        err << "tithebook-setup: " << commandLine.error() << '\n'
            << QCoreApplication::translate("tithebook-setup", "See tithebook-setup --help.") << '\n';
        return BadCommandLine;
    case SetupCommandLine::Outcome::Run:
        break;
    }
    InterruptCleanup::install();
    return install(commandLine, out, err);
}
