#include "exchange/logic/ReportTables.h"

#include "data/DateCodec.h"
#include "reports/drawing/TaxReliefReports.h"

#include <QCoreApplication>

namespace {

// The headings and total lines keep the one translation context of these tables. It stands outside
// the namespace because lupdate does not find it from inside functions that return CsvFile::Table.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ReportTables)
};

} // namespace

namespace ReportTables {

namespace {

using CsvFile::amount;

QString yesNo(bool value) { return value ? Text::tr("Yes") : Text::tr("No"); }

QString optionalAmount(const std::optional<Money> &total) { return total ? amount(*total) : QString(); }

} // namespace

CsvFile::Table checkSheet(const QList<EnvelopeRow> &rows)
{
    CsvFile::Table t{{Text::tr("Fund"), Text::tr("Date"), Text::tr("Envelope"), Text::tr("Amount")}, {}};
    for (const EnvelopeRow &row : rows)
        t.add({row.fundName, CsvFile::date(row.dateStamp.date()), QString::number(row.envNo), amount(row.amount)});
    const EnvelopeBatch batch = EnvelopeBatch::of(rows);
    t.add({Text::tr("Total"), QString(), QString::number(batch.count), amount(batch.total)});
    return t;
}

CsvFile::Table donationsSummary(const QList<DonorRow> &donors)
{
    CsvFile::Table t{{Text::tr("Last Name"), Text::tr("First Name"), Text::tr("Env. No."), Text::tr("Address 1"),
                      Text::tr("Address 2"), Text::tr("Address 3"), Text::tr("Total")}, {}};
    Money total;
    for (const DonorRow &donor : donors) {
        const ParishionerRow &p = donor.parishioner;
        t.add({p.lastName, p.firstName, QString::number(p.envNo), p.addr1, p.addr2, p.addr3, amount(donor.total)});
        total += donor.total;
    }
    t.add({Text::tr("Total"), QString(), QString(), QString(), QString(), QString(), amount(total)});
    return t;
}

CsvFile::Table fundSummary(const QList<FundTotalRow> &rows)
{
    CsvFile::Table t{{Text::tr("Account"), Text::tr("Fund"), Text::tr("Total")}, {}};
    Money total;
    for (const FundTotalRow &row : rows) {
        t.add({row.accountName, row.fundName, optionalAmount(row.total)});
        total += row.total.value_or(Money());
    }
    t.add({Text::tr("Total"), QString(), amount(total)});
    return t;
}

CsvFile::Table fundDetail(const QList<FundDayRow> &rows)
{
    CsvFile::Table t{{Text::tr("Fund"), Text::tr("Date"), Text::tr("Total")}, {}};
    Money fundTotal;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const FundDayRow &row = rows.at(i);
        t.add({row.fundName, CsvFile::date(row.day), optionalAmount(row.total)});
        fundTotal += row.total.value_or(Money());
        if (i + 1 == rows.size() || rows.at(i + 1).fundName != row.fundName) {
            t.add({Text::tr("Total for %1").arg(row.fundName), QString(), amount(fundTotal)});
            fundTotal = Money();
        }
    }
    return t;
}

CsvFile::Table accountSummary(const QList<AccountTotalRow> &rows)
{
    CsvFile::Table t{{Text::tr("Account"), Text::tr("Credits"), Text::tr("Debits"), Text::tr("Balance"),
                      Text::tr("Donations to its funds")}, {}};
    AccountTotalRow total{Text::tr("Total"), {}, {}, {}};
    for (const AccountTotalRow &row : rows) {
        t.add({row.accountName, amount(row.credits), amount(row.debits), amount(row.balance()), amount(row.donations)});
        total.credits += row.credits;
        total.debits += row.debits;
        total.donations += row.donations;
    }
    t.add({total.accountName, amount(total.credits), amount(total.debits), amount(total.balance()),
           amount(total.donations)});
    return t;
}

CsvFile::Table accountExpenditure(const QList<ExpenditureRow> &rows, bool everyAccount)
{
    CsvFile::Table t{{Text::tr("Category"), Text::tr("Date"), Text::tr("Paid by"), Text::tr("Payee"),
                      Text::tr("Account"), Text::tr("Notes"), Text::tr("Amount")}, {}};
    if (!everyAccount)
        t.headings.removeAt(4);
    const auto line = [everyAccount](QStringList fields) {
        if (!everyAccount)
            fields.removeAt(4);
        return fields;
    };
    Money total;
    Money categoryTotal;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ExpenditureRow &row = rows.at(i);
        const QString category = row.category.isEmpty() ? Text::tr("Uncategorised") : row.category;
        t.add(line({category, CsvFile::date(row.date.date()), row.cheque, row.payee, row.accountName, row.notes,
                    amount(row.amount)}));
        categoryTotal += row.amount;
        total += row.amount;
        if (i + 1 == rows.size() || rows.at(i + 1).category != row.category) {
            t.add(line({Text::tr("Total for %1").arg(category), {}, {}, {}, {}, {}, amount(categoryTotal)}));
            categoryTotal = Money();
        }
    }
    t.add(line({Text::tr("Total expenditure"), {}, {}, {}, {}, {}, amount(total)}));
    return t;
}

CsvFile::Table addressList(const QList<LabelRow> &rows)
{
    CsvFile::Table t{{Text::tr("Env. No."), Text::tr("First Name"), Text::tr("Last Name"),
                      Text::tr("Additional First Name"), Text::tr("Additional Last Name"), Text::tr("Address 1"),
                      Text::tr("Address 2"), Text::tr("Address 3"), Text::tr("Region")},
                     {}};
    for (const LabelRow &row : rows) {
        const ParishionerRow &p = row.parishioner;
        t.add({QString::number(p.envNo), p.firstName, p.lastName, p.secondaryFirstName, p.secondaryLastName, p.addr1,
               p.addr2, p.addr3, row.regionName});
    }
    return t;
}

CsvFile::Table statement(const StatementRows &rows)
{
    CsvFile::Table t{{Text::tr("Env. No."), Text::tr("Year"), Text::tr("Date"), Text::tr("Fund"),
                      Text::tr("Amount")}, {}};
    const QString envNo = QString::number(rows.parishioner.envNo);
    for (const StatementYear &year : rows.years) {
        const QString y = QString::number(year.year);
        for (const QList<StatementLine> *lines : {&year.itemised, &year.aggregated})
            for (const StatementLine &line : *lines)
                t.add({envNo, y, CsvFile::date(line.dateStamp.date()), line.fundName, amount(line.amount)});
        t.add({envNo, y, QString(), Text::tr("Total donations for period"), amount(year.total())});
    }
    return t;
}

CsvFile::Table parishioners(const QList<ParishionerRow> &rows, const QHash<int, QString> &regionNames)
{
    CsvFile::Table t{{Text::tr("Env. No."), Text::tr("First Name"), Text::tr("Last Name"),
                      Text::tr("Additional First Name"), Text::tr("Additional Last Name"), Text::tr("Address 1"),
                      Text::tr("Address 2"), Text::tr("Address 3"), Text::tr("Region"), Text::tr("PAYE"),
                      Text::tr("RSI No."), Text::tr("Active"), Text::tr("Notes")},
                     {}};
    for (const ParishionerRow &p : rows)
        t.add({QString::number(p.envNo), p.firstName, p.lastName, p.secondaryFirstName, p.secondaryLastName, p.addr1,
               p.addr2, p.addr3, regionNames.value(p.region), yesNo(p.paye), p.rsiNum, yesNo(p.active), p.notes});
    return t;
}

CsvFile::Table yearList(const TaxYear::YearList &list)
{
    CsvFile::Table t{{Text::tr("Group"), Text::tr("Env. No."), Text::tr("Last Name"), Text::tr("First Name"),
                      Text::tr("Certificate"), Text::tr("Signed by"), Text::tr("First Year"), Text::tr("Year total")},
                     {}};
    Money every;
    for (const TaxReliefReports::YearListGroup &group : TaxReliefReports::yearListGroups(list)) {
        for (const TaxYear::ListLine &line : *group.lines) {
            const ParishionerRow &p = line.donor.parishioner;
            const auto &c = line.certificate;
            t.add({group.title, QString::number(p.envNo), p.lastName, p.firstName, c ? c->type : QString(),
                   c ? c->donorName : QString(), c ? QString::number(c->firstYear) : QString(),
                   amount(line.donor.total)});
        }
        const Money total = TaxYear::YearList::total(*group.lines);
        every += total;
        t.add({Text::tr("Total for %1").arg(group.title), {}, {}, {}, {}, {}, {}, amount(total)});
    }
    t.add({Text::tr("Total"), {}, {}, {}, {}, {}, {}, amount(every)});
    return t;
}

CsvFile::Table transactions(const QList<TransactionListRow> &rows)
{
    CsvFile::Table t{{Text::tr("Cr/Db"), Text::tr("Date"), Text::tr("Chq. No."), Text::tr("Payer/payee"),
                      Text::tr("Amount"), Text::tr("Notes")}, {}};
    Money credits;
    Money debits;
    for (const TransactionListRow &row : rows) {
        const Money amount = Money::parse(row.amount).value_or(Money());
        (row.crdb == QLatin1String("cr") ? credits : debits) += amount;
        t.add({row.crdb, CsvFile::date(row.transactionDate.date()), row.cheque, row.payee, CsvFile::amount(amount),
               row.notes});
    }
    t.add({Text::tr("Total credits"), QString(), QString(), QString(), CsvFile::amount(credits), QString()});
    t.add({Text::tr("Total debits"), QString(), QString(), QString(), CsvFile::amount(debits), QString()});
    return t;
}

} // namespace ReportTables
