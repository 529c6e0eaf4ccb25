#pragma once
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "data/Sql.h"

class TTBDataMod;

// A row of Parishioner.
struct ParishionerRow {
    int envNo = 0;
    int parishId = 0;
    QString lastName;
    QString firstName;
    QString secondaryFirstName;
    QString secondaryLastName;
    QString addr1;
    QString addr2;
    QString addr3;
    int region = 0;          // 0: none
    bool active = true;
    bool paye = false;
    QString rsiNum;
    QString notes;

    bool operator==(const ParishionerRow &) const = default;
};

// A parishioner on an address label (envelope, names and address), with the name of the region
// (empty when there is none).
struct LabelRow {
    ParishionerRow parishioner;
    QString regionName;
};

// A parishioner as the register's lists show them: the editor's list, and the contributions
// view with the first address line.
struct ParishionerListRow {
    int envNo = 0;
    QString lastName;
    QString firstName;
    QString addr1;

    bool operator==(const ParishionerListRow &) const = default;
};

// Reads and writes Parishioner.
class ParishionerStore {
public:
    explicit ParishionerStore(TTBDataMod &data) : m_data(data) {}

    enum class Order { EnvNo, LastName };
    // Which parishioners get an address label: all of them, all sorted by region name first
    // (those without a region last), or those of one region of the parish.
    enum class LabelRegions { All, SortedByRegion, OneRegion };

    // The holder of an envelope of the parish, active or removed.
    std::optional<ParishionerRow> envelopeOwner(int parishId, int envNo) const;
    // Every parishioner of the parish, retired ones too, in the order asked for (as below).
    QList<ParishionerRow> ofParish(int parishId, Order order) const;
    // The list of the parish's active parishioners by envelope number, or by surname as a name
    // index sorts it (case-insensitive, accented letters beside their plain ones), equal surnames
    // by envelope number. Only what the list shows is read: a large register reads in a blink.
    QList<ParishionerListRow> activeList(int parishId, Order order) const;
    // The same list of every parishioner of the parish, retired ones too.
    QList<ParishionerListRow> list(int parishId, Order order) const;
    // The parish's active parishioners for address labels, with or without a region, in the
    // order asked for (as activeList sorts).
    QList<LabelRow> labels(int parishId, Order order, LabelRegions regions, const QString &regionName = {}) const;
    // The retired parishioners of every parish, by envelope number.
    QList<ParishionerRow> inactive() const;
    // Stores a new, active parishioner of row.parishId in one insert and gives the envelope
    // number the database assigned.
    int addActive(const ParishionerRow &row);
    // Stores new parishioners of row.parishId, active or not, each statement prepared once, for
    // many rows in one transaction. A row whose envNo is above 0 keeps that number; one of 0 gets
    // the next number the database hands out, as addActive does.
    class Adder {
    public:
        explicit Adder(TTBDataMod &data) : m_data(data) {}
        int add(const ParishionerRow &row);

    private:
        TTBDataMod &m_data;
        std::optional<Sql> m_next;
        std::optional<Sql> m_given;
    };
    // Every envelope number in use in the file, of any parish: held by a parishioner, or named
    // by a donation whose parishioner is gone.
    QSet<int> envelopeNumbersInUse() const;
    // What statements and summaries show in place of an erased parishioner's name.
    static inline const QString DetailsRemoved = QStringLiteral("(details removed)");
    // The right to erasure: names, address, region, PAYE, RSI number and notes cleared, the row
    // inactive and marked erased. The envelope number and its donations stay, for the books.
    void erase(int parishId, int envNo);
    bool erased(int parishId, int envNo) const;
    // Stores names, address, region, PAYE, RSI number and notes of row (EnvNo, ParishID) of its
    // parish over those it had when they were read (asRead). When someone else
    // has changed or removed them since, nothing is stored and a DbError of kind Changed says so:
    // another secretary's work is never overwritten unseen.
    void updateDetails(const ParishionerRow &row, const ParishionerRow &asRead);
    // Retires or brings back the parishioner as they were read (asRead): when someone else has
    // changed their names or retired, brought back or erased them since, nothing is stored and a
    // DbError of kind Changed says so.
    void setActive(const ParishionerRow &asRead, bool active);

    // Puts a list in the order activeList gives.
    static void arrange(QList<ParishionerListRow> &rows, Order order);
    // Where row belongs in a list of that order, the row itself not in it.
    static qsizetype insertionPoint(const QList<ParishionerListRow> &rows, const ParishionerListRow &row, Order order);

    // Nearest-key search in a list of the given order: the first row at or after the key, the last
    // row when every row is before it, -1 for an empty list.
    static qsizetype nearestEnvNo(const QList<ParishionerRow> &rows, int envNo);
    static qsizetype nearestEnvNo(const QList<ParishionerListRow> &rows, int envNo);
    static qsizetype nearestLastName(const QList<ParishionerRow> &rows, const QString &lastName);
    static qsizetype nearestLastName(const QList<ParishionerListRow> &rows, const QString &lastName);

    // The columns of a whole row, each prefixed with the table's alias when one is given; for
    // queries that join other tables.
    static QString columns(const QString &alias);
    // Where a whole row's columns sit in a statement's result, found by their names once.
    struct Fields {
        explicit Fields(const Sql &q);
        int envNo, parishId, lastName, firstName, secondaryFirstName, secondaryLastName, addr1, addr2, addr3,
            region, active, paye, rsiNum, notes;
    };
    static ParishionerRow readRow(const Sql &q, const Fields &at);
    // Runs a statement that returns whole rows and reads them, each column found by its name.
    static QList<ParishionerRow> rows(Sql &q);

private:
    // Runs a statement that returns EnvNo, LastName, FirstName and Addr1 and reads them.
    static QList<ParishionerListRow> listRows(Sql &q);

    TTBDataMod &m_data;
};
