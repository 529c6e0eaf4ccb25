#include "reports/engine/PageStore.h"

namespace {
// Fast rather than small: the pages are packed as fast as they are laid out.
constexpr int Compression = 1;
} // namespace

void PageStore::clear()
{
    m_packer.clear();
    m_pages.clear();
    m_numbers.clear();
}

void PageStore::append(int page, const QList<DrawnText> &texts)
{
    m_pages.append(qCompress(m_packer.pack(texts), Compression));
    m_numbers.append(page);
}

QList<DrawnText> PageStore::page(int index) const { return m_packer.unpack(m_numbers.at(index), qUncompress(m_pages.at(index))); }
