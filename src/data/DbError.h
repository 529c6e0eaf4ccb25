#pragma once
#include <stdexcept>
#include <QString>

// A refusal of the database layer: the text names what failed and the engine's reason.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// A text that could not be read as a number or a date.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString &message) : std::runtime_error(message.toStdString()) {}
};
