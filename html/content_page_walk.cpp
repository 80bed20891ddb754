#include "html/content_page_walk.h"

std::vector<CContentPage> ContentPages(const COutline& outline)
{
    // Counted first, so that the table takes no more memory than its pages: an outline may have one per heading.
    std::size_t count = 0;
    const COutlineItem* previous = nullptr;
    for (const COutlineItem* item : outline.m_items) {
        if (previous == nullptr || !(item->m_page == previous->m_page)) ++count;
        previous = item;
    }
    std::vector<CContentPage> pages;
    pages.reserve(count);
    std::uint32_t headings = 0;
    previous = nullptr;
    for (auto it = outline.m_items.begin(); it != outline.m_items.end(); ++it) {
        if (previous == nullptr || !((*it)->m_page == previous->m_page)) pages.push_back({it, headings});
        if ((*it)->m_nKind == ITEM_HEADING) ++headings;
        previous = *it;
    }
    return pages;
}
