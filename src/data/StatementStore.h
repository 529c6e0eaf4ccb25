#pragma once
#include "data/Money.h"
#include "data/ParishionerStore.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class TTBDataMod;

// One line of a statement: a donation to a fund listed donation by donation, or the year's total
// of a fund listed as one line (its date is then null).
struct StatementLine {
    int envNo = 0;
    QDateTime dateStamp;
    QString fundName;
    Money amount;
};

// One year's statement: the itemised lines, then the aggregated ones.
struct StatementYear {
    int year = 0;
    int envNo = 0;
    QList<StatementLine> itemised;
    QList<StatementLine> aggregated;

    // Of all its lines.
    Money total() const;
};

// What a parishioner's statements of donations show.
struct StatementRows {
    ParishionerRow parishioner;
    QList<StatementYear> years;

    // No year lists a donation: the statements would be blank pages.
    bool listNoDonation() const;
};

// The queries behind the statements of donations and the contributions view.
class StatementStore {
public:
    explicit StatementStore(TTBDataMod &data) : m_data(data) {}

    // The calendar years of the envelope's donation dates, earliest first.
    QList<int> statementYears(int parishId, int envNo) const;
    // Donations to the accounting year's funds that are shown on reports one by one, by date.
    QList<StatementLine> itemisedLines(int parishId, int envNo, int accountYear) const;
    // One total per fund of the accounting year that is shown on reports as one line, by fund name.
    QList<StatementLine> aggregatedLines(int parishId, int envNo, int accountYear) const;
    // The accounting year's lines of every envelope of the parish that has any, by envelope
    // number: for each, what itemisedLines() and aggregatedLines() give, in two queries.
    QHash<int, StatementYear> everyEnvelope(int parishId, int accountYear) const;
    // A statement for each year of statementYears(): the lines of the funds of that accounting year.
    StatementRows statements(int parishId, int envNo) const;

private:
    TTBDataMod &m_data;
};

// The accounting year's lines of the parish's envelopes, as StatementStore::everyEnvelope() gives
// them, read as a report goes through its donors in envelope order, so that the lines held do not
// grow with the donors. Asked for an earlier envelope, it starts again.
class StatementLinesReader {
public:
    enum class Reading {
        // Both queries over every envelope stay open and are read a line ahead: the fastest way
        // through, but the first line comes only once the year's lines are sorted.
        OnePass,
        // A few envelopes at a time through the envelope index, each read short: for a window
        // that must answer while the report is laid out.
        ShortReads,
    };
    // envelopes: the envelope numbers the report will ask for, in increasing order.
    StatementLinesReader(TTBDataMod &data, int parishId, int accountYear, QList<int> envelopes, Reading reading);
    ~StatementLinesReader();
    StatementLinesReader(const StatementLinesReader &) = delete;
    StatementLinesReader &operator=(const StatementLinesReader &) = delete;

    // The envelope's statement of the year (no lines when it gave nothing to a fund shown).
    StatementYear linesOf(int envNo);

private:
    struct OnePass;
    TTBDataMod &m_data;
    int m_parishId;
    int m_accountYear;
    QList<int> m_envelopes;
    Reading m_reading;
    std::unique_ptr<OnePass> m_onePass;
    int m_lastEnvNo = 0;
    std::optional<std::pair<int, int>> m_read;  // the envelopes of the last short read, from and to
    QHash<int, StatementYear> m_chunk;
};
