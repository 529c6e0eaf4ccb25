#pragma once
#include "reports/engine/DrawnText.h"
#include "reports/engine/PackedTexts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QList>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class QPagedPaintDevice;

// The pages to draw, 1-based and inclusive; 0 for "to" means up to the last page.
struct PageRange {
    int from = 1;
    int to = 0;
    bool contains(int page) const { return page >= from && (to == 0 || page <= to); }
};

// The device refused to start drawing (a printer that cannot be opened, a file that cannot be written).
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

class ReportCanvas;

// A block of text word-wrapped between two X positions. printMemo() consumes its lines, so a
// block too long for the page can be continued on the next one.
struct MemoBuf {
    double printStart = 0;  // left X
    double printEnd = 0;    // right X
    QString text;

private:
    friend class ReportCanvas;
    int printedLines = 0;
};

// Draws a report on any paged device (a printer, the preview's printer, a PDF writer) with a
// cursor that moves line by line. Distances are inches until setUnits(Millimetres); X and Y are
// measured from the page's top-left corner. The line height follows the current font.
//
// The cursor is on a line: Y is the top of that line, and text sits on the line's baseline. A new
// page starts with the cursor on the line at the top margin. newPage() only ends the page: the
// device gets its next page when something is drawn on it, so a final newPage() leaves no empty
// page behind. Pages outside the page range are laid out but not drawn.
// Every drawn text is recorded (see drawn()) so layouts can be checked without pixels, unless
// recording is switched off, as the real outputs do: then memory does not grow with the pages.
//
// The report is laid out once. A page goes out to the device as soon as it is finished, except
// that the pages of a numbering ("Page n of m") wait until its last page is known; their texts
// alone are held meanwhile, packed, so a letter's pages wait for the letter, a long report's for
// itself, in a few kilobytes a page.
class ReportCanvas {
public:
    enum class Justify { Left, Right, Center };
    enum class Units { Inches, Millimetres };
    // A tab position that places the column right after the previous one.
    static constexpr double AfterPrevious = -32768;
    // Takes each finished page in place of a device: its number and every text on it.
    using PageSink = std::function<void(int page, QList<DrawnText> texts)>;

    explicit ReportCanvas(QPagedPaintDevice &device, PageRange range = {});
    // Lays the pages out with the device's measures and gives them to sink, drawing nothing.
    ReportCanvas(QPagedPaintDevice &device, PageSink sink, PageRange range = {});
    ~ReportCanvas();
    ReportCanvas(const ReportCanvas &) = delete;
    ReportCanvas &operator=(const ReportCanvas &) = delete;

    // Called at once with the current page, then with the number of each page begun.
    void setPageStarted(std::function<void(int page)> listener);
    // Told how far a report is through its rows, by the reports that know (done out of total).
    void setProgressListener(std::function<void(qint64 done, qint64 total)> listener) { m_progress = std::move(listener); }
    // The output must answer while the report is laid out (a preview): a report that reads its
    // rows as it goes reads them in short steps.
    void setLive(bool live) { m_live = live; }
    bool live() const { return m_live; }
    void reportProgress(qint64 done, qint64 total)
    {
        if (m_progress)
            m_progress(done, total);
    }

    void setUnits(Units units);
    void setMarginLeft(double distance);
    void setMarginRight(double distance);
    void setMarginTop(double distance);
    void setMarginBottom(double distance);

    void setFont(const QString &name, double points);
    void setBold(bool bold);
    double lineHeight() const;

    void newLine();
    // Whole lines below the cursor's line that still fit above the bottom margin.
    int linesLeft() const;
    void newPage();
    void gotoXY(double x, double y);
    double xPos() const;
    double yPos() const;
    int page() const { return m_page; }
    double pageWidth() const { return fromInches(m_pageWidth); }

    // Left-aligned at x on the cursor's line; the cursor moves past the text.
    void printLeft(const QString &text, double x);
    // At the cursor; the cursor moves past the text.
    void print(const QString &text);
    // At the cursor, shortened with "…" where it would run past right.
    void printWithin(const QString &text, double right);

    void clearTabs();
    // A column at position (or AfterPrevious) of the given width; margin keeps text off its edges.
    void setTab(double position, Justify justify, double width, double margin = 0);
    // The text in the line's next column; text wider than the column is shortened with "…".
    // A line has as many columns as there are tabs; further texts are not drawn.
    void printTab(const QString &text);

    // On the page's last line above the bottom margin, justified between the side margins.
    // The cursor stays where it is.
    void printFooter(const QString &text, Justify justify);

    // The text word-wrapped in the current font into lines no wider than width (in the current
    // units); a word wider than that is broken.
    QStringList wrapped(const QString &text, double width) const { return wrap(text, toInches(width)); }

    // Lines the rest of the block needs in the current font.
    int memoLines(const MemoBuf &memo) const;
    // Prints count lines of the block (0: all that are left), each on the cursor's line followed by
    // a new line, so the cursor ends on the line below the block.
    void printMemo(MemoBuf &memo, int count = 0);

    // From the next page that carries drawing, pages are numbered anew: "Page n of m" at the right
    // of the footer line, in Arial 10, m being the pages up to the next start (or the end). A page
    // gets its number when it is left, so every page of a numbering carries one.
    void startPageNumbers();

    // Ends the last page; the device's output is complete. The destructor does it too, unless an
    // error is on its way out: then the pages still held are dropped.
    void finish();
    // Pages that carry drawing (a report that draws nothing still leaves one blank page).
    int pagesDrawn() const { return m_pagesDrawn; }
    const QList<DrawnText> &drawn() const { return m_drawn; }
    void setRecording(bool on) { m_recording = on; }

    // The font a text of the report is drawn in, on any device.
    static QFont reportFont(const QString &name, double points, bool bold);

private:
    struct Tab {
        double position;  // inches
        Justify justify;
        double width;
        double margin;
    };

    double toInches(double distance) const;
    double fromInches(double inches) const;
    // A finished page waiting for its count: its packed texts and where its number goes.
    struct HeldPage {
        int page = 0;
        QByteArray texts;
        int numbering = -1;
        int number = 0;
        double numberRight = 0;  // inches
        double numberTop = 0;
        qsizetype recorded = -1;  // where its number is in the record
    };

    void draw(const QString &text, double x, double lineTop);
    // The page just got its first drawing: it takes the next number of the current numbering.
    void notePageContent();
    // Leaving a page: it goes out, or waits for the count of its numbering.
    void closePage();
    // Sends out the pages at the front whose numbering is complete (every page, once finished).
    void sendHeld();
    void send(const HeldPage &page, QList<DrawnText> texts);
    void paint(const DrawnText &text);
    double textWidth(const QString &text) const;
    void printMeasured(const QString &text, double width);
    // The text as it fits into room (inches): whole, or shortened with "…".
    QString fitted(const QString &text, double room) const;
    QStringList wrap(const QString &text, double width) const;
    void applyFont();

    QPagedPaintDevice &m_device;
    QPainter m_painter;
    PageRange m_range;
    PageSink m_sink;
    std::function<void(int)> m_pageStarted;
    std::function<void(qint64, qint64)> m_progress;
    double m_dpiX;
    double m_dpiY;
    QPointF m_origin;     // device pixels of the page's corner relative to the painter's origin
    double m_pageWidth;   // inches
    double m_pageHeight;
    Units m_units = Units::Inches;
    double m_left = 0.5, m_right = 0.5, m_top = 0.5, m_bottom = 0.5;

    QString m_fontName = QStringLiteral("Arial");
    double m_fontSize = 10;
    bool m_bold = false;
    QFont m_font;
    QFontMetricsF m_metrics;

    // What the painter draws in now (the layout's font may have moved on).
    QString m_paintFont;
    double m_paintSize = 0;
    bool m_paintBold = false;
    double m_paintAscent = 0;
    QFontMetricsF m_numberMetrics;

    int m_page = 0;
    bool m_deviceStarted = false;
    int m_pagesDrawn = 0;
    bool m_atPageStart = true;
    double m_x = 0;
    double m_lineTop = 0;
    QList<Tab> m_tabs;
    int m_nextTab = 0;
    QList<DrawnText> m_drawn;
    bool m_recording = true;
    bool m_live = false;
    QList<DrawnText> m_pageTexts;  // of the page being laid out
    QList<HeldPage> m_held;        // finished, waiting for their numbering's count
    PackedTexts m_heldTexts{PackedTexts::Places::Exact};

    bool m_finished = false;
    bool m_pageHasContent = false;
    bool m_numbering = false;
    bool m_restartNumbers = false;
    QList<int> m_numberedPages;  // pages of each numbering so far
    int m_pageNumbering = -1;    // numbering of the current page; -1 when it has no number
    int m_pageNumber = 0;
};
