#include "data/CertificateStore.h"
#include "data/AsRead.h"
#include "data/DateCodec.h"
#include "data/Dialect.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <QCoreApplication>
#include <QSqlRecord>

namespace {

const QString Columns = QStringLiteral(
    "c.CertificateID, c.ParishID, c.EnvNo, c.CertType, c.DonorName, c.PPSNum, c.FirstYear, c.LastYear, c.SignedOn,"
    " c.ReceivedOn, c.CancelledOn, c.Associated, c.Notes");
// Only the register asks; the year's lists of thousands of certificates leave it out.
const QString UsedColumn = QStringLiteral(
    ", EXISTS (SELECT 1 FROM ClaimLine l WHERE l.CertificateID = c.CertificateID) AS Used");

QList<CertificateRow> read(Sql &q)
{
    q.exec();
    const int id = q.column("CertificateID"), parish = q.column("ParishID"), env = q.column("EnvNo"),
              type = q.column("CertType"), name = q.column("DonorName"), pps = q.column("PPSNum"),
              first = q.column("FirstYear"), last = q.column("LastYear"), signedOn = q.column("SignedOn"),
              received = q.column("ReceivedOn"), cancelled = q.column("CancelledOn"),
              associated = q.column("Associated"), notes = q.column("Notes");
    const int used = q.query().record().indexOf(QStringLiteral("Used"));
    QList<CertificateRow> rows;
    while (q.next())
        rows.append({.id = q.value(id).toInt(),
                     .parishId = q.value(parish).toInt(),
                     .envNo = q.value(env).toInt(),
                     .type = q.value(type).toString(),
                     .donorName = q.value(name).toString(),
                     .pps = q.value(pps).toString(),
                     .firstYear = q.value(first).toInt(),
                     .lastYear = q.value(last).toInt(),
                     .signedOn = DateCodec::fromDb(q.value(signedOn)).date(),
                     .receivedOn = DateCodec::fromDb(q.value(received)).date(),
                     .cancelledOn = DateCodec::fromDb(q.value(cancelled)).date(),
                     .associated = q.value(associated).toBool(),
                     .notes = q.value(notes).toString(),
                     .usedInClaim = used >= 0 && q.value(used).toBool()});
    return rows;
}

void bindDetails(Sql &q, const CertificateRow &row)
{
    q.bind(":type", row.type)
        .bind(":name", row.donorName)
        .bind(":pps", row.pps)
        .bind(":first", row.firstYear)
        .bind(":last", row.lastYear)
        .bind(":signed", DateCodec::toDbValue(row.signedOn))
        .bind(":received", DateCodec::toDbValue(row.receivedOn))
        .bind(":cancelled", DateCodec::toDbValue(row.cancelledOn))
        .bind(":associated", row.associated ? 1 : 0)
        .bind(":notes", row.notes);
}

} // namespace

bool CertificateStore::present() const { return m_data.schemaVersion() >= 2; }

QList<CertificateRow> CertificateStore::ofEnvelope(int parishId, int envNo) const
{
    if (!present())
        return {};
    Sql q(m_data.db(), "SELECT " + Columns + UsedColumn + " FROM Certificate c WHERE c.ParishID = :parish AND c.EnvNo = :env"
                       " ORDER BY c.FirstYear DESC, c.CertificateID DESC");
    q.bind(":parish", parishId).bind(":env", envNo);
    return read(q);
}

QList<CertificateRow> CertificateStore::covering(int parishId, int firstYear, int lastYear) const
{
    if (!present())
        return {};
    Sql q(m_data.db(), "SELECT " + Columns + " FROM Certificate c WHERE c.ParishID = :parish"
                       " AND c.FirstYear <= :last AND c.LastYear >= :first ORDER BY c.EnvNo, c.FirstYear");
    q.bind(":parish", parishId).bind(":first", firstYear).bind(":last", lastYear);
    return read(q);
}

int CertificateStore::add(const CertificateRow &row)
{
    Sql q(m_data.db(), "INSERT INTO Certificate (ParishID, EnvNo, CertType, DonorName, PPSNum, FirstYear, LastYear,"
                       " SignedOn, ReceivedOn, CancelledOn, Associated, Notes) VALUES (:parish, :env, :type, :name,"
                       " :pps, :first, :last, :signed, :received, :cancelled, :associated, :notes)" + Dialect::returning(m_data.db(), "CertificateID"));
    q.bind(":parish", row.parishId).bind(":env", row.envNo);
    bindDetails(q, row);
    q.exec();
    return q.lastInsertId().toInt();
}

namespace {

AsRead asReadOf(const QSqlDatabase &db, const CertificateRow &row)
{
    AsRead was(db);
    was.text("CertType", row.type)
        .text("DonorName", row.donorName)
        .text("PPSNum", row.pps)
        .number("FirstYear", row.firstYear)
        .number("LastYear", row.lastYear)
        .date("SignedOn", row.signedOn)
        .date("ReceivedOn", row.receivedOn)
        .date("CancelledOn", row.cancelledOn)
        .flag("Associated", row.associated)
        .text("Notes", row.notes);
    return was;
}

// Names the certificate by its envelope, never by the donor.
QString changed(const CertificateRow &row)
{
    return QCoreApplication::translate("CertificateStore",
                                       "The %1 of envelope %2 from %3 was changed or deleted by someone else after it "
                                       "was shown here, so your change has not been stored. What is stored now is "
                                       "shown: make your change again if it is still needed.")
        .arg(row.type, QString::number(row.envNo), QString::number(row.firstYear));
}

} // namespace

void CertificateStore::correct(const CertificateRow &row, const CertificateRow &asRead)
{
    const AsRead was = asReadOf(m_data.db(), asRead);
    Sql q(m_data.db(), "UPDATE Certificate SET CertType = :type, DonorName = :name, PPSNum = :pps,"
                       " FirstYear = :first, LastYear = :last, SignedOn = :signed, ReceivedOn = :received,"
                       " CancelledOn = :cancelled, Associated = :associated, Notes = :notes WHERE CertificateID = :id"
                           + was.conditions());
    bindDetails(q, row);
    q.bind(":id", asRead.id);
    was.exec(q, changed(asRead));
}

void CertificateStore::cancel(const CertificateRow &asRead, const QDate &on)
{
    const AsRead was = asReadOf(m_data.db(), asRead);
    Sql q(m_data.db(), "UPDATE Certificate SET CancelledOn = :on WHERE CertificateID = :id" + was.conditions());
    q.bind(":on", DateCodec::toDbValue(on)).bind(":id", asRead.id);
    was.exec(q, changed(asRead));
}

bool CertificateStore::remove(const CertificateRow &asRead)
{
    const AsRead was = asReadOf(m_data.db(), asRead);
    Sql q(m_data.db(), "DELETE FROM Certificate WHERE CertificateID = :id"
                       " AND NOT EXISTS (SELECT 1 FROM ClaimLine WHERE CertificateID = :used)" + was.conditions());
    q.bind(":id", asRead.id).bind(":used", asRead.id);
    if (was.found(q))
        return true;
    if (Sql(m_data.db(), "SELECT COUNT(*) FROM ClaimLine WHERE CertificateID = :id").bind(":id", asRead.id).scalar().toInt() > 0)
        return false;
    throw DbError(changed(asRead), DbError::Kind::Changed);
}
