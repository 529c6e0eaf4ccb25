#include "core/Translation.h"

#include <QCoreApplication>
#include <QTranslator>

QTranslator *installTranslation(QCoreApplication &app, const QLocale &locale, const QString &directory)
{
    auto *translator = new QTranslator(&app);
    // Tries each of the locale's languages in the user's order ("ga-IE", then "ga").
    if (translator->load(locale, QStringLiteral("tithebook"), QStringLiteral("_"), directory) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}
