#include "convert/page_assignment.h"

#include <cstdio>

namespace quillmere {

std::size_t AssignPages(COutline& outline, int splitLevel)
{
    const CString prefix = outline.FilePrefix();
    // Every item is given a name from the new table, so no item keeps a handle into the old one.
    outline.m_pageNames.clear();
    if (splitLevel == 0) {
        const CPageName single = outline.m_pageNames.Add((prefix + "content.html").str());
        for (const auto& item : outline.m_items) item->m_page = single;
        return outline.m_items.empty() ? 0 : 1;
    }
    int count = 0;
    CPageName current;
    for (const auto& item : outline.m_items) {
        if (item->m_nKind == ITEM_HEADING && item->m_nLevel < splitLevel + 2) {
            ++count;
            char number[32];
            std::snprintf(number, sizeof number, "content%d.html", count);
            current = outline.m_pageNames.Add((prefix + number).str());
        }
        item->m_page = current;
    }
    return static_cast<std::size_t>(count);
}

} // namespace quillmere
