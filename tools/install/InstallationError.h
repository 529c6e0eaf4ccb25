#pragma once
#include <stdexcept>
#include <QString>

// An installation step that cannot go ahead; the text says why and what to do instead.
class InstallationError : public std::runtime_error {
public:
    explicit InstallationError(const QString &message) : std::runtime_error(message.toStdString()) {}
};
