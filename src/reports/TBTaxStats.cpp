#include "reports/TBTaxStats.h"
#include "ui_TBTaxStats.h"

#include "data/TaxStatsStore.h"

namespace {
// The figure as a plain number: 1200, 300, 62.5.
QString plainNumber(Money value)
{
    QString text = value.plain();
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}
} // namespace

TTBTaxStats::TTBTaxStats(Session &session, QWidget *parent)
    : TBScreen(session, {}, parent), ui(new Ui::TTBTaxStats)
{
    ui->setupUi(this);
    initConventions(nullptr, ui->FinBtn);
    FormCreate();
}

TTBTaxStats::~TTBTaxStats() = default;

// A figure that cannot be read stops the window from opening, rather than showing blanks that
// would read as "none".
void TTBTaxStats::FormCreate()
{
    const TaxStats stats = TaxStatsStore(session.data).read();
    ui->DBText1->setText(QString::number(stats.parishioners));
    ui->DBText2->setText(QString::number(stats.paye));
    ui->DBText3->setText(QString::number(stats.payeWithRsi));
    if (!stats.donations)
        return;
    ui->DBText5->setText(QString::number(stats.donations->count));
    ui->DBText4->setText(plainNumber(stats.donations->total));
    ui->DBText6->setText(plainNumber(stats.donations->taxBack));
}
