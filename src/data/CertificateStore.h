#pragma once
#include <QDate>
#include <QList>
#include <QString>

class TTBDataMod;

// A row of Certificate: a donor's signed certificate for the tax refund on their gifts.
struct CertificateRow {
    int id = 0;                // 0 for one not stored yet
    int parishId = 0;
    int envNo = 0;             // the envelope whose gifts it covers
    QString type;              // "CHY3" or "CHY4"
    QString donorName;         // as signed
    QString pps;               // empty when not held
    int firstYear = 0;
    int lastYear = 0;
    QDate signedOn;
    QDate receivedOn;
    QDate cancelledOn;         // null while in force
    bool associated = false;   // an employee or member of the body
    QString notes;
    bool usedInClaim = false;  // read only, by ofEnvelope(): a claim lists it

    bool operator==(const CertificateRow &) const = default;
};

// Reads and writes Certificate. A file from before the tax refund (an archive opened as it is)
// has no certificates.
class CertificateStore {
public:
    explicit CertificateStore(TTBDataMod &data) : m_data(data) {}

    // The envelope's certificates, the latest first year first.
    QList<CertificateRow> ofEnvelope(int parishId, int envNo) const;
    // Every certificate of the parish that covers any year from firstYear to lastYear, by envelope.
    QList<CertificateRow> covering(int parishId, int firstYear, int lastYear) const;
    // Gives the number the database assigned.
    int add(const CertificateRow &row);
    // Each changes the certificate only as it was read (asRead): when someone else has changed or
    // deleted it since, nothing is stored and a DbError of kind Changed says so.
    // Stores every column but the parish and envelope.
    void correct(const CertificateRow &row, const CertificateRow &asRead);
    void cancel(const CertificateRow &asRead, const QDate &on);
    // Removes a certificate no claim lists; one that a claim lists stays (false).
    bool remove(const CertificateRow &asRead);
    // The file has the register of certificates.
    bool present() const;

private:
    TTBDataMod &m_data;
};
