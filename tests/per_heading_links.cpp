#include "tests/per_heading_links.h"

#include "convert/mention_rules.h"

#include <algorithm>
#include <string_view>

namespace quillmere {

void LinkHeading(COutline& outline, const COutlineItem& heading, bool noSelfLinks)
{
    const std::string_view target(heading.m_strText.str());
    if (target.empty()) return;
    const auto index = static_cast<std::uint32_t>(
        std::find(outline.m_headings.begin(), outline.m_headings.end(), &heading) - outline.m_headings.begin());
    std::vector<unsigned char> edges;
    for (const COutlineItem* item : outline.m_items) {
        if (item->m_nKind != ITEM_TEXT) continue;
        if (noSelfLinks && item->m_nParentId == heading.m_nId) continue;
        // Each stretch between the links made so far is searched as a text of its own. Every mention found is
        // linked at once, and each ends on a character boundary outside markup, so searching on from its end
        // finds what searching the rest of the stretch as a text of its own would.
        std::vector<CTextLink> links;
        ForEachGap(item->m_strText.str(), outline.LinksOf(*item), [&](std::size_t offset, std::string_view gap) {
            std::size_t p = gap.find(target);
            if (p == std::string_view::npos) return;
            MarkMentionEdges(outline.m_codePage, gap, edges);
            while (p != std::string_view::npos) {
                if (edges[p] == kMentionEdge && edges[p + target.size()] == kMentionEdge) {
                    links.push_back({static_cast<std::uint32_t>(offset + p), static_cast<std::uint32_t>(target.size()),
                                     index});
                    p = gap.find(target, p + target.size());
                } else {
                    p = gap.find(target, p + 1);
                }
            }
        });
        outline.AddLinks(*item, std::move(links));
    }
}

void LinkEachHeading(COutline& outline, const std::vector<const COutlineItem*>& headings, bool noSelfLinks)
{
    for (const COutlineItem* heading : headings) LinkHeading(outline, *heading, noSelfLinks);
}

} // namespace quillmere
