#include "reports/drawing/AddressLabels.h"

#include "reports/engine/ReportCanvas.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr double SideMargin = 5;   // mm, the page's right and bottom margins
constexpr double LabelGap = 5;     // mm kept free before the next label

QStringList labelLines(const LabelRow &row, bool showRegion)
{
    const ParishionerRow &p = row.parishioner;
    QString names = p.firstName + " " + p.lastName;
    if (!p.secondaryFirstName.isEmpty() || !p.secondaryLastName.isEmpty())
        names += " & " + p.secondaryFirstName + " " + p.secondaryLastName;
    QStringList lines{names};
    for (const QString &line : {p.addr1, p.addr2, p.addr3})
        if (!line.isEmpty())
            lines << line;
    QString envelope = QString::number(p.envNo);
    if (showRegion && !row.regionName.isEmpty())
        envelope += " (" + row.regionName + ")";
    return lines << envelope;
}

// Where the text of a label in column c must stop: before the next label's corner, and before
// the column's share of the paper's width, since the pitch of the standard sizes is wider than
// the labels of the sheets they are printed on; the last column stops at the page's margin.
double rightEdge(const ReportCanvas &canvas, const LabelSheet &sheet, int column, double x)
{
    const double page = canvas.pageWidth();
    const int columns = std::max(1, sheet.LblCols);
    double right = std::min(page - SideMargin, (column + 1) * page / columns - LabelGap);
    if (column + 1 < sheet.LblCols)
        right = std::min(right, x + sheet.LblWidth - LabelGap);
    return right;
}

} // namespace

void printAddressLabels(ReportCanvas &canvas, const QList<LabelRow> &rows, const LabelSheet &sheet, bool showRegion)
{
    canvas.setUnits(ReportCanvas::Units::Millimetres);
    canvas.setMarginLeft(sheet.LblLeftMargin);
    canvas.setMarginRight(SideMargin);
    canvas.setMarginTop(sheet.LblTopMargin);
    canvas.setMarginBottom(SideMargin);

    int r = 0;
    int c = 0;
    for (const LabelRow &row : rows) {
        const double x = double(c) * sheet.LblWidth + sheet.LblLeftMargin;
        const double y = double(r) * sheet.LblHeight + sheet.LblTopMargin;
        const double right = rightEdge(canvas, sheet, c, x);
        const QStringList lines = labelLines(row, showRegion);
        for (int k = 0; k < lines.size(); ++k) {
            canvas.gotoXY(x, y + k * canvas.lineHeight());
            canvas.printWithin(lines[k], right);
        }
        if (++c >= sheet.LblCols) {
            c = 0;
            if (++r >= sheet.LblRows) {
                canvas.newPage();
                r = 0;
            }
        }
    }
}
