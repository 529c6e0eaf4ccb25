#include "app/StartUp.h"
#include "app/TBEdtOptFrm.h"
#include "app/TBMainForm.h"
#include "data/TBDataMod.h"
#include "reports/engine/ReportFonts.h"
#include "settings/SettingsStore.h"
#include "ui/WidgetFileDialogs.h"
#include "ui/HelpBook.h"
#include "ui/WidgetMessages.h"
#include "ui/ScreenStyle.h"
#include "core/ExitSignals.h"
#include "core/Session.h"
#include "core/Translation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QTextStream>
#include <QTimer>
#include <cstdlib>

namespace {

// --version and --help are answered before the window system is reached, so they work on a machine without a
// display. Qt's own options (-platform, -style ...) pass through to QApplication untouched. True when one was.
bool answeredInformationOption(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription("Book-keeping for a parish.");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, "Show these options.");
    const QCommandLineOption version({"v", "version"}, "Show the version.");
    parser.addOptions({help, version});
    parser.parse(arguments);
    QTextStream out(stdout);
    if (parser.isSet(version)) {
        out << QApplication::applicationName() << ' ' << QApplication::applicationVersion() << '\n';
        return true;
    }
    if (parser.isSet(help)) {
        // Without an application object the parser cannot know the program's name.
        out << parser.helpText().replace("<executable_name>", QFileInfo(arguments.first()).fileName());
        return true;
    }
    return false;
}

// Without a desktop session the window system would abort the program with its own lines about
// platform plugins; say what is missing instead.
bool desktopSessionMissing(int argc, char **argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return false;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QTextStream(stderr) << "tithebook: no desktop session (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                               "Start Tithebook from the desktop's menu or a terminal on the desktop; on a machine "
                               "without one, run it as \"xvfb-run -a tithebook\".\n";
        return true;
    }
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
    return false;
}

// Every size the build rendered from the one drawing, so the window system picks the sharpest.
QIcon programIcon()
{
    QIcon icon;
    QDirIterator pngs(":/icons", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (pngs.hasNext())
        icon.addFile(pngs.next());
    return icon;
}

// The program, from its start to its exit step: the main window and the data module go before main
// returns, which writes the settings and releases the database file.
int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    installTranslation(app, QLocale::system());
    QApplication::setDesktopFileName(TITHEBOOK_APP_ID);
    QApplication::setWindowIcon(programIcon());
    ReportFonts::loadShipped(QApplication::applicationDirPath());

    ExitSignals exitSignals;
    SettingsStore settings;
    TTBDataMod data(settings);
    // A damaged file is found before anything is stored in it; the check runs once the window is up.
    data.holdChangesUntilChecked();
    WidgetMessages messages;
    WidgetFileDialogs files;
    HelpBook help;
    Session session(data, settings, messages, files, help);

    TTBMainForm mainForm(session);
    QObject::connect(&exitSignals, &ExitSignals::exitRequested, &mainForm, &TTBMainForm::closeForExit);
    // Lives hidden until program end; creating it normalises "EnvelopeOwner".
    TTBEdtOptFrm options(session, &mainForm);
    mainForm.adjustSize();
    ui::centreOnDesktop(&mainForm);
    mainForm.show();
    QTimer::singleShot(0, &mainForm, &TTBMainForm::offerFirstStart);
    // A request that came while the start-up's own messages waited is obeyed now.
    if (ExitSignals::received())
        QTimer::singleShot(0, &mainForm, &TTBMainForm::closeForExit);
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    setApplicationTitle();
    QApplication::setApplicationVersion(TITHEBOOK_VERSION);
    if (answeredInformationOption(argc, argv))
        return EXIT_SUCCESS;
    if (desktopSessionMissing(argc, argv))
        return EXIT_FAILURE;
    const int status = run(argc, argv);
    ExitSignals::endAsAsked();
    return status;
}
