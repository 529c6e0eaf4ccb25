#pragma once
#include <stdexcept>
#include <QString>

// A settings read or write that the store refused; the text is the store's own message.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString &message) : std::runtime_error(message.toStdString()) {}
};
