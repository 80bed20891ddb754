#pragma once

#include "html/page_sink.h"
#include "outline/outline.h"

#include <optional>
#include <string>
#include <string_view>

// Writes the content pages of both layouts: walks the items in order, opens each page when its first item comes,
// writes opening(page index) at its top and foot at its end, and appends each item's output through
// appendItem(out, item). A content page that cannot be opened ends the content pages.
template <typename Opening, typename AppendItem>
void WriteContentPages(const COutline& outline, CPageSink& sink, Opening opening, std::string_view foot,
                       AppendItem appendItem)
{
    if (outline.m_items.empty()) return;
    std::size_t pageIndex = 0;
    CPageName current = outline.m_items.front()->m_page;
    std::optional<CTextFileWriter> page = sink.Open(CString(current.str()));
    if (!page) return;
    page->WriteString(opening(pageIndex));
    std::string out; // the output of the item in hand, reused from item to item
    for (const COutlineItem* item : outline.m_items) {
        if (!(item->m_page == current)) {
            page->WriteString(foot);
            sink.Close(*page);
            current = item->m_page;
            ++pageIndex;
            page = sink.Open(CString(current.str()));
            if (!page) return;
            page->WriteString(opening(pageIndex));
        }
        out.clear();
        appendItem(out, *item);
        page->WriteString(out);
    }
    page->WriteString(foot);
    sink.Close(*page);
}
