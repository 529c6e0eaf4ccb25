#pragma once
#include <QString>

// Every file dialog of the program goes through this, so tests can answer them.
// Each returns the chosen path, or an empty text when the user cancels.
class FileDialogs {
public:
    struct Request {
        QString title;
        QString initialName;    // a file name, or a full path
        QString filter;         // Qt form: "Parish database files (*.mdb)"
        QString defaultSuffix;  // without the dot
        bool confirmOverwrite = true;
    };
    virtual ~FileDialogs() = default;
    virtual QString openFile(const Request &request) = 0;
    virtual QString saveFile(const Request &request) = 0;
};
