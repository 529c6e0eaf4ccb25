#include "app/StartUp.h"

#include <QApplication>

void setApplicationTitle()
{
    QApplication::setApplicationName(QStringLiteral("Tithebook"));
    QApplication::setOrganizationName(QStringLiteral("Quillmont"));
}
