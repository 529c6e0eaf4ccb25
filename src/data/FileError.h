#pragma once
#include <stdexcept>
#include <QString>

// A file that could not be read, written, checked or put in place; the text names the file and
// the reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// Runs work; a FileError from it is passed on with what the failure leaves undone, so the user
// learns that nothing was half made.
template <typename Work>
void failingWith(const QString &outcome, Work &&work)
{
    try {
        work();
    } catch (const FileError &e) {
        throw FileError(QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") + outcome);
    }
}
