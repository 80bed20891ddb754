#include "html/content_page_walk.h"
#include "html/linked_text.h"
#include "html/modern_page_parts.h"
#include "html/modern_writers.h"

void WriteModernContents(const COutline& outline, const CModernSite& site, CPageSink& sink)
{
    WriteContentPages(
        outline, sink, [&site](std::size_t pageIndex) { return ContentPageOpening(site, pageIndex); }, kModernFoot,
        [&site, &outline](std::string& out, const COutlineItem& item, std::size_t heading, const auto& spill) {
            // site.headings are in item order, so the number of the headings before an item indexes it.
            switch (item.m_nKind) {
            case ITEM_HEADING: AppendModernHeading(out, site.headings[heading]); break;
            case ITEM_TEXT:
                AppendLinkedText(out, item.m_strText.str(), outline.LinksOf(item),
                                 [&](std::string& to, const CTextLink& link, std::string_view text) {
                                     AppendModernLink(to, site, item, site.headings[link.heading], text);
                                 },
                                 spill);
                break;
            case ITEM_TAG: out += item.m_strText.str(); break;
            default: break;
            }
        });
}
