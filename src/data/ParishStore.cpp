#include "data/ParishStore.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

namespace {
std::optional<ParishRow> first(Sql &q)
{
    q.exec();
    if (!q.next())
        return std::nullopt;
    return ParishRow{q.value(0).toInt(), q.value(1).toString()};
}
} // namespace

QList<ParishRow> ParishStore::all() const
{
    Sql q(m_data.db(), "SELECT ParishID, ParishName FROM Parishes ORDER BY ParishID");
    q.exec();
    QList<ParishRow> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toString()});
    return rows;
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
