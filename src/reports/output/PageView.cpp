#include "reports/output/PageView.h"
#include "reports/engine/PageStore.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace {
constexpr double Gap = 16;  // pixels around the pages
constexpr double MinZoom = 0.1;
constexpr double MaxZoom = 8;
constexpr double ZoomStep = 1.25;
// Pages kept unpacked: more than a screen of the overview holds.
constexpr int UnpackedPages = 120;
} // namespace

PageView::PageView(QWidget *parent) : QAbstractScrollArea(parent), m_unpacked(UnpackedPages)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

void PageView::setPages(const PageStore *pages, QSizeF paperInches)
{
    m_pages = pages;
    m_paper = paperInches;
    pagesChanged();
}

void PageView::pagesChanged()
{
    const int count = m_pages ? m_pages->count() : 0;
    // A store begun again holds other pages under the same indexes.
    if (count < m_knownCount) {
        m_unpacked.clear();
        m_current = 0;
        verticalScrollBar()->setValue(0);
    }
    m_knownCount = count;
    layOutContent();
    viewport()->update();
}

QSizeF PageView::pageSize() const
{
    return {m_paper.width() * logicalDpiX() * m_zoom, m_paper.height() * logicalDpiY() * m_zoom};
}

int PageView::columnCount() const
{
    if (m_columns > 0)
        return m_columns;
    const double width = pageSize().width() + Gap;
    return std::max(1, int((viewport()->width() - Gap) / width));
}

QRectF PageView::pageRect(int index) const
{
    const QSizeF size = pageSize();
    const int columns = columnCount();
    const double rowWidth = columns * size.width() + (columns - 1) * Gap;
    const double left = std::max(Gap, (viewport()->width() - rowWidth) / 2);
    const int row = index / columns, column = index % columns;
    return {QPointF(left + column * (size.width() + Gap), Gap + row * (size.height() + Gap)), size};
}

void PageView::layOutContent()
{
    const int count = m_pages ? m_pages->count() : 0;
    const QSizeF size = pageSize();
    const int columns = columnCount();
    const int rows = (count + columns - 1) / columns;
    const double width = 2 * Gap + columns * size.width() + (columns - 1) * Gap;
    const double height = Gap + rows * (size.height() + Gap);
    // A page fitted to the width fills it to the pixel: no scroll bar for rounding.
    horizontalScrollBar()->setRange(0, std::max(0, int(width) - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(height)) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
}

void PageView::applyFit()
{
    if (m_fit == Fit::None)
        return;
    const int columns = std::max(1, m_columns);
    const double roomX = (viewport()->width() - (columns + 1) * Gap) / columns;
    double zoom = roomX / (m_paper.width() * logicalDpiX());
    if (m_fit == Fit::Page)
        zoom = std::min(zoom, (viewport()->height() - 2 * Gap) / (m_paper.height() * logicalDpiY()));
    m_zoom = std::clamp(zoom, MinZoom, MaxZoom);
    emit zoomChanged(m_zoom);
}

void PageView::setCurrentPage(int index)
{
    const int count = m_pages ? m_pages->count() : 0;
    if (count == 0)
        return;
    index = std::clamp(index, 0, count - 1);
    verticalScrollBar()->setValue(int(pageRect(index).top() - Gap));
    if (index != m_current) {
        m_current = index;
        emit currentPageChanged(m_current);
    }
}

void PageView::setZoom(double zoom)
{
    const int current = m_current;
    m_zoom = std::clamp(zoom, MinZoom, MaxZoom);
    layOutContent();
    setCurrentPage(current);
    viewport()->update();
    emit zoomChanged(m_zoom);
}

void PageView::zoomIn()
{
    m_fit = Fit::None;
    setZoom(m_zoom * ZoomStep);
}

void PageView::zoomOut()
{
    m_fit = Fit::None;
    setZoom(m_zoom / ZoomStep);
}

void PageView::setFit(Fit fit)
{
    m_fit = fit;
    const int current = m_current;
    applyFit();
    if (fit == Fit::None)
        emit zoomChanged(m_zoom);
    layOutContent();
    setCurrentPage(current);
    viewport()->update();
}

void PageView::setColumns(int columns)
{
    const int current = m_current;
    m_columns = columns;
    if (columns == 0) {
        // The overview: small pages, as many to a row as the window takes.
        m_fit = Fit::None;
        m_zoom = 0.25;
        emit zoomChanged(m_zoom);
    }
    applyFit();
    layOutContent();
    setCurrentPage(current);
    viewport()->update();
}

void PageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    const int current = m_current;
    applyFit();
    layOutContent();
    setCurrentPage(current);
}

void PageView::scrollContentsBy(int, int)
{
    noteCurrentPage();
    viewport()->update();
}

void PageView::noteCurrentPage()
{
    const int count = m_pages ? m_pages->count() : 0;
    if (count == 0)
        return;
    // The first page whose lower half is in sight.
    const double top = verticalScrollBar()->value();
    const double rowHeight = pageSize().height() + Gap;
    const int row = std::max(0, int(std::floor((top - Gap + rowHeight / 2) / rowHeight)));
    const int index = std::min(count - 1, row * columnCount());
    if (index != m_current) {
        m_current = index;
        emit currentPageChanged(m_current);
    }
}

void PageView::keyPressEvent(QKeyEvent *event)
{
    const int columns = columnCount();
    const int count = m_pages ? m_pages->count() : 0;
    switch (event->key()) {
    case Qt::Key_PageDown:
        setCurrentPage(m_current + columns);
        break;
    case Qt::Key_PageUp:
        setCurrentPage(m_current - columns);
        break;
    case Qt::Key_Home:
        setCurrentPage(0);
        break;
    case Qt::Key_End:
        setCurrentPage(count - 1);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomIn();
        break;
    case Qt::Key_Minus:
        zoomOut();
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
    const int count = m_pages ? m_pages->count() : 0;
    if (count == 0)
        return;
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const double rowHeight = pageSize().height() + Gap;
    const int columns = columnCount();
    const int firstRow = std::max(0, int((scroll.y() - Gap) / rowHeight));
    const int lastRow = int((scroll.y() + viewport()->height()) / rowHeight);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = 0; column < columns; ++column) {
            const int index = row * columns + column;
            if (index < count)
                drawPage(painter, index, pageRect(index).translated(-scroll));
        }
}

void PageView::drawPage(QPainter &painter, int index, const QRectF &rect)
{
    painter.fillRect(rect.translated(3, 3), palette().color(QPalette::Shadow));
    painter.fillRect(rect, Qt::white);
    ++m_pagesDrawn;
    if (!m_unpacked.contains(index))
        m_unpacked.insert(index, new QList<DrawnText>(m_pages->page(index)));
    const QList<DrawnText> &texts = *m_unpacked.object(index);
    // Inches to pixels at the paper's own size, then to the zoom.
    const double dpiX = logicalDpiX(), dpiY = logicalDpiY();
    painter.save();
    painter.setClipRect(rect);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / (m_paper.width() * dpiX), rect.height() / (m_paper.height() * dpiY));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    const DrawnText *last = nullptr;
    double ascent = 0;
    for (const DrawnText &t : texts) {
        if (!last || t.font != last->font || t.size != last->size || t.bold != last->bold) {
            const QFont font = ReportCanvas::reportFont(t.font, t.size, t.bold);
            painter.setFont(font);
            ascent = QFontMetricsF(font, viewport()).ascent();
            last = &t;
        }
        painter.drawText(QPointF(t.x * dpiX, t.y * dpiY + ascent), t.text);
    }
    painter.restore();
}
