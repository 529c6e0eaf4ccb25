#include "data/ParishStore.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

namespace {

QList<ParishRow> rows(Sql &q)
{
    q.exec();
    const int id = q.column("ParishID"), name = q.column("ParishName");
    QList<ParishRow> rows;
    while (q.next())
        rows.append({.parishId = q.value(id).toInt(), .parishName = q.value(name).toString()});
    return rows;
}

std::optional<ParishRow> first(Sql &q)
{
    const QList<ParishRow> found = rows(q);
    if (found.isEmpty())
        return std::nullopt;
    return found.constFirst();
}

} // namespace

QList<ParishRow> ParishStore::all() const
{
    Sql q(m_data.db(), "SELECT ParishID, ParishName FROM Parishes ORDER BY ParishID");
    return rows(q);
}

std::optional<ParishRow> ParishStore::atOrAfter(int parishId) const
{
    Sql q(m_data.db(), "SELECT ParishID, ParishName FROM Parishes WHERE ParishID >= :id ORDER BY ParishID");
    q.bind(":id", parishId);
    return first(q);
}

std::optional<ParishRow> ParishStore::byId(int parishId) const
{
    Sql q(m_data.db(), "SELECT ParishID, ParishName FROM Parishes WHERE ParishID = :id");
    q.bind(":id", parishId);
    return first(q);
}
