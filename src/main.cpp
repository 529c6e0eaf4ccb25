#include "app/TBMainForm.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"
#include "ui/FileDialogs.h"
#include "ui/Help.h"
#include "ui/Messages.h"
#include "ui/Session.h"

#include <QApplication>

namespace {
class NoHelp : public Help {
public:
    void showTopic(const QString &) override {}
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tithebook");
    QApplication::setApplicationDisplayName("Tithebook");
    QApplication::setOrganizationName("Quillmont");

    SettingsStore settings;
    TTBDataMod data(settings);
    WidgetMessages messages;
    WidgetFileDialogs files;
    NoHelp help;
    Session session(data, settings, messages, files, help);

    TTBMainForm mainForm(session);
    mainForm.show();
    return app.exec();
}
