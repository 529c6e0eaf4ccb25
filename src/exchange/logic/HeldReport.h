#pragma once
#include "data/CertificateStore.h"
#include "data/DonationStore.h"
#include "data/ParishionerStore.h"
#include "data/StandingOrderStore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class ReportCanvas;
struct ParishDetails;

// Everything the program holds about one parishioner, for a request to see it: the register's
// every field, every donation in this file, the tax-relief certificates, and where more may be.
struct HeldData {
    ParishionerRow parishioner;
    QString regionName;
    bool erased = false;
    std::optional<StandingOrderRow> standingOrder;
    QList<EnvelopeRow> donations;       // by date
    bool certificatesKept = false;      // the file has the tax-relief register
    QList<CertificateRow> certificates;
    QList<int> archiveYears;            // the archives of the parish
    bool archivesOnServer = false;      // kept by the shared server, not this computer's settings
};

class TTBDataMod;

namespace HeldReport {

// Reads what is held about the envelope of the parish, before anything is drawn.
HeldData read(TTBDataMod &data, int parishId, int envNo);

// "Personal Data Held": each part under its heading, the donations with each year's total and
// the total of all; the footer of the fund reports on every page.
void draw(ReportCanvas &canvas, const HeldData &held, const QString &parishName, const ParishDetails &details,
          const QDate &printedOn);

} // namespace HeldReport
