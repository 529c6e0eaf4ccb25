// Renders the program's screens, on the data source the settings name, to PNG files under the
// offscreen platform: tithebook-screens OUTDIR [HELPLEVEL]
#include "app/TBConfig.h"
#include "app/TBEdtOptFrm.h"
#include "app/TBMainForm.h"
#include "reference/TBEditAccFm.h"
#include "reference/TBEditParishionerFrm.h"
#include "reference/TBInactiveParFrm.h"
#include "reference/TBRegionEdit.h"
#include "reports/TBDonByPar1.h"
#include "transactions/TBAddEnvs.h"
#include "reference/TBEditFundForm.h"
#include "transactions/TBAccTransaxFm.h"
#include "transactions/TBFundTransaxFrm.h"
#include "transactions/TBTrx2Dc.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"
#include "ui/FileDialogs.h"
#include "ui/Help.h"
#include "ui/Messages.h"
#include "ui/ScreenStyle.h"
#include "ui/Session.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <functional>

namespace {

// Screens are looked at, not used: every box is answered and reported on the console.
class ConsoleMessages : public Messages {
public:
    Answer show(const QString &title, const QString &text, Buttons buttons) override
    {
        QTextStream(stdout) << "[" << title << "] " << QString(text).replace("\r\n", " / ") << "\n";
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    void error(const QString &text) override { QTextStream(stdout) << "[error] " << text << "\n"; }
};

class NoFiles : public FileDialogs {
public:
    QString openFile(const Request &) override { return {}; }
    QString saveFile(const Request &) override { return {}; }
};

class NoHelp : public Help {
public:
    void showTopic(const QString &) override {}
};

void save(QWidget &w, const QString &dir, const QString &name)
{
    w.show();
    w.adjustSize();
    QApplication::processEvents();
    const QString file = QDir(dir).filePath(name + ".png");
    w.grab().save(file);
    QTextStream(stdout) << "wrote " << file << "\n";
}

template <typename Screen>
void shoot(Session &session, const QString &dir, const QString &name)
{
    try {
        Screen screen(session, nullptr);
        ui::prepareScreen(&screen, session);
        save(screen, dir, name);
    } catch (const std::exception &e) {
        QTextStream(stdout) << name << ": " << e.what() << "\n";
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Tithebook");
    const QStringList args = QApplication::arguments();
    const QString dir = args.value(1, "screens-out");
    QDir().mkpath(dir);

    SettingsStore settings;
    TTBDataMod data(settings);
    ConsoleMessages messages;
    NoFiles files;
    NoHelp help;
    Session session(data, settings, messages, files, help);

    TTBMainForm mainForm(session);
    if (args.size() > 2)
        session.HelpLevel = args.at(2).toInt();
    save(mainForm, dir, "MainForm");
    shoot<TTBConfig>(session, dir, "TBConfig");
    shoot<TTBEdtOptFrm>(session, dir, "TBEdtOptFrm");
    shoot<TTBRegionEdit>(session, dir, "TBRegionEdit");
    shoot<TTBEditParishionerFrm>(session, dir, "TBEditParishionerFrm");
    shoot<TTBInactiveParFrm>(session, dir, "TBInactiveParFrm");
    shoot<TTBEditAccFm>(session, dir, "TBEditAccFm");
    shoot<TTBEditFundForm>(session, dir, "TBEditFundForm");
    shoot<TTBAddEnvs>(session, dir, "TBAddEnvs");
    shoot<TTBDonByPar1>(session, dir, "TBDonByPar1");
    shoot<TTBFundTransaxFrm>(session, dir, "TBFundTransaxFrm");
    shoot<TTBAccTransaxFm>(session, dir, "TBAccTransaxFm");
    shoot<TTBTrx2Dc>(session, dir, "TBTrx2Dc");
    return 0;
}
