#include "tests/per_heading_links.h"

#include "convert/item_split.h"
#include "convert/mention_rules.h"

#include <string_view>

void LinkHeading(COutline& outline, const COutlineItem& heading, bool noSelfLinks)
{
    const std::string_view target(heading.m_strText.str());
    std::vector<unsigned char> edges;
    for (auto pos = outline.m_items.begin(); pos != outline.m_items.end(); ++pos) {
        COutlineItem& item = **pos;
        if (item.m_nKind != ITEM_TEXT) continue;
        if (noSelfLinks && item.m_nParentId == heading.m_nId) continue;
        // Every mention is cut at once; each rest item starts where a mention ends, on a character boundary and
        // outside markup, so searching the one text from there finds what searching each rest item would.
        const std::string_view text(item.m_strText.str());
        std::size_t p = text.find(target);
        if (p == std::string_view::npos) continue;
        MarkMentionEdges(outline.m_codePage, text, edges);
        std::vector<CTextCut> cuts;
        while (p != std::string_view::npos) {
            if (edges[p] == kMentionEdge && edges[p + target.size()] == kMentionEdge) {
                cuts.push_back(NextCut(outline, p, p + target.size()));
                p = text.find(target, p + target.size());
            } else {
                p = text.find(target, p + 1);
            }
        }
        pos = CutTextItem(outline, pos, cuts,
                          [&heading](COutlineItem& link, std::string_view bytes) { MakeLinkItem(link, bytes, heading); });
    }
}

void LinkEachHeading(COutline& outline, const std::vector<const COutlineItem*>& headings, bool noSelfLinks)
{
    for (const COutlineItem* heading : headings) LinkHeading(outline, *heading, noSelfLinks);
}
