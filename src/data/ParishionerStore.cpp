#include "data/ParishionerStore.h"
#include "data/AsRead.h"
#include "data/Dialect.h"
#include "data/NameOrder.h"
#include "data/ServerSecurity.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QString Columns = ParishionerStore::columns(QString());

} // namespace

QString ParishionerStore::columns(const QString &alias)
{
    QStringList names = {"EnvNo", "ParishID", "LastName", "FirstName", "SecondaryFirstName", "SecondaryLastName",
                         "Addr1", "Addr2", "Addr3", "Region", "Active", "PAYE", "RSINum", "Notes"};
    if (!alias.isEmpty())
        for (QString &name : names)
            name.prepend(alias + '.');
    return names.join(", ");
}

ParishionerStore::Fields::Fields(const Sql &q)
    : envNo(q.column("EnvNo")), parishId(q.column("ParishID")), lastName(q.column("LastName")),
      firstName(q.column("FirstName")), secondaryFirstName(q.column("SecondaryFirstName")),
      secondaryLastName(q.column("SecondaryLastName")), addr1(q.column("Addr1")), addr2(q.column("Addr2")),
      addr3(q.column("Addr3")), region(q.column("Region")), active(q.column("Active")), paye(q.column("PAYE")),
      rsiNum(q.column("RSINum")), notes(q.column("Notes"))
{
}

ParishionerRow ParishionerStore::readRow(const Sql &q, const Fields &at)
{
    return {.envNo = q.value(at.envNo).toInt(),
            .parishId = q.value(at.parishId).toInt(),
            .lastName = q.value(at.lastName).toString(),
            .firstName = q.value(at.firstName).toString(),
            .secondaryFirstName = q.value(at.secondaryFirstName).toString(),
            .secondaryLastName = q.value(at.secondaryLastName).toString(),
            .addr1 = q.value(at.addr1).toString(),
            .addr2 = q.value(at.addr2).toString(),
            .addr3 = q.value(at.addr3).toString(),
            .region = q.value(at.region).toInt(),
            .active = q.value(at.active).toInt() != 0,
            .paye = q.value(at.paye).toInt() != 0,
            .rsiNum = q.value(at.rsiNum).toString(),
            .notes = q.value(at.notes).toString()};
}

QList<ParishionerListRow> ParishionerStore::listRows(Sql &q)
{
    q.exec();
    const int env = q.column("EnvNo"), last = q.column("LastName"), first = q.column("FirstName"),
              addr1 = q.column("Addr1");
    QList<ParishionerListRow> rows;
    while (q.next())
        rows.append({.envNo = q.value(env).toInt(), .lastName = q.value(last).toString(),
                     .firstName = q.value(first).toString(), .addr1 = q.value(addr1).toString()});
    return rows;
}

QList<ParishionerRow> ParishionerStore::rows(Sql &q)
{
    q.exec();
    const Fields at(q);
    QList<ParishionerRow> rows;
    while (q.next())
        rows.append(readRow(q, at));
    return rows;
}

namespace {

// Rows come in envelope order.
template <typename Row>
QList<Row> inOrder(QList<Row> rows, ParishionerStore::Order order)
{
    if (order == ParishionerStore::Order::LastName)
        NameOrder::sort(rows, [](const Row &r) { return r.lastName; });
    return rows;
}

bool byEnvNo(const ParishionerListRow &a, const ParishionerListRow &b) { return a.envNo < b.envNo; }

// Surname order keeps equal surnames by envelope number.
bool bySurname(const ParishionerListRow &a, const ParishionerListRow &b)
{
    const int c = NameOrder::compare(a.lastName, b.lastName);
    return c < 0 || (c == 0 && a.envNo < b.envNo);
}

// The details the editor writes; "none" is stored as an empty region.
void bindDetails(Sql &q, const ParishionerRow &row)
{
    q.bind(":last", row.lastName)
        .bind(":first", row.firstName)
        .bind(":secFirst", row.secondaryFirstName)
        .bind(":secLast", row.secondaryLastName)
        .bind(":addr1", row.addr1)
        .bind(":addr2", row.addr2)
        .bind(":addr3", row.addr3)
        .bind(":region", row.region == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(row.region))
        .bind(":paye", row.paye ? 1 : 0)
        .bind(":rsi", row.rsiNum)
        .bind(":notes", row.notes);
}

} // namespace

// Only what the lists show is read: a large register reads in a blink.
QList<ParishionerListRow> ParishionerStore::activeList(int parishId, Order order) const
{
    Sql q(m_data.db(), "SELECT EnvNo, LastName, FirstName, Addr1 FROM Parishioner WHERE Active = 1"
                       " AND ParishID = :parish ORDER BY EnvNo");
    q.bind(":parish", parishId);
    return inOrder(listRows(q), order);
}

QList<ParishionerListRow> ParishionerStore::list(int parishId, Order order) const
{
    Sql q(m_data.db(), "SELECT EnvNo, LastName, FirstName, Addr1 FROM Parishioner WHERE ParishID = :parish"
                       " ORDER BY EnvNo");
    q.bind(":parish", parishId);
    return inOrder(listRows(q), order);
}

// Only what a label shows is read.
QList<LabelRow> ParishionerStore::labels(int parishId, Order order, LabelRegions regions,
                                         const QString &regionName) const
{
    QString statement = "SELECT EnvNo, FirstName, LastName, SecondaryFirstName, SecondaryLastName, Addr1, Addr2, Addr3,"
                        " (SELECT RegionName FROM ParishSubregion WHERE RegionID = Parishioner.Region) AS RegionName"
                        " FROM Parishioner WHERE Active = 1 AND ParishID = :parish";
    if (regions == LabelRegions::OneRegion)
        statement += " AND Region IN (SELECT RegionID FROM ParishSubregion"
                     " WHERE ParishID = :regionParish AND RegionName = :region)";
    Sql q(m_data.db(), statement + " ORDER BY EnvNo");
    q.bind(":parish", parishId);
    if (regions == LabelRegions::OneRegion)
        q.bind(":regionParish", parishId).bind(":region", regionName);
    q.exec();
    const int env = q.column("EnvNo"), first = q.column("FirstName"), last = q.column("LastName"),
              secFirst = q.column("SecondaryFirstName"), secLast = q.column("SecondaryLastName"),
              addr1 = q.column("Addr1"), addr2 = q.column("Addr2"), addr3 = q.column("Addr3"),
              region = q.column("RegionName");
    QList<LabelRow> rows;
    while (q.next()) {
        LabelRow r;
        r.parishioner.envNo = q.value(env).toInt();
        r.parishioner.parishId = parishId;
        r.parishioner.firstName = q.value(first).toString();
        r.parishioner.lastName = q.value(last).toString();
        r.parishioner.secondaryFirstName = q.value(secFirst).toString();
        r.parishioner.secondaryLastName = q.value(secLast).toString();
        r.parishioner.addr1 = q.value(addr1).toString();
        r.parishioner.addr2 = q.value(addr2).toString();
        r.parishioner.addr3 = q.value(addr3).toString();
        r.regionName = q.value(region).toString();
        rows.append(std::move(r));
    }
    if (order == Order::LastName)
        NameOrder::sort(rows, [](const LabelRow &r) { return r.parishioner.lastName; });
    if (regions == LabelRegions::SortedByRegion)
        std::stable_sort(rows.begin(), rows.end(), [](const LabelRow &a, const LabelRow &b) {
            if (a.regionName.isEmpty() || b.regionName.isEmpty())
                return b.regionName.isEmpty() && !a.regionName.isEmpty();
            return NameOrder::compare(a.regionName, b.regionName) < 0;
        });
    return rows;
}

std::optional<ParishionerRow> ParishionerStore::envelopeOwner(int parishId, int envNo) const
{
    Sql q(m_data.db(), "SELECT " + Columns + " FROM Parishioner WHERE ParishID = :parish AND EnvNo = :env");
    q.bind(":parish", parishId).bind(":env", envNo);
    const QList<ParishionerRow> found = rows(q);
    if (found.isEmpty())
        return std::nullopt;
    return found.constFirst();
}

QList<ParishionerRow> ParishionerStore::ofParish(int parishId, Order order) const
{
    Sql q(m_data.db(), "SELECT " + Columns + " FROM Parishioner WHERE ParishID = :parish ORDER BY EnvNo");
    q.bind(":parish", parishId);
    return inOrder(rows(q), order);
}

QList<ParishionerRow> ParishionerStore::inactive() const
{
    Sql q(m_data.db(), "SELECT " + Columns + " FROM Parishioner WHERE Active = 0 ORDER BY EnvNo");
    return rows(q);
}

int ParishionerStore::addActive(const ParishionerRow &row)
{
    ParishionerRow active = row;
    active.active = true;
    return Adder(m_data).add(active);
}

int ParishionerStore::Adder::add(const ParishionerRow &row)
{
    const bool given = row.envNo > 0;
    std::optional<Sql> &q = given ? m_given : m_next;
    if (!q)
        q.emplace(m_data.db(),
                  QStringLiteral("INSERT INTO Parishioner (%1ParishID, Active, LastName, FirstName, SecondaryFirstName,"
                                 " SecondaryLastName, Addr1, Addr2, Addr3, Region, PAYE, RSINum, Notes)"
                                 " VALUES (%2:parish, :active, :last, :first, :secFirst, :secLast, :addr1, :addr2,"
                                 " :addr3, :region, :paye, :rsi, :notes)")
                      .arg(given ? QStringLiteral("EnvNo, ") : QString(), given ? QStringLiteral(":env, ") : QString())
                      + (given ? QString() : Dialect::returning(m_data.db(), QStringLiteral("EnvNo"))));
    if (given)
        q->bind(":env", row.envNo);
    q->bind(":parish", row.parishId).bind(":active", row.active ? 1 : 0);
    bindDetails(*q, row);
    q->exec();
    // The file's automatic numbers go on above every number given; the server's counter is moved
    // past it, so none is handed out twice.
    if (given && Dialect::onServer(m_data.db()))
        ServerSecurity::envelopeNumberGiven(m_data.db(), row.envNo);
    return given ? row.envNo : q->lastInsertId().toInt();
}

QSet<int> ParishionerStore::envelopeNumbersInUse() const
{
    QSet<int> numbers;
    Sql q(m_data.db(), "SELECT EnvNo FROM Parishioner UNION SELECT EnvNo FROM Donations WHERE EnvNo > 0");
    q.exec();
    while (q.next())
        numbers.insert(q.value(0).toInt());
    return numbers;
}

namespace {

QString changedDetails(int envNo)
{
    return QCoreApplication::translate("ParishionerStore",
                                       "The details of envelope %1 were changed by someone else after they "
                                       "were shown here, so yours have not been stored. The stored details "
                                       "are shown now: make your change again if it is still needed.")
        .arg(envNo);
}

} // namespace

void ParishionerStore::updateDetails(const ParishionerRow &row, const ParishionerRow &asRead)
{
    AsRead was(m_data.db());
    was.text("LastName", asRead.lastName)
        .text("FirstName", asRead.firstName)
        .text("SecondaryFirstName", asRead.secondaryFirstName)
        .text("SecondaryLastName", asRead.secondaryLastName)
        .text("Addr1", asRead.addr1)
        .text("Addr2", asRead.addr2)
        .text("Addr3", asRead.addr3)
        .number("Region", asRead.region)
        .flag("PAYE", asRead.paye)
        .text("RSINum", asRead.rsiNum)
        .text("Notes", asRead.notes);
    Sql q(m_data.db(), "UPDATE Parishioner SET LastName = :last, FirstName = :first,"
                       " SecondaryFirstName = :secFirst, SecondaryLastName = :secLast,"
                       " Addr1 = :addr1, Addr2 = :addr2, Addr3 = :addr3, Region = :region,"
                       " PAYE = :paye, RSINum = :rsi, Notes = :notes"
                       " WHERE EnvNo = :env AND ParishID = :parish" + was.conditions());
    bindDetails(q, row);
    q.bind(":env", row.envNo).bind(":parish", row.parishId);
    was.exec(q, changedDetails(row.envNo));
}

void ParishionerStore::erase(int parishId, int envNo)
{
    Sql q(m_data.db(), "UPDATE Parishioner SET LastName = :removed, FirstName = '', SecondaryFirstName = '',"
                       " SecondaryLastName = '', Addr1 = '', Addr2 = '', Addr3 = '', Region = 0, PAYE = 0,"
                       " RSINum = '', Notes = '', Active = 0, Erased = 1"
                       " WHERE EnvNo = :env AND ParishID = :parish");
    SqlTransaction tx(m_data.db());
    q.bind(":removed", DetailsRemoved).bind(":env", envNo).bind(":parish", parishId).exec();
    // The bank's reference for their standing order often is their name.
    for (const char *table : {"StandingOrder", "BankCredit"})
        Sql(m_data.db(), QStringLiteral("DELETE FROM %1 WHERE EnvNo = :env AND ParishID = :parish").arg(table))
            .bind(":env", envNo)
            .bind(":parish", parishId)
            .exec();
    tx.commit();
}

bool ParishionerStore::erased(int parishId, int envNo) const
{
    if (m_data.schemaVersion() < 3)
        return false; // files from before erasure was possible
    Sql q(m_data.db(), "SELECT Erased FROM Parishioner WHERE EnvNo = :env AND ParishID = :parish");
    return q.bind(":env", envNo).bind(":parish", parishId).scalar().toInt() == 1;
}

void ParishionerStore::setActive(const ParishionerRow &asRead, bool active)
{
    AsRead was(m_data.db());
    was.flag("Active", asRead.active).text("LastName", asRead.lastName).text("FirstName", asRead.firstName);
    Sql q(m_data.db(), "UPDATE Parishioner SET Active = :active WHERE EnvNo = :env" + was.conditions());
    q.bind(":active", active ? 1 : 0).bind(":env", asRead.envNo);
    was.exec(q, changedDetails(asRead.envNo));
}

void ParishionerStore::arrange(QList<ParishionerListRow> &rows, Order order)
{
    std::sort(rows.begin(), rows.end(), byEnvNo);
    rows = inOrder(std::move(rows), order);
}

qsizetype ParishionerStore::insertionPoint(const QList<ParishionerListRow> &rows, const ParishionerListRow &row,
                                           Order order)
{
    const auto before = order == Order::LastName ? bySurname : byEnvNo;
    return std::upper_bound(rows.begin(), rows.end(), row, before) - rows.begin();
}

namespace {
template <typename Row, typename Before>
qsizetype nearest(const QList<Row> &rows, Before before)
{
    if (rows.isEmpty())
        return -1;
    const auto it = std::partition_point(rows.begin(), rows.end(), before);
    return it == rows.end() ? rows.size() - 1 : it - rows.begin();
}

template <typename Row>
qsizetype nearestEnv(const QList<Row> &rows, int envNo)
{
    return nearest(rows, [envNo](const Row &r) { return r.envNo < envNo; });
}

template <typename Row>
qsizetype nearestName(const QList<Row> &rows, const QString &lastName)
{
    return nearest(rows, [&lastName](const Row &r) { return NameOrder::compare(r.lastName, lastName) < 0; });
}
} // namespace

qsizetype ParishionerStore::nearestEnvNo(const QList<ParishionerRow> &rows, int envNo) { return nearestEnv(rows, envNo); }

qsizetype ParishionerStore::nearestEnvNo(const QList<ParishionerListRow> &rows, int envNo)
{
    return nearestEnv(rows, envNo);
}

qsizetype ParishionerStore::nearestLastName(const QList<ParishionerRow> &rows, const QString &lastName)
{
    return nearestName(rows, lastName);
}

qsizetype ParishionerStore::nearestLastName(const QList<ParishionerListRow> &rows, const QString &lastName)
{
    return nearestName(rows, lastName);
}
