#include "app/StartUp.h"

#include <QApplication>
#include <QTest>

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    // Titles are the screens' captions alone: the platform appends the display name to every
    // window's title once one is set, so none is; the display name only follows the name.
    void titlesCarryNothingAppended()
    {
        setApplicationTitle();
        QCOMPARE(QApplication::applicationName(), QString("Tithebook"));
        QApplication::setApplicationName("Renamed");
        QCOMPARE(QApplication::applicationDisplayName(), QString("Renamed"));
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
