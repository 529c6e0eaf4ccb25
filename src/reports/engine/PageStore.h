#pragma once
#include "reports/engine/PackedTexts.h"

#include <QByteArray>
#include <QList>

// The texts of a report's pages, kept packed and compressed (about half a kilobyte a page of
// letters) so that a preview can hold every page of a long report and draw any one again.
class PageStore {
public:
    void clear();
    void append(int page, const QList<DrawnText> &texts);
    int count() const { return int(m_pages.size()); }
    // The report's number of the page at index (pages outside a page range are not kept).
    int pageNumber(int index) const { return m_numbers.at(index); }
    QList<DrawnText> page(int index) const;

private:
    PackedTexts m_packer{PackedTexts::Places::Shown};
    QList<QByteArray> m_pages;
    QList<int> m_numbers;
};
