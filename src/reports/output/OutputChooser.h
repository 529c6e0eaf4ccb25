#pragma once
#include "reports/engine/ReportCanvas.h"

#include <QString>
#include <optional>

class QPrinter;

// Where a report goes, as the "Output Options" dialog asks it.
struct OutputChoice {
    enum class Destination { Printer, Preview, File, Csv };
    Destination destination = Destination::Preview;
    QString fileName;   // the PDF file, for File; the spreadsheet file, for Csv
    int copies = 1;
    bool collate = true;
    PageRange pages;    // all pages unless the user chose some
};

// Asks how a report is to be output. The real one is the "Output Options" dialog; tests script it.
class OutputChooser {
public:
    virtual ~OutputChooser() = default;
    // printer is the one the report will print on: a printer set-up changes it, and a test may
    // point it at a file. Nothing when the user cancels.
    virtual std::optional<OutputChoice> choose(const QString &reportName, QPrinter &printer) = 0;
};
