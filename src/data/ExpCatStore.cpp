#include "data/ExpCatStore.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

// --- Account transactions ---

QList<ExpCatRow> ExpCatStore::allByName() const
{
    Sql q(m_data.db(), "SELECT ExpCatID, ExpCatName FROM ExpCat ORDER BY ExpCatName, ExpCatID");
    q.exec();
    QList<ExpCatRow> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toString()});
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
