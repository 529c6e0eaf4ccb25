#pragma once
#include "core/FileDialogs.h"
#include "core/Help.h"

// Services for running screens with nobody at the keyboard (pictures, benchmarks): every file
// dialog is cancelled and help is never opened.
class CancelledFileDialogs : public FileDialogs {
public:
    QString openFile(const Request &) override { return {}; }
    QString saveFile(const Request &) override { return {}; }
};

class NoHelp : public Help {
public:
    void showTopic(const QString &) override {}
};
