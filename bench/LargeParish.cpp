#include "LargeParish.h"

#include "data/DemoData.h"
#include "data/InitialRows.h"
#include "data/TBDataMod.h"
#include "settings/SettingsStore.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace LargeParish {

QString file()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString made = dir.filePath("LargeParish.mdb");
        TTBDataMod::createDatabaseFile(made);
        SettingsStore settings(dir.filePath("settings"));
        TTBDataMod data(settings, "large-parish");
        data.openFile(made);
        InitialRows::write(data.db(), InitialRows::sampleDiocese());
        DemoData::Options o;
        o.parishId = Parish;
        o.parishioners = Parishioners;
        o.years = Years;
        o.envelopesPerYear = EnvelopesPerYear;
        o.today = QDate(LastYear, 12, 31);
        QElapsedTimer t;
        t.start();
        const DemoData::Counts c = DemoData::fill(data.db(), o);
        std::printf("generated %d parishioners, %d envelopes, %d other donations in %.1f s\n", c.parishioners,
                    c.envelopeDonations, c.otherDonations, t.elapsed() / 1000.0);
        return made;
    }();
    return path;
}

} // namespace LargeParish
