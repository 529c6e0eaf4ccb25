#pragma once
#include <stdexcept>
#include <QString>

// A refusal of the database layer, in the program's words: what happened and what to do.
// The engine's own text never reaches the user.
class DbError : public std::runtime_error {
public:
    enum class Kind {
        Refused,        // the engine refused for a reason the user cannot mend
        NotOpen,
        ReadOnlyFile,
        ReadOnlyFolder, // no journal can be made beside the file
        NoRoom,         // the disk is full, or takes no larger file
        DiskFault,      // the disk could not be read or written
        Gone,           // deleted or moved while open
        Replaced,       // another file now stands under its name
        Damaged,
        NotADatabase,
        Locked,         // in use by another program
        NoPassword,     // the server asks for a password that neither ~/.pgpass nor the user gave
        NoServer,       // the server cannot be reached, or went away
        Changed,        // the row was changed by someone else since it was read
    };

    explicit DbError(const QString &message, Kind kind = Kind::Refused)
        : std::runtime_error(message.toStdString()), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// A text that could not be read as a number or a date.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString &message) : std::runtime_error(message.toStdString()) {}
};
