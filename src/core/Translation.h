#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;
class QTranslator;

// The program's texts in the language of `locale`, from the translations built into the program (or those
// in `directory`). Installed in `app`, which owns it; nullptr, and the English texts kept, when there is
// none for that language.
QTranslator *installTranslation(QCoreApplication &app, const QLocale &locale,
                                const QString &directory = QStringLiteral(":/i18n"));
