#include "html/modern_page_parts.h"
#include "html/modern_writers.h"

void WriteModernContents(const COutline& outline, const CModernSite& site, CPageSink& sink)
{
    if (outline.m_items.empty()) return;
    std::size_t pageIndex = 0;
    CPageName current = outline.m_items.front()->m_page;
    std::optional<CTextFileWriter> page = sink.Open(CString(current.str()));
    if (!page) return;
    page->WriteString(ContentPageOpening(site, pageIndex));
    std::size_t heading = 0; // the next heading of site.headings, which are in item order
    std::string out;         // the output of the item in hand, reused from item to item
    for (const auto& item : outline.m_items) {
        if (!(item->m_page == current)) {
            page->WriteString(kModernFoot);
            sink.Close(*page);
            current = item->m_page;
            ++pageIndex;
            page = sink.Open(CString(current.str()));
            if (!page) return;
            page->WriteString(ContentPageOpening(site, pageIndex));
        }
        out.clear();
        switch (item->m_nKind) {
        case ITEM_HEADING: AppendModernHeading(out, site.headings[heading++]); break;
        case ITEM_TEXT:
        case ITEM_TAG: out += item->m_strText.str(); break;
        case ITEM_LINK: AppendModernLink(out, site, *item); break;
        default: break;
        }
        page->WriteString(out);
    }
    page->WriteString(kModernFoot);
    sink.Close(*page);
}
