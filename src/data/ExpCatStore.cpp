#include "data/ExpCatStore.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

// --- Account transactions ---

QList<ExpCatRow> ExpCatStore::allByName() const
{
    Sql q(m_data.db(), "SELECT ExpCatID, ExpCatName FROM ExpCat ORDER BY ExpCatName, ExpCatID");
    q.exec();
    const int id = q.column("ExpCatID"), name = q.column("ExpCatName");
    QList<ExpCatRow> rows;
    while (q.next())
        rows.append({.expCatId = q.value(id).toInt(), .expCatName = q.value(name).toString()});
    return rows;
}

std::optional<int> ExpCatStore::idByName(const QString &name) const
{
    Sql q(m_data.db(), "SELECT ExpCatID FROM ExpCat WHERE UPPER(ExpCatName) = UPPER(:name)"
                       " ORDER BY ExpCatName, ExpCatID");
    q.bind(":name", name);
    const QVariant id = q.scalar();
    if (id.isNull())
        return std::nullopt;
    return id.toInt();
}
