#pragma once
#include "reports/engine/ReportCanvas.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QSizeF>

class PageStore;

// The preview's pages, one below the other in one, two or more columns, drawn from the page store
// as they come into sight: only the pages on the screen are drawn, and only a few recently drawn
// are kept unpacked, so the window costs the same for ten pages as for ten thousand.
// PgUp/PgDn, Home/End go from page to page; + and - zoom.
class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class Fit { None, Width, Page };

    explicit PageView(QWidget *parent = nullptr);

    // The pages to show (kept by the caller) and the paper's size in inches.
    void setPages(const PageStore *pages, QSizeF paperInches);
    // The store has more pages, or none again.
    void pagesChanged();

    int currentPage() const { return m_current; }  // index into the store; 0 when empty
    void setCurrentPage(int index);

    // 1 is the paper's own size on the screen.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    // Keeps the pages fitted to the window's width or whole page as the window changes size.
    void setFit(Fit fit);
    Fit fit() const { return m_fit; }
    // Pages side by side: 1, 2 (facing pages), or 0 for as many as the width takes (overview).
    void setColumns(int columns);
    int columns() const { return m_columns; }
    // Pages drawn on the screen so far, the same page counted each time.
    int pagesDrawn() const { return m_pagesDrawn; }

signals:
    void currentPageChanged(int index);
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSizeF pageSize() const;  // pixels, at the zoom
    int columnCount() const;
    QRectF pageRect(int index) const;  // in the content, pixels
    void layOutContent();
    void applyFit();
    void noteCurrentPage();
    void drawPage(QPainter &painter, int index, const QRectF &rect);

    const PageStore *m_pages = nullptr;
    QSizeF m_paper{8.27, 11.69};
    double m_zoom = 1;
    Fit m_fit = Fit::Width;
    int m_columns = 1;
    int m_current = 0;
    int m_knownCount = 0;
    int m_pagesDrawn = 0;
    QCache<int, QList<DrawnText>> m_unpacked;
};
