#pragma once
#include "data/ParishStore.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The rows a new database file is delivered with: the diocese's parishes and the
// expenditure categories that every parish shares.
namespace InitialRows {

// A small diocese for trying the program out; its first parish is the demo parish.
QList<ParishRow> sampleDiocese();

// Reads "ParishID,ParishName" lines (header line optional; a name with commas in double
// quotes). Throws InstallationError naming the file, the line and the fault.
QList<ParishRow> parishesFromCsv(const QString &path);

QStringList expenditureCategories();

// Writes the parishes and the standard categories in one transaction.
void write(const QSqlDatabase &db, const QList<ParishRow> &parishes);

} // namespace InitialRows
