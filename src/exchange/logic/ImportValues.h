#pragma once
#include "data/Money.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <optional>

// The values of a spreadsheet's cells as the imports read them. Each gives nothing for a text it
// refuses, with the reason in why, in words the user can act on.
class ImportValues {
    Q_DECLARE_TR_FUNCTIONS(ImportValues)

public:
    // An amount in euro as spreadsheets write it: "12.50", "12,50", "€1,234.56", "1.234,56", "-3",
    // "(3.00)" for a negative. One point or comma before exactly three digits ("1,234") may be a
    // thousands mark or decimals, so it is refused as ambiguous; so are more than two decimals.
    static std::optional<Money> amount(const QString &text, QString *why);
    // Day first: dd/mm/yyyy, also d/m/yyyy and with - or . between; yyyy-mm-dd; a time of
    // midnight after it (as a spreadsheet writes a date cell) is passed over.
    static std::optional<QDate> date(const QString &text, QString *why);
    // Yes or no: yes/no, y/n, true/false, 1/0, in any case, and the program's own "Yes"/"No" in
    // the user's language.
    static std::optional<bool> yesNo(const QString &text);
    // A whole number above 0, of nine digits at most.
    static std::optional<int> envelopeNumber(const QString &text);
};
