#include "DrawnReport.h"

#include <QBuffer>
#include <QPdfWriter>

QList<DrawnText> onPage(const QList<DrawnText> &texts, int page)
{
    QList<DrawnText> out;
    for (const DrawnText &t : texts)
        if (t.page == page)
            out << t;
    return out;
}

QStringList strings(const QList<DrawnText> &texts)
{
    QStringList out;
    for (const DrawnText &t : texts)
        out << t.text;
    return out;
}

const DrawnText *find(const QList<DrawnText> &texts, const QString &text, int page)
{
    for (const DrawnText &t : texts)
        if ((page == 0 || t.page == page) && t.text == text)
            return &t;
    return nullptr;
}

DrawnReport::DrawnReport(const std::function<void(ReportCanvas &)> &report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    ReportCanvas canvas(writer);
    report(canvas);
    lineHeight = canvas.lineHeight();
    lastPage = canvas.page();
    canvas.finish();
    texts = canvas.drawn();
    pages = canvas.pagesDrawn();
}

QStringList DrawnReport::strings(int pageNumber) const
{
    return ::strings(pageNumber ? page(pageNumber) : texts);
}
