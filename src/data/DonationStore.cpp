#include "data/DonationStore.h"
#include "data/DateCodec.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

#include <cmath>

// --- Fund transactions and transfers to the diocese ---

int DonationStore::insert(const DonationRow &row)
{
    Sql q(m_data.db(), "INSERT INTO Donations (ParishID, FundID, EnvNo, DateStamp, Amount)"
                       " VALUES (:parish, :fund, :env, :stamp, :amount)");
    q.bind(":parish", row.parishId)
        .bind(":fund", row.fundId)
        .bind(":env", row.envNo)
        .bind(":stamp", DateCodec::toDbValue(row.dateStamp))
        .bind(":amount", row.amount)
        .exec();
    return q.lastInsertId().toInt();
}

std::optional<double> DonationStore::fundTotal(int fundId) const
{
    Sql q(m_data.db(), "SELECT SUM(Amount) FROM Donations WHERE FundID = :fund");
    q.bind(":fund", fundId);
    const QVariant total = q.scalar();
    if (total.isNull())
        return std::nullopt;
    // A sum of amounts in cents drifts below the cent in floating point; it is shown and
    // transferred as the cents it is.
    return std::round(total.toDouble() * 100) / 100;
}
