#include "reports/drawing/AccountReports.h"
#include "reports/drawing/ReportPage.h"
#include "reports/engine/ReportCanvas.h"

#include "data/DateCodec.h"
#include "data/Money.h"
#include "settings/ParishDetails.h"

#include <QCoreApplication>
#include <algorithm>


namespace {

using Justify = ReportCanvas::Justify;
constexpr double Left = ReportPage::Left;
const char *const Uncategorised = QT_TRANSLATE_NOOP("AccountReports", "Uncategorised");

// The donations line stands indented under its account, its amount under the credits.
constexpr double DonationsIndent = 0.25;
constexpr double NameWidth = 3.1;

void setSummaryColumns(ReportCanvas &c, double indent = 0)
{
    c.clearTabs();
    c.setTab(Left + indent, Justify::Left, NameWidth - indent);
    for (int i = 0; i < 3; ++i)
        c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 1.2);
}

void printSummaryLine(ReportCanvas &c, const QString &name, Money credits, Money debits)
{
    c.printTab(name);
    c.printTab(credits.euro());
    c.printTab(debits.euro());
    c.printTab((credits - debits).euro());
}

// On a line of its own below the account's, so it is not taken for one of the account's credits.
void printDonationsLine(ReportCanvas &c, const QString &label, Money donations)
{
    c.newLine();
    setSummaryColumns(c, DonationsIndent);
    c.printTab(label);
    c.printTab(donations.euro());
    setSummaryColumns(c);
}

// What each column counts, below the date.
void printSummaryKey(ReportCanvas &c, int year)
{
    const QString y = QString::number(year);
    c.setFont("Arial", 10);
    for (const QString &line : {QCoreApplication::translate("AccountReports", "Credits, Debits: the account's own transactions dated in %1.").arg(y),
                                QCoreApplication::translate("AccountReports", "Balance: the account's credits less its debits."),
                                QCoreApplication::translate("AccountReports", "Donations to its funds: all donations to the funds of %1 "
                                                            "paid into the account; not in its balance.").arg(y)}) {
        c.printLeft(line, Left);
        c.newLine();
    }
}

// The expenditure's columns: date, how it was paid, payee, the account (with every account) and
// the amount. A payee too long for its column goes on below it, and the notes stand indented
// under the payee on lines of their own, as wide as the payee's and the account's columns.
constexpr double DateWidth = 0.9;
constexpr double PaidByWidth = 0.9;
constexpr double AccountWidth = 1.8;
constexpr double AmountWidth = 0.9;
constexpr double PayeeX = Left + DateWidth + PaidByWidth;
constexpr double NotesIndent = 0.2;
// Kept clear between a wrapped text and the next column.
constexpr double Gap = 0.1;

double payeeWidth(bool everyAccount) { return everyAccount ? 2.4 : 2.4 + AccountWidth; }

void setExpenditureColumns(ReportCanvas &c, bool everyAccount)
{
    c.clearTabs();
    c.setTab(Left, Justify::Left, DateWidth);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Left, PaidByWidth);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Left, payeeWidth(everyAccount));
    if (everyAccount)
        c.setTab(ReportCanvas::AfterPrevious, Justify::Left, AccountWidth);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, AmountWidth);
}

// A debit's payee and notes as they are printed, each line whole.
struct DebitText {
    QStringList payee;
    QStringList notes;

    DebitText(const ReportCanvas &c, const ExpenditureRow &row, bool everyAccount)
        : payee(c.wrapped(row.payee, payeeWidth(everyAccount) - Gap)),
          notes(c.wrapped(row.notes, payeeWidth(everyAccount) + (everyAccount ? AccountWidth : 0) - NotesIndent - Gap))
    {
    }
    // Lines below the debit's own.
    int linesBelow() const { return int(std::max<qsizetype>(payee.size(), 1) - 1 + notes.size()); }
};

// How many lines a debit may ask to keep with it on one page; one with more goes on over pages.
constexpr int MostKeptTogether = 10;

int keptBelow(const DebitText &text) { return std::min(text.linesBelow(), MostKeptTogether); }

// A total across the columns, its amount under the amounts; in bold.
void printTotalLine(ReportCanvas &c, const QString &label, Money amount)
{
    c.clearTabs();
    c.setTab(Left, Justify::Left, 6.0);
    c.setTab(ReportCanvas::AfterPrevious, Justify::Right, 0.9);
    c.setBold(true);
    c.printTab(label);
    c.printTab(amount.euro());
    c.setBold(false);
}

void printDebit(ReportPage &page, const ExpenditureRow &row, const DebitText &text, bool everyAccount)
{
    ReportCanvas &c = page.canvas();
    c.printTab(DateCodec::display(row.date.date()));
    c.printTab(row.cheque);
    c.printTab(text.payee.value(0));
    if (everyAccount)
        c.printTab(row.accountName);
    c.printTab(row.amount.euro());
    for (qsizetype i = 1; i < text.payee.size(); ++i) {
        page.startRow();
        c.printLeft(text.payee.at(i), PayeeX);
    }
    for (const QString &line : text.notes) {
        page.startRow();
        c.printLeft(line, PayeeX + NotesIndent);
    }
}

// An empty line, then a category's name in bold across the columns, with room below it for its
// first debit (and the lines below that); a page with too little room left for that ends first.
void printCategory(ReportPage &page, const QString &category, int firstDebitBelow)
{
    ReportCanvas &c = page.canvas();
    if (c.linesLeft() <= 5 + firstDebitBelow)
        page.endPage();
    c.newLine();
    c.newLine();
    c.clearTabs();
    c.setTab(Left, Justify::Left, 6.9);
    c.setBold(true);
    c.printTab(category);
    c.setBold(false);
}

} // namespace

void drawAccountSummary(ReportCanvas &canvas, const QList<AccountTotalRow> &rows, const QString &parishName, int year,
                        const ParishDetails &details, const QDate &printedOn)
{
    ReportPage page(canvas, details.fundReportFooter());
    page.printReportHeading(QCoreApplication::translate("AccountReports", "Account Summary Report"), parishName + ", " + QString::number(year),
                            {DateCodec::display(printedOn)});
    printSummaryKey(canvas, year);
    setSummaryColumns(canvas);
    page.printColumnHeadings({QCoreApplication::translate("AccountReports", "Account"),
                              QCoreApplication::translate("AccountReports", "Credits"),
                              QCoreApplication::translate("AccountReports", "Debits"),
                              QCoreApplication::translate("AccountReports", "Balance")});
    Money credits;
    Money debits;
    Money donations;
    for (const AccountTotalRow &row : rows) {
        // An account and its donations line stay on one page.
        page.check(4);
        printSummaryLine(canvas, row.accountName, row.credits, row.debits);
        printDonationsLine(canvas, QCoreApplication::translate("AccountReports", "Donations to its funds"), row.donations);
        credits += row.credits;
        debits += row.debits;
        donations += row.donations;
    }
    page.check(5);
    canvas.newLine();
    canvas.setBold(true);
    printSummaryLine(canvas, QCoreApplication::translate("AccountReports", "Total"), credits, debits);
    printDonationsLine(canvas, QCoreApplication::translate("AccountReports", "Donations to the funds"), donations);
    canvas.setBold(false);
    page.printFooter();
}

void drawAccountExpenditure(ReportCanvas &canvas, const QList<ExpenditureRow> &rows, const ExpenditureScope &scope,
                            const QString &parishName, const ParishDetails &details, const QDate &printedOn)
{
    const bool everyAccount = scope.accountName.isEmpty();
    ReportPage page(canvas, details.fundReportFooter());
    page.printReportHeading(QCoreApplication::translate("AccountReports", "Account Expenditure Report"), parishName + ", " + scope.period,
                            {everyAccount ? QCoreApplication::translate("AccountReports", "Every account") : QCoreApplication::translate("AccountReports", "Account: %1").arg(scope.accountName),
                             DateCodec::display(printedOn)});
    setExpenditureColumns(canvas, everyAccount);
    QStringList headings = {QCoreApplication::translate("AccountReports", "Date"),
                            QCoreApplication::translate("AccountReports", "Paid by"),
                            QCoreApplication::translate("AccountReports", "Payee"),
                            QCoreApplication::translate("AccountReports", "Amount")};
    if (everyAccount)
        headings.insert(3, QCoreApplication::translate("AccountReports", "Account"));
    page.printColumnHeadings(headings);
    canvas.newLine();
    canvas.setBold(true);
    canvas.printLeft(QCoreApplication::translate("AccountReports", "Notes"), PayeeX + NotesIndent);
    canvas.setBold(false);

    Money total;
    Money categoryTotal;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const ExpenditureRow &row = rows.at(i);
        const QString category = row.category.isEmpty() ? QCoreApplication::translate("AccountReports", Uncategorised) : row.category;
        const DebitText text(canvas, row, everyAccount);
        if (i == 0 || row.category != rows.at(i - 1).category) {
            printCategory(page, category, keptBelow(text));
            setExpenditureColumns(canvas, everyAccount);
        } else if (canvas.linesLeft() <= 3 + keptBelow(text)) {
            page.endPage();
        }
        canvas.newLine();
        printDebit(page, row, text, everyAccount);
        categoryTotal += row.amount;
        total += row.amount;
        if (i + 1 == rows.size() || rows.at(i + 1).category != row.category) {
            page.startRow();
            printTotalLine(canvas, QCoreApplication::translate("AccountReports", "Total for %1").arg(category), categoryTotal);
            categoryTotal = Money();
        }
    }
    page.startRow();
    canvas.newLine();
    printTotalLine(canvas, QCoreApplication::translate("AccountReports", "Total expenditure"), total);
    page.printFooter();
}
