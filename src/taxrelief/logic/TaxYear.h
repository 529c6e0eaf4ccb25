#pragma once
#include "data/CertificateStore.h"
#include "data/ClaimStore.h"
#include "exchange/logic/CsvFile.h"
#include "taxrelief/logic/ReliefScheme.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The scheme's rules over the register and the year's totals: which certificate covers a year,
// which can be stored, the year's list of donors, the claim's lines and its file.
namespace TaxYear {

// A certificate as typed, kept as the register stores it (PPS number in capitals, last year
// from the type); or why it cannot be stored. others are the envelope's other certificates.
struct Checked {
    CertificateRow row;
    QString refusal;
    bool accepted() const { return refusal.isEmpty(); }
};
Checked check(CertificateRow typed, const QList<CertificateRow> &others);

// Whether the certificate covers the tax year: inside its years, and not cancelled before the
// year: a certificate cancelled in a year covers no year from that one on.
bool covers(const CertificateRow &certificate, int year);
// The certificates in force in their last year whose last year lies from fromYear to toYear.
QList<CertificateRow> ending(const QList<CertificateRow> &certificates, int fromYear, int toYear);

// The year's list: every donor at or above the threshold, in four groups.
struct ListLine {
    DonorYearRow donor;
    std::optional<CertificateRow> certificate;
};
struct YearList {
    int year = 0;
    QList<ListLine> certified;     // certified, neither associated nor over the cap
    QList<ListLine> notCertified;
    QList<ListLine> associated;    // certified and associated with the body
    QList<ListLine> overCap;       // gifts above the cap
    static Money total(const QList<ListLine> &lines);
};
YearList yearList(int year, const QList<DonorYearRow> &donors, const QList<CertificateRow> &certificates);

// The claim's worksheet: one line per certified donor of the year not yet claimed for.
struct Worksheet {
    int year = 0;
    QList<ClaimLineRow> lines;
    Money total, gross, refund;
};
Worksheet worksheet(const YearList &list, const QSet<int> &claimed);

// The tax years whose claims can no longer wait: their four years end in the year given.
QList<int> lastChanceYears(int thisYear, const QSet<int> &yearsWithGifts);

// The claim's file: the columns in one table, so they can be matched to Revenue's layout.
struct CsvColumn {
    QString heading;
    std::function<QString(const ClaimLineRow &)> value;
};
const QList<CsvColumn> &csvColumns();
// The file's lines: the headings, then one line per donor (the totals are the sums of the
// columns, so an upload reads nothing but donors).
CsvFile::Table table(const Worksheet &sheet);

} // namespace TaxYear
