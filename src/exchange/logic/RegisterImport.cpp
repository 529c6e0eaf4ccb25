#include "exchange/logic/RegisterImport.h"

#include "core/Messages.h"
#include "core/Session.h"
#include "data/RegionStore.h"
#include "data/TBDataMod.h"
#include "exchange/logic/ImportValues.h"

namespace {

// The widths the editor's boxes allow.
constexpr int NameWidth = 50;
constexpr int SecondaryWidth = 100;
constexpr int RsiWidth = 12;
// Regions named in the one question, before "and N more".
constexpr int RegionsListed = 20;
constexpr int RowsPerStep = 500;

QString folded(const QString &name) { return name.simplified().toCaseFolded(); }

} // namespace

RegisterImport::RegisterImport(Session &session) : m_session(session) {}

QString RegisterImport::title() const { return tr("Import parishioners"); }

// Named as the program's own register file heads its columns, so that file reads back by itself.
QList<ImportField> RegisterImport::fields() const
{
    return {
        {tr("Env. No."), {"Envelope", "Envelope No.", "Envelope Number", "Env No", "Env", "EnvNo"}},
        {tr("First Name"), {"First", "FirstName", "Forename", "Forenames", "Given Name", "Christian Name"}},
        {tr("Last Name"), {"Last", "LastName", "Surname", "Family Name"}, true},
        {tr("Additional First Name"), {"SecondaryFirstName", "Second First Name"}},
        {tr("Additional Last Name"), {"SecondaryLastName", "Second Last Name", "Second Surname"}},
        {tr("Address 1"), {"Addr1", "Address", "Address Line 1", "Street"}},
        {tr("Address 2"), {"Addr2", "Address Line 2", "Town"}},
        {tr("Address 3"), {"Addr3", "Address Line 3", "County"}},
        {tr("Region"), {"RegionName", "Area", "District"}},
        {tr("PAYE"), {}},
        {tr("RSI No."), {"RSI", "RSINum", "RSI Number", "PPS", "PPS No.", "PPSN", "PPS Number"}},
        {tr("Active"), {}},
        {tr("Notes"), {"Note", "Comments", "Contact"}},
    };
}

void RegisterImport::start()
{
    m_rows.clear();
    m_given.clear();
    m_newRegions.clear();
    m_newFolded.clear();
    m_regions.clear();
    for (const RegionRow &r : RegionStore(m_session.data).ofParish(m_session.CurrentParishID))
        m_regions.insert(folded(r.regionName), r.regionId);
    m_inUse = ParishionerStore(m_session.data).envelopeNumbersInUse();
}

QString RegisterImport::check(const ImportRow &in)
{
    const QStringList &v = in.values;
    Pending p{in.line, {}, {}};
    ParishionerRow &row = p.row;
    row.parishId = m_session.CurrentParishID;
    row.firstName = v[FirstName];
    row.lastName = v[LastName];
    row.secondaryFirstName = v[SecondaryFirstName];
    row.secondaryLastName = v[SecondaryLastName];
    row.addr1 = v[Addr1];
    row.addr2 = v[Addr2];
    row.addr3 = v[Addr3];
    row.rsiNum = v[RsiNum];
    row.notes = v[Notes];
    if (row.firstName.isEmpty() && row.lastName.isEmpty())
        return tr("it has no name");

    const std::pair<Field, int> widths[] = {{FirstName, NameWidth},      {LastName, NameWidth},
                                            {SecondaryFirstName, SecondaryWidth}, {SecondaryLastName, SecondaryWidth},
                                            {Addr1, NameWidth},          {Addr2, NameWidth},
                                            {Addr3, NameWidth},          {RsiNum, RsiWidth}};
    for (const auto &[field, width] : widths)
        if (v[field].size() > width)
            return tr("the %1 is longer than %2 characters").arg(fields().at(field).name, QString::number(width));

    if (!v[EnvNo].isEmpty()) {
        const std::optional<int> env = ImportValues::envelopeNumber(v[EnvNo]);
        if (!env)
            return tr("\"%1\" is not an envelope number").arg(v[EnvNo]);
        if (m_inUse.contains(*env))
            return tr("envelope number %1 is already used in the register").arg(*env);
        if (const auto first = m_given.constFind(*env); first != m_given.cend())
            return tr("envelope number %1 is given twice in the file (first on line %2)").arg(*env).arg(*first);
        row.envNo = *env;
    }
    if (!v[Paye].isEmpty()) {
        const std::optional<bool> paye = ImportValues::yesNo(v[Paye]);
        if (!paye)
            return tr("the PAYE value \"%1\" is not yes or no").arg(v[Paye]);
        row.paye = *paye;
    }
    if (!v[Active].isEmpty()) {
        const std::optional<bool> active = ImportValues::yesNo(v[Active]);
        if (!active)
            return tr("the Active value \"%1\" is not yes or no").arg(v[Active]);
        row.active = *active;
    }
    if (!v[Region].isEmpty()) {
        const QString key = folded(v[Region]);
        row.region = m_regions.value(key);
        if (row.region == 0) {
            p.newRegion = v[Region].simplified();
            if (!m_newFolded.contains(key)) {
                m_newFolded.insert(key);
                m_newRegions.append(p.newRegion);
            }
        }
    }
    if (row.envNo > 0)
        m_given.insert(row.envNo, in.line);
    m_rows.append(std::move(p));
    return {};
}

// Asked once for every region the parish lacks; without them, their rows are refused.
QList<ImportRefusal> RegisterImport::settle(Messages &messages)
{
    if (m_newRegions.isEmpty())
        return {};
    QStringList listed = m_newRegions.mid(0, RegionsListed);
    for (QString &name : listed)
        name.prepend(QStringLiteral("   "));
    if (m_newRegions.size() > RegionsListed)
        listed << tr("   and %1 more").arg(m_newRegions.size() - RegionsListed);
    const bool create = messages.confirmed(
        tr("Confirm"),
        tr("The file names regions that the parish does not have (%1):\r\n\r\n%2\r\n\r\nCreate them when the "
           "parishioners are brought in? (No refuses the rows that name them.)")
            .arg(m_newRegions.size())
            .arg(listed.join(QStringLiteral("\r\n"))),
        Messages::Buttons::YesNo);
    if (create)
        return {};
    QList<ImportRefusal> refused;
    QList<Pending> kept;
    for (const Pending &p : std::as_const(m_rows)) {
        if (p.newRegion.isEmpty()) {
            kept.append(p);
            continue;
        }
        refused.append({p.line, tr("the region \"%1\" is not one of the parish's regions").arg(p.newRegion)});
        if (p.row.envNo > 0)
            m_given.remove(p.row.envNo);
    }
    m_rows = kept;
    m_newRegions.clear();
    m_newFolded.clear();
    return refused;
}

bool RegisterImport::store(const ImportProgress &progress, const QStringList &, const QList<int> &)
{
    SqlTransaction transaction(m_session.data.db());
    RegionStore regions(m_session.data);
    QHash<QString, int> made;
    for (const QString &name : std::as_const(m_newRegions))
        made.insert(folded(name), regions.add(m_session.CurrentParishID, name));

    // The numbers the file gives first: the ones handed out then come above every one of them.
    ParishionerStore::Adder adder(m_session.data);
    qint64 done = 0;
    const qint64 total = m_rows.size();
    for (const bool given : {true, false}) {
        for (const Pending &p : std::as_const(m_rows)) {
            if ((p.row.envNo > 0) != given)
                continue;
            ParishionerRow row = p.row;
            if (!p.newRegion.isEmpty())
                row.region = made.value(folded(p.newRegion));
            adder.add(row);
            if (++done % RowsPerStep == 0 && !progress(done, total))
                return false;
        }
    }
    if (!progress(done, total))
        return false;
    transaction.commit();
    return true;
}
