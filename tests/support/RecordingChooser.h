#pragma once
#include "reports/output/OutputChooser.h"

#include <QStringList>

// Answers "Output Options" with a PDF file (or a cancel) and records the reports asked about.
struct RecordingChooser : OutputChooser {
    explicit RecordingChooser(QString file = {}) { choice.destination = OutputChoice::Destination::File; choice.fileName = std::move(file); }

    std::optional<OutputChoice> choose(const QString &reportName, QPrinter &) override
    {
        asked << reportName;
        if (choice.fileName.isEmpty())
            return std::nullopt;
        return choice;
    }

    OutputChoice choice;
    QStringList asked;
};
