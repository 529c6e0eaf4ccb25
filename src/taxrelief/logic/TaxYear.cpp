#include "taxrelief/logic/TaxYear.h"

#include "exchange/logic/CsvFile.h"

#include <QCoreApplication>
#include <QMultiHash>
#include <algorithm>

namespace TaxYear {

using namespace ReliefScheme;

namespace {

QString years(const CertificateRow &c)
{
    return c.firstYear == c.lastYear ? QString::number(c.firstYear)
                                     : QCoreApplication::translate("TaxYear", "%1 to %2").arg(c.firstYear).arg(c.lastYear);
}

bool overlaps(const CertificateRow &a, const CertificateRow &b)
{
    for (int year = a.firstYear; year <= a.lastYear; ++year)
        if (covers(b, year))
            return true;
    return false;
}

} // namespace

Checked check(CertificateRow typed, const QList<CertificateRow> &others)
{
    typed.donorName = typed.donorName.simplified();
    typed.pps = normalPps(typed.pps);
    const CertType type = typed.type == typeName(CertType::Chy4) ? CertType::Chy4 : CertType::Chy3;
    typed.type = typeName(type);
    typed.lastYear = lastYear(type, typed.firstYear);
    const auto refused = [&](const QString &why) { return Checked{typed, why}; };
    if (typed.donorName.isEmpty())
        return refused(QCoreApplication::translate("TaxYear", "Type the donor's name as it is signed on the certificate."));
    if (typed.firstYear < FirstTaxYear)
        return refused(QCoreApplication::translate("TaxYear", "The first tax year of a certificate cannot be before %1, when the scheme "
                                      "began to pay the refund to the parish.")
                           .arg(FirstTaxYear));
    if (!typed.pps.isEmpty() && !validPps(typed.pps))
        return refused(QCoreApplication::translate("TaxYear", "This is not a PPS number: type its seven digits and its letters, as in "
                                      "1234567T or 1234567FA, or leave the box empty."));
    if (typed.cancelledOn.isValid() && typed.signedOn.isValid() && typed.cancelledOn < typed.signedOn)
        return refused(QCoreApplication::translate("TaxYear", "A certificate cannot be cancelled before it was signed."));
    for (const CertificateRow &other : others) {
        if (other.id == typed.id || !overlaps(typed, other))
            continue;
        if (type == CertType::Chy4 && other.type == typeName(CertType::Chy3))
            return refused(QCoreApplication::translate("TaxYear", "A CHY4 cannot be used for %1: the donor's CHY3 covers %2.")
                               .arg(years(typed), years(other)));
        return refused(QCoreApplication::translate("TaxYear", "The envelope already has a %1 for %2: one certificate covers a tax year.")
                           .arg(other.type, years(other)));
    }
    return {typed, {}};
}

bool covers(const CertificateRow &c, int year)
{
    if (year < c.firstYear || year > c.lastYear)
        return false;
    return !c.cancelledOn.isValid() || year < c.cancelledOn.year();
}

QList<CertificateRow> ending(const QList<CertificateRow> &certificates, int fromYear, int toYear)
{
    QList<CertificateRow> found;
    for (const CertificateRow &c : certificates)
        if (c.lastYear >= fromYear && c.lastYear <= toYear && covers(c, c.lastYear))
            found.append(c);
    return found;
}

Money YearList::total(const QList<ListLine> &lines)
{
    Money sum;
    for (const ListLine &line : lines)
        sum += line.donor.total;
    return sum;
}

YearList yearList(int year, const QList<DonorYearRow> &donors, const QList<CertificateRow> &certificates)
{
    YearList list;
    list.year = year;
    // Each donor's certificates found by envelope, not by a search through all of them.
    QMultiHash<int, const CertificateRow *> byEnvelope;
    for (const CertificateRow &c : certificates)
        if (covers(c, year))
            byEnvelope.insert(c.envNo, &c);
    for (const DonorYearRow &donor : donors) {
        if (!qualifies(donor.total))
            continue;
        ListLine line{donor, std::nullopt};
        if (const CertificateRow *c = byEnvelope.value(donor.parishioner.envNo))
            line.certificate = *c;
        if (!line.certificate)
            list.notCertified.append(line);
        else if (donor.total > Cap)
            list.overCap.append(line);
        else if (line.certificate->associated)
            list.associated.append(line);
        else
            list.certified.append(line);
    }
    return list;
}

Worksheet worksheet(const YearList &list, const QSet<int> &claimed)
{
    Worksheet sheet;
    sheet.year = list.year;
    for (const QList<ListLine> *group : {&list.certified, &list.associated, &list.overCap})
        for (const ListLine &line : *group) {
            if (claimed.contains(line.donor.parishioner.envNo))
                continue;
            const Money total = claimable(line.donor.total);
            sheet.lines.append({.envNo = line.donor.parishioner.envNo,
                                .certificateId = line.certificate->id,
                                .donorName = line.certificate->donorName,
                                .pps = line.certificate->pps,
                                .total = total,
                                .gross = gross(total),
                                .refund = refund(total),
                                .associated = line.certificate->associated});
        }
    std::sort(sheet.lines.begin(), sheet.lines.end(),
              [](const ClaimLineRow &a, const ClaimLineRow &b) { return a.envNo < b.envNo; });
    for (const ClaimLineRow &line : sheet.lines) {
        sheet.total += line.total;
        sheet.gross += line.gross;
        sheet.refund += line.refund;
    }
    return sheet;
}

QList<int> lastChanceYears(int thisYear, const QSet<int> &yearsWithGifts)
{
    QList<int> found;
    for (int year : yearsWithGifts)
        if (year >= FirstTaxYear && lastClaimYear(year) == thisYear)
            found.append(year);
    std::sort(found.begin(), found.end());
    return found;
}

const QList<CsvColumn> &csvColumns()
{
    static const QList<CsvColumn> columns = {
        {QStringLiteral("Envelope No."), [](const ClaimLineRow &l) { return QString::number(l.envNo); }},
        {QStringLiteral("Donor"), [](const ClaimLineRow &l) { return l.donorName; }},
        {QStringLiteral("PPS Number"), [](const ClaimLineRow &l) { return l.pps; }},
        {QStringLiteral("Year Total"), [](const ClaimLineRow &l) { return l.total.plain(); }},
        {QStringLiteral("Gross"), [](const ClaimLineRow &l) { return l.gross.plain(); }},
        {QStringLiteral("Refund"), [](const ClaimLineRow &l) { return l.refund.plain(); }},
        {QStringLiteral("Associated"), [](const ClaimLineRow &l) { return l.associated ? QStringLiteral("Yes") : QStringLiteral("No"); }},
    };
    return columns;
}

CsvFile::Table table(const Worksheet &sheet)
{
    CsvFile::Table t;
    for (const CsvColumn &column : csvColumns())
        t.headings << column.heading;
    for (const ClaimLineRow &line : sheet.lines) {
        QStringList fields;
        for (const CsvColumn &column : csvColumns())
            fields << column.value(line);
        t.add(fields);
    }
    return t;
}

} // namespace TaxYear
