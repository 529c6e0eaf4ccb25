#pragma once
#include <QString>

// The text of a PDF file as pdftotext reads it, laid out as on the page, in UTF-8.
QString pdfText(const QString &file);
