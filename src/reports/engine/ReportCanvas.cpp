#include "reports/engine/ReportCanvas.h"
#include "reports/engine/ReportFonts.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <cmath>

namespace {
constexpr double MmPerInch = 25.4;
// Distances are sums of font metrics; this keeps a line that fits exactly from being lost.
constexpr double Slack = 1e-6;
// Of the page numbers.
const QString NumberFont = QStringLiteral("Arial");
constexpr double NumberSize = 10;
} // namespace

ReportCanvas::ReportCanvas(QPagedPaintDevice &device, PageRange range)
    : m_device(device),
      m_range(range),
      m_dpiX(device.logicalDpiX()),
      m_dpiY(device.logicalDpiY()),
      m_metrics(QFont(), &device),
      m_numberMetrics(reportFont(NumberFont, NumberSize, false), &device)
{
    const QPageLayout layout = device.pageLayout();
    // Millimetres, because the inch sizes of paper are rounded to two places.
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    m_pageWidth = paper.width() / MmPerInch;
    m_pageHeight = paper.height() / MmPerInch;
    // The painter's origin is the corner of the printable area, not of the paper.
    m_origin = layout.paintRectPixels(device.logicalDpiX()).topLeft();
    if (!m_painter.begin(&device))
        throw ReportError(QCoreApplication::translate("ReportCanvas", "The pages could not be started on the chosen output."));
    m_page = 1;
    m_x = m_left;
    m_lineTop = m_top;
    applyFont();
}

ReportCanvas::ReportCanvas(QPagedPaintDevice &device, PageSink sink, PageRange range)
    : m_device(device),
      m_range(range),
      m_sink(std::move(sink)),
      m_dpiX(device.logicalDpiX()),
      m_dpiY(device.logicalDpiY()),
      m_metrics(QFont(), &device),
      m_numberMetrics(reportFont(NumberFont, NumberSize, false), &device)
{
    const QRectF paper = device.pageLayout().fullRect(QPageLayout::Millimeter);
    m_pageWidth = paper.width() / MmPerInch;
    m_pageHeight = paper.height() / MmPerInch;
    m_page = 1;
    m_x = m_left;
    m_lineTop = m_top;
    applyFont();
}

ReportCanvas::~ReportCanvas()
{
    // A report that failed or was stopped goes nowhere: what waits for its count is not drawn.
    if (std::uncaught_exceptions() > 0)
        m_held.clear();
    finish();
}

void ReportCanvas::startPageNumbers()
{
    m_numbering = true;
    m_restartNumbers = true;
}

void ReportCanvas::setPageStarted(std::function<void(int)> listener)
{
    m_pageStarted = std::move(listener);
    if (m_pageStarted)
        m_pageStarted(m_page);
}

void ReportCanvas::setUnits(Units units) { m_units = units; }

double ReportCanvas::toInches(double distance) const
{
    return m_units == Units::Millimetres ? distance / MmPerInch : distance;
}

double ReportCanvas::fromInches(double inches) const
{
    return m_units == Units::Millimetres ? inches * MmPerInch : inches;
}

void ReportCanvas::setMarginLeft(double distance)
{
    m_left = toInches(distance);
    if (m_atPageStart)
        m_x = m_left;
}

void ReportCanvas::setMarginRight(double distance) { m_right = toInches(distance); }

void ReportCanvas::setMarginTop(double distance)
{
    m_top = toInches(distance);
    if (m_atPageStart)
        m_lineTop = m_top;
}

void ReportCanvas::setMarginBottom(double distance) { m_bottom = toInches(distance); }

void ReportCanvas::setFont(const QString &name, double points)
{
    m_fontName = name;
    m_fontSize = points;
    applyFont();
}

void ReportCanvas::setBold(bool bold)
{
    m_bold = bold;
    applyFont();
}

QFont ReportCanvas::reportFont(const QString &name, double points, bool bold)
{
    QFont font(ReportFonts::family(name));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Unhinted metrics are the same on the printer, the preview and the PDF file.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void ReportCanvas::applyFont()
{
    m_font = reportFont(m_fontName, m_fontSize, m_bold);
    m_metrics = QFontMetricsF(m_font, &m_device);
}

double ReportCanvas::lineHeight() const { return fromInches(m_metrics.lineSpacing() / m_dpiY); }

void ReportCanvas::newLine()
{
    m_lineTop += m_metrics.lineSpacing() / m_dpiY;
    m_x = m_left;
    m_nextTab = 0;
    m_atPageStart = false;
}

int ReportCanvas::linesLeft() const
{
    const double height = m_metrics.lineSpacing() / m_dpiY;
    const double free = (m_pageHeight - m_bottom) - (m_lineTop + height);
    return free < 0 ? 0 : static_cast<int>(std::floor(free / height + Slack));
}

void ReportCanvas::newPage()
{
    closePage();
    ++m_page;
    m_x = m_left;
    m_lineTop = m_top;
    m_nextTab = 0;
    m_atPageStart = true;
    if (m_pageStarted)
        m_pageStarted(m_page);
}

void ReportCanvas::gotoXY(double x, double y)
{
    m_x = toInches(x);
    m_lineTop = toInches(y);
    m_atPageStart = false;
}

double ReportCanvas::xPos() const { return fromInches(m_x); }
double ReportCanvas::yPos() const { return fromInches(m_lineTop); }

void ReportCanvas::printLeft(const QString &text, double x)
{
    m_x = toInches(x);
    print(text);
}

void ReportCanvas::print(const QString &text) { printMeasured(text, textWidth(text)); }

void ReportCanvas::printMeasured(const QString &text, double width)
{
    draw(text, m_x, m_lineTop);
    m_x += width;
    m_atPageStart = false;
}

void ReportCanvas::printWithin(const QString &text, double right)
{
    const double room = toInches(right) - m_x;
    const double width = textWidth(text);
    if (width <= room + Slack) {
        printMeasured(text, width);
        return;
    }
    const QString shown = fitted(text, room);
    printMeasured(shown, textWidth(shown));
}

void ReportCanvas::clearTabs()
{
    m_tabs.clear();
    m_nextTab = 0;
}

void ReportCanvas::setTab(double position, Justify justify, double width, double margin)
{
    double at = toInches(position);
    if (position == AfterPrevious)
        at = m_tabs.isEmpty() ? m_left : m_tabs.constLast().position + m_tabs.constLast().width;
    m_tabs.append({at, justify, toInches(width), toInches(margin)});
}

void ReportCanvas::printTab(const QString &text)
{
    m_atPageStart = false;
    if (m_nextTab >= m_tabs.size())
        return;
    const Tab &tab = m_tabs.at(m_nextTab++);
    const double start = tab.position + tab.margin;
    const double room = tab.width - 2 * tab.margin;
    QString shown = text;
    double width = textWidth(text);
    if (width > room + Slack) {
        shown = fitted(text, room);
        width = textWidth(shown);
    }
    double x = start;
    if (tab.justify == Justify::Right)
        x = start + room - width;
    else if (tab.justify == Justify::Center)
        x = start + (room - width) / 2;
    draw(shown, x, m_lineTop);
    m_x = tab.position + tab.width;
}

void ReportCanvas::printFooter(const QString &text, Justify justify)
{
    const double top = m_pageHeight - m_bottom - m_metrics.lineSpacing() / m_dpiY;
    const double room = m_pageWidth - m_right - m_left;
    const double width = textWidth(text);
    double x = m_left;
    if (justify == Justify::Right)
        x = m_left + room - width;
    else if (justify == Justify::Center)
        x = m_left + (room - width) / 2;
    draw(text, x, top);
}

int ReportCanvas::memoLines(const MemoBuf &memo) const
{
    const int all = wrap(memo.text, toInches(memo.printEnd) - toInches(memo.printStart)).size();
    return std::max(0, all - memo.printedLines);
}

void ReportCanvas::printMemo(MemoBuf &memo, int count)
{
    const double start = toInches(memo.printStart);
    const QStringList lines = wrap(memo.text, toInches(memo.printEnd) - start);
    const int left = std::max(0, int(lines.size()) - memo.printedLines);
    const int n = count <= 0 ? left : std::min(count, left);
    for (int i = 0; i < n; ++i) {
        draw(lines.at(memo.printedLines + i), start, m_lineTop);
        newLine();
    }
    memo.printedLines += n;
}

QStringList ReportCanvas::wrap(const QString &text, double width) const
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    const auto fits = [&](const QString &s) { return textWidth(s) <= width + Slack; };
    // Most names and addresses fit whole: one measure instead of one per word. Only a text the
    // word loop would give back unchanged is taken so.
    const bool plain = !text.startsWith(' ') && !text.endsWith(' ') && !text.contains(QLatin1String("  "))
                       && !text.contains('\n') && !text.contains('\r');
    if (plain && fits(text))
        return {text};
    for (const QString &paragraph : QString(text).replace("\r\n", "\n").split('\n')) {
        QString line;
        for (QString word : paragraph.split(' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + ' ' + word;
            if (fits(longer)) {
                line = longer;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            // A word wider than the block is broken where it must be.
            while (word.size() > 1 && !fits(word)) {
                int n = 1;
                while (n + 1 < word.size() && fits(word.left(n + 1)))
                    ++n;
                lines << word.left(n);
                word = word.mid(n);
            }
            line = word;
        }
        lines << line;
    }
    return lines;
}

double ReportCanvas::textWidth(const QString &text) const { return m_metrics.horizontalAdvance(text) / m_dpiX; }

QString ReportCanvas::fitted(const QString &text, double room) const
{
    if (textWidth(text) <= room + Slack)
        return text;
    return room > 0 ? m_metrics.elidedText(text, Qt::ElideRight, room * m_dpiX) : QString();
}

void ReportCanvas::draw(const QString &text, double x, double lineTop)
{
    if (text.isEmpty())
        return;
    notePageContent();
    if (!m_range.contains(m_page))
        return;
    m_pageTexts.append({m_page, x, lineTop, m_fontName, m_fontSize, m_bold, text});
    if (m_recording)
        m_drawn.append(m_pageTexts.constLast());
}

void ReportCanvas::notePageContent()
{
    if (m_pageHasContent)
        return;
    m_pageHasContent = true;
    if (!m_numbering)
        return;
    if (m_restartNumbers || m_numberedPages.isEmpty()) {
        m_numberedPages.append(0);
        m_restartNumbers = false;
        // The numbering before is complete: its pages can go.
        sendHeld();
    }
    m_pageNumbering = int(m_numberedPages.size()) - 1;
    m_pageNumber = ++m_numberedPages.last();
}

void ReportCanvas::closePage()
{
    if (m_pageHasContent) {
        HeldPage page{m_page, {}, m_pageNumbering, m_pageNumber, m_pageWidth - m_right, 0};
        // "Page n of m" goes on the page's last line above the bottom margin.
        if (page.numbering >= 0) {
            page.numberTop = m_pageHeight - m_bottom - m_numberMetrics.lineSpacing() / m_dpiY;
            // The record keeps the number's place after the page's texts until it is known.
            if (m_recording && m_range.contains(m_page)) {
                page.recorded = m_drawn.size();
                m_drawn.append({m_page, 0, page.numberTop, NumberFont, NumberSize, false, QString()});
            }
        }
        // A page with no number waits only behind pages that wait.
        if (page.numbering < 0 && m_held.isEmpty()) {
            send(page, std::move(m_pageTexts));
        } else {
            page.texts = m_heldTexts.pack(m_pageTexts);
            m_held.append(std::move(page));
        }
    }
    m_pageTexts.clear();
    m_pageHasContent = false;
    m_pageNumbering = -1;
    sendHeld();
}

void ReportCanvas::sendHeld()
{
    qsizetype ready = 0;
    while (ready < m_held.size()) {
        const int numbering = m_held.at(ready).numbering;
        if (!m_finished && numbering >= 0 && numbering == m_numberedPages.size() - 1)
            break;
        ++ready;
    }
    for (qsizetype i = 0; i < ready; ++i)
        send(m_held.at(i), m_heldTexts.unpack(m_held.at(i).page, m_held.at(i).texts));
    m_held.remove(0, ready);
    // The fonts are counted again from the next page held.
    if (m_held.isEmpty())
        m_heldTexts.clear();
}

void ReportCanvas::send(const HeldPage &page, QList<DrawnText> texts)
{
    if (!m_range.contains(page.page))
        return;
    if (page.numbering >= 0) {
        const QString number = QCoreApplication::translate("ReportCanvas", "Page %1 of %2")
                                   .arg(page.number)
                                   .arg(m_numberedPages.value(page.numbering));
        const double width = m_numberMetrics.horizontalAdvance(number) / m_dpiX;
        texts.append({page.page, page.numberRight - width, page.numberTop, NumberFont, NumberSize, false, number});
        if (page.recorded >= 0)
            m_drawn[page.recorded] = texts.constLast();
    }
    if (texts.isEmpty())
        return;
    ++m_pagesDrawn;
    if (m_sink) {
        m_sink(page.page, std::move(texts));
        return;
    }
    if (m_deviceStarted)
        m_device.newPage();
    m_deviceStarted = true;
    for (const DrawnText &t : std::as_const(texts))
        paint(t);
}

void ReportCanvas::paint(const DrawnText &t)
{
    if (t.font != m_paintFont || t.size != m_paintSize || t.bold != m_paintBold) {
        const QFont font = reportFont(t.font, t.size, t.bold);
        m_painter.setFont(font);
        m_paintAscent = QFontMetricsF(font, &m_device).ascent();
        m_paintFont = t.font;
        m_paintSize = t.size;
        m_paintBold = t.bold;
    }
    m_painter.drawText(QPointF(t.x * m_dpiX - m_origin.x(), t.y * m_dpiY - m_origin.y() + m_paintAscent), t.text);
}

void ReportCanvas::finish()
{
    if (m_finished)
        return;
    closePage();
    m_finished = true;
    sendHeld();
    if (m_painter.isActive())
        m_painter.end();
}
