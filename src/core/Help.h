#pragma once
#include <QString>

// Opens the help book at a named topic ("tbkhelp0020", "qanda", "contact", one per screen).
class Help {
public:
    virtual ~Help() = default;
    virtual void showTopic(const QString &topic) = 0;
};
