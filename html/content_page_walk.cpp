#include "html/content_page_walk.h"

namespace quillmere {

std::vector<CContentPage> ContentPages(const COutline& outline)
{
    std::vector<CContentPage> pages;
    // The export names each content page once, so the table of names says how many there are.
    pages.reserve(outline.m_pageNames.size());
    std::uint32_t headings = 0;
    const COutlineItem* previous = nullptr;
    for (auto it = outline.m_items.begin(); it != outline.m_items.end(); ++it) {
        if (previous == nullptr || !((*it)->m_page == previous->m_page)) pages.push_back({it, headings, 0});
        pages.back().textBytes += (*it)->m_strText.str().size();
        if ((*it)->m_nKind == ITEM_HEADING) ++headings;
        previous = *it;
    }
    return pages;
}

} // namespace quillmere
