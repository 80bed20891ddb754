#include "html/content_page_walk.h"

std::vector<CContentPage> ContentPages(const COutline& outline)
{
    std::vector<CContentPage> pages;
    std::size_t headings = 0;
    for (auto it = outline.m_items.begin(); it != outline.m_items.end(); ++it) {
        if (pages.empty() || !((*it)->m_page == (*pages.back().first)->m_page)) {
            if (!pages.empty()) pages.back().end = it;
            pages.push_back({it, outline.m_items.end(), headings});
        }
        if ((*it)->m_nKind == ITEM_HEADING) ++headings;
    }
    return pages;
}
