#pragma once
#include <stdexcept>
#include <QString>

// A file that could not be read, written, checked or put in place; the text names the file and
// the reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString &message) : std::runtime_error(message.toStdString()) {}
};
