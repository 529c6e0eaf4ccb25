#include "support/TestEnv.h"

#include "core/Translation.h"
#include "yearend/TBArch.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QTranslator>
#include <memory>

// The stand-in translation this test is built with (translation/tithebook_ga.ts).
const QString TestTranslations = ":/test-i18n";

class TestTranslation : public QObject {
    Q_OBJECT
private slots:
    void textsFollowTheLocale_data();
    void textsFollowTheLocale();
    void theProgramCarriesItsTranslations();
};

void TestTranslation::textsFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("noArchives");

    const QString englishTitle = "View Archived Year";
    const QString englishNoArchives = TSelArchYr::NoArchivesText;
    QTest::newRow("C") << QLocale::c() << false << englishTitle << englishNoArchives;
    QTest::newRow("English (Ireland)") << QLocale(QLocale::English, QLocale::Ireland) << false << englishTitle
                                       << englishNoArchives;
    QTest::newRow("Irish") << QLocale(QLocale::Irish) << true << "Féach ar Bhliain Chartlannaithe"
                           << "Níl aon bhliain chartlannaithe ar fáil.";
    // The region's own file is missing: the language's is taken.
    QTest::newRow("Irish (Ireland)") << QLocale(QLocale::Irish, QLocale::Ireland) << true
                                     << "Féach ar Bhliain Chartlannaithe" << "Níl aon bhliain chartlannaithe ar fáil.";
}

// A form's caption (through its class's context) and a text set in code both come out in the locale's
// language, and exactly as before where there is no translation for it.
void TestTranslation::textsFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, installed);
    QFETCH(QString, title);
    QFETCH(QString, noArchives);

    TestEnv env;
    const std::unique_ptr<QTranslator> translator(installTranslation(*qApp, locale, TestTranslations));
    QCOMPARE(translator != nullptr, installed);

    TSelArchYr screen(env.session);
    QCOMPARE(screen.windowTitle(), title);
    // The fixture has no archived years.
    QCOMPARE(screen.findChild<QComboBox *>("ArchYearComboBox")->placeholderText(), noArchives);
}

// An Irish user's start finds the Irish file among the program's own resources; a text not translated there
// yet shows in English.
void TestTranslation::theProgramCarriesItsTranslations()
{
    QVERIFY(QFile::exists(":/i18n/tithebook_ga.qm"));
    TestEnv env;
    const std::unique_ptr<QTranslator> translator(installTranslation(*qApp, QLocale(QLocale::Irish)));
    QCOMPARE(TSelArchYr(env.session).windowTitle(), "View Archived Year");
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
