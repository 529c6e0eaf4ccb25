#include "data/TaxStatsStore.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

TaxStats TaxStatsStore::read() const
{
    TaxStats s;
    s.parishioners = Sql(m_data.db(), "SELECT COUNT(*) FROM Parishioner").scalar().toInt();
    s.paye = Sql(m_data.db(), "SELECT COUNT(*) FROM Parishioner WHERE PAYE = 1").scalar().toInt();
    s.payeWithRsi = Sql(m_data.db(), "SELECT COUNT(*) FROM Parishioner WHERE PAYE = 1 AND RSINum <> ''").scalar().toInt();
    Sql q(m_data.db(), "SELECT COUNT(*) AS Donations, SUM(Amount) AS Total, ROUND(SUM(Amount) * 0.25, 2) AS TaxBack"
                       " FROM Donations"
                       " HAVING SUM(Amount) > 250");
    q.exec();
    if (q.next())
        s.donations = DonationsOver250{.count = q.value(q.column("Donations")).toInt(),
                                       .total = q.value(q.column("Total")).toDouble(),
                                       .taxBack = q.value(q.column("TaxBack")).toDouble()};
    return s;
}
