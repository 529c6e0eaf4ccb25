#include "data/TaxStatsStore.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

TaxStats TaxStatsStore::read() const
{
    TaxStats s;
    s.parishioners = Sql(m_data.db(), "SELECT COUNT(*) FROM Parishioner").scalar().toInt();
    s.paye = Sql(m_data.db(), "SELECT COUNT(*) FROM Parishioner WHERE PAYE = 1").scalar().toInt();
    s.payeWithRsi = Sql(m_data.db(), "SELECT COUNT(*) FROM Parishioner WHERE PAYE = 1 AND RSINum <> ''").scalar().toInt();
    Sql q(m_data.db(), "SELECT SUM(Amount), COUNT(*), ROUND(SUM(Amount) * 0.25, 2) FROM Donations"
                       " HAVING SUM(Amount) > 250");
    q.exec();
    if (q.next())
        s.donations = DonationsOver250{q.value(1).toInt(), q.value(0).toDouble(), q.value(2).toDouble()};
    return s;
}
