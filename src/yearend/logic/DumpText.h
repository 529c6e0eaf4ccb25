#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows of a server backup as pg_restore writes them out, read and never run: the file is
// outside input. Only one form is taken, the one pg_dump writes with --column-inserts:
//   INSERT INTO public."Transaction" (transactionid, parishid) VALUES (1, 'O''Brien', NULL, 12.50);
// besides pg_restore's own comments, its settings before the first row (the text must be UTF-8
// with backslashes as plain characters) and its \restrict lines. Anything else refuses the whole
// text: no part of a file that holds something else is taken.
namespace DumpText {

struct Row {
    QString schema;
    QString table;
    QStringList columns;
    // Each a text as written (numbers too, which the server reads by the column's type), or null.
    QList<QVariant> values;
};

struct Reading {
    QList<Row> rows;
    // Why the text was refused; empty when every statement was read.
    QString problem;
};

Reading read(const QString &text);

} // namespace DumpText
