#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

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
};

// Reads and writes Parishioner.
class ParishionerStore {
public:
    explicit ParishionerStore(TTBDataMod &data) : m_data(data) {}

    // --- Envelope entry ---
    // The holder of an envelope of the parish, active or removed.
    std::optional<ParishionerRow> envelopeOwner(int parishId, int envNo) const;

private:
    TTBDataMod &m_data;
};
