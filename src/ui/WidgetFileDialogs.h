#pragma once
#include "core/FileDialogs.h"

// Real file dialogs, parented to whatever window is active.
class WidgetFileDialogs : public FileDialogs {
public:
    QString openFile(const Request &request) override;
    QString saveFile(const Request &request) override;
};
