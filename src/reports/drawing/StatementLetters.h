#pragma once
#include "data/DonorStore.h"
#include "data/StatementStore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class ReportCanvas;
struct ParishDetails;

// One donor's letter: the year's lines and total.
struct StatementLetter {
    DonorRow donor;
    StatementYear year;
};

// The statement letters, each from the top of a new page and numbered on its own: the statement's
// heading, address, particulars and lines, the year's total, and the comment (the same in every
// letter); every page after a letter's first begins with whose letter goes on there.
// One of them: its pages, numbered on their own, then a new page for whatever follows.
void printStatementLetter(ReportCanvas &canvas, const StatementLetter &letter, const QString &parishName,
                          const ParishDetails &details, const QString &comment, const QDate &printedOn);
// The letters to the donors, in their order, each with the lines linesOf gives for it as its turn
// comes; the canvas is told how many of the donors are done.
using LinesOf = std::function<StatementYear(const DonorRow &donor)>;
void drawStatementLetters(ReportCanvas &canvas, const QList<DonorRow> &donors, const LinesOf &linesOf,
                          const QString &parishName, const ParishDetails &details, const QString &comment,
                          const QDate &printedOn);
