#include "app/StartUp.h"
#include "app/TBEdtOptFrm.h"
#include "app/TBMainForm.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"
#include "ui/WidgetFileDialogs.h"
#include "ui/HelpBook.h"
#include "ui/WidgetMessages.h"
#include "ui/ScreenStyle.h"
#include "core/Session.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setApplicationTitle();

    SettingsStore settings;
    TTBDataMod data(settings);
    WidgetMessages messages;
    WidgetFileDialogs files;
    HelpBook help;
    Session session(data, settings, messages, files, help);

    TTBMainForm mainForm(session);
    // Lives hidden until program end; creating it normalises "EnvelopeOwner".
    TTBEdtOptFrm options(session, &mainForm);
    mainForm.adjustSize();
    ui::centreOnDesktop(&mainForm);
    mainForm.show();
    return app.exec();
}
