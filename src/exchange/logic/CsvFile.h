#pragma once
#include "data/Money.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Spreadsheet files the parish can open and add up: comma separated (RFC 4180), UTF-8 with a
// byte-order mark so a spreadsheet reads fadas and the euro sign right, a header line, CRLF lines.
namespace CsvFile {

// What a file holds: the headings, then one list of fields per line.
struct Table {
    QStringList headings;
    QList<QStringList> rows;

    void add(QStringList fields) { rows.append(std::move(fields)); }
    bool operator==(const Table &) const = default;
};

// Amounts as plain numbers with a point and two decimals ("-12.50"); dates day first.
inline QString amount(Money money) { return money.plain(); }
QString date(const QDate &day);

// One field as it is written: a text a spreadsheet would take for a formula (one that begins with
// =, +, - or @ and is not a plain number) gets an apostrophe before it; then quoted when it holds
// a comma, a quote or a line break.
QString field(const QString &text);
// A field read back: the apostrophe field() put before a formula-like text is taken off again.
QString unguarded(const QString &text);
// The file's bytes: the byte-order mark, the headings, the lines.
QByteArray text(const Table &table);
// Writes it beside path and renames it into place, as private as the database file; a FileError
// names the file and the reason, and leaves nothing under its name.
void save(const QString &path, const Table &table, const QString &databaseFile);

} // namespace CsvFile
