#include "data/TaxStatsStore.h"
#include "data/Sql.h"
#include "data/TBDataMod.h"

TaxStats TaxStatsStore::read() const
{
    TaxStats s;
    s.parishioners = Sql(m_data.db(), "SELECT COUNT(*) FROM Parishioner").scalar().toInt();
    s.paye = Sql(m_data.db(), "SELECT COUNT(*) FROM Parishioner WHERE PAYE = 1").scalar().toInt();
    s.payeWithRsi = Sql(m_data.db(), "SELECT COUNT(*) FROM Parishioner WHERE PAYE = 1 AND RSINum <> ''").scalar().toInt();
    const QString sum = Sql::centsSum("Amount");
    Sql q(m_data.db(), "SELECT COUNT(*) AS Donations, " + sum + " AS Total FROM Donations HAVING " + sum + " > :cents");
    q.bind(":cents", 250 * 100).exec(); // above €250
    if (q.next()) {
        const Money total = q.sum(q.column("Total")).value_or(Money());
        s.donations = DonationsOver250{.count = q.value(q.column("Donations")).toInt(),
                                       .total = total,
                                       .taxBack = total.part(1, 4)};
    }
    return s;
}
