#pragma once
#include "data/DbError.h"
#include "data/Money.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

class Sql;

// A row's values as an editor read them, made conditions of the statement that changes or
// deletes the row. Once someone else has changed or deleted the row since, the statement finds
// nothing, and the change is refused (DbError of kind Changed) instead of overwriting their work
// unseen. One statement does both, so no one can slip in between the check and the change.
class AsRead {
public:
    // The conditions are written for the engine of db.
    explicit AsRead(const QSqlDatabase &db) : m_db(db) {}

    // An empty text and none are the same.
    AsRead &text(const QString &column, const QString &value);
    // 0 and none are the same.
    AsRead &number(const QString &column, int value);
    AsRead &flag(const QString &column, bool value) { return number(column, value ? 1 : 0); }
    // To the cent, as the amount reads, whatever form the engine keeps it in; 0 and none are the same.
    AsRead &money(const QString &column, Money value);
    // A null moment or date is none.
    AsRead &moment(const QString &column, const QDateTime &value);
    AsRead &date(const QString &column, const QDate &value);

    // " AND …" for the end of the statement's WHERE.
    QString conditions() const;
    // Binds the values read, runs the statement, and refuses with changed's words when it
    // found no row.
    void exec(Sql &q, const QString &changed) const;
    // The same, saying whether the statement found the row, for a statement with more conditions
    // than the values read.
    bool found(Sql &q) const;

    // Runs a change; when it is refused as changed, refresh shows what is stored now before the
    // refusal goes on to be shown.
    template <typename Change, typename Refresh>
    static void refreshedIfChanged(Change &&change, Refresh &&refresh)
    {
        try {
            change();
        } catch (const DbError &e) {
            if (e.kind() == DbError::Kind::Changed)
                refresh();
            throw;
        }
    }

private:
    AsRead &condition(const QString &column, const QString &form, const QVariant &value);

    QSqlDatabase m_db;
    QStringList m_conditions;
    QList<QPair<QString, QVariant>> m_values;
};
