#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Messages;

// A field of the program that a column of the file can fill.
struct ImportField {
    QString name;          // shown over the column ("Envelope No."); also a heading that means it
    QStringList headings;  // other headings that mean it; compared without case, spaces or punctuation
    bool required = false; // the check does not start until a column fills it
};

// One row of the file as the import sees it: a text per field (in the order of fields()),
// empty where no column fills the field or the file's cell is empty.
struct ImportRow {
    qint64 line = 0;
    QStringList values;
};

// A row the check refused, and why, in words the user can act on.
struct ImportRefusal {
    qint64 line = 0;
    QString reason;
    bool operator==(const ImportRefusal &) const = default;
};

// Told how much of the work is done, out of how much; false when the user cancels.
using ImportProgress = std::function<bool(qint64 done, qint64 total)>;

// What one import (the register, donations, a bank's statement) does with the rows the preview
// reads: the preview shows the file and lets the user assign its columns, then reads every row
// through check(), and stores what was accepted through store(), in that order.
class ImportJob {
public:
    virtual ~ImportJob() = default;

    virtual QString title() const = 0;            // the window's title ("Import parishioners")
    virtual QString helpTopic() const = 0;        // the help page's keyword
    virtual QList<ImportField> fields() const = 0;

    // The columns a file with these headings had last time, as indexes into fields() (-1 not
    // used); empty when nothing is remembered, and the preview guesses from the headings.
    virtual QList<int> rememberedColumns(const QStringList &headings) const
    {
        Q_UNUSED(headings);
        return {};
    }

    // A check begins: forget every row of the last one, and read what the checks compare with.
    virtual void start() = 0;
    // Checks one row and keeps it when it is accepted; otherwise the reason it is refused.
    virtual QString check(const ImportRow &row) = 0;
    // After the last row: may ask the user (once) about what the rows need (regions to create),
    // and gives the refusals that follow from the answer.
    virtual QList<ImportRefusal> settle(Messages &messages)
    {
        Q_UNUSED(messages);
        return {};
    }
    virtual qint64 accepted() const = 0;
    // What the user confirms before anything is stored ("12 donations, €240.00 ..."), or
    // empty to store without a further question.
    virtual QString summary() const { return {}; }

    // Stores every accepted row in one transaction; false, with nothing stored, when progress
    // reports a cancel. A failure (a DbError) stores nothing either. headings and columns are
    // the file's first line and the assignment used, for rememberedColumns() next time.
    virtual bool store(const ImportProgress &progress, const QStringList &headings, const QList<int> &columns) = 0;
};
