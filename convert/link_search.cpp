// The cross-links of one export in a single scan of each text item per batch of heading texts. The result is exactly
// that of linking one heading at a time in link order: the same links in every text item.

#include "convert/links.h"

#include "convert/mention_resolver.h"
#include "convert/mention_scan.h"
#include "convert/mention_search.h"

#include <string_view>
#include <unordered_map>

void LinkHeadings(COutline& outline, const std::vector<const COutlineItem*>& headings, bool noSelfLinks,
                  CWorkPool& pool)
{
    LinkHeadings(outline, headings, noSelfLinks, pool, MentionSearchBytes(outline));
}

void LinkHeadings(COutline& outline, const std::vector<const COutlineItem*>& headings, bool noSelfLinks,
                  CWorkPool& pool, std::size_t searchBytes)
{
    std::vector<std::string_view> patterns;
    std::vector<PatternGroup> groups;
    std::unordered_map<std::string_view, int> patternOf;
    for (std::size_t rank = 0; rank < headings.size(); ++rank) {
        const std::string_view text(headings[rank]->m_strText.str());
        if (text.empty()) continue;
        auto [it, added] = patternOf.emplace(text, static_cast<int>(groups.size()));
        if (added) {
            patterns.push_back(text);
            groups.push_back({rank});
            continue;
        }
        PatternGroup& group = groups[static_cast<std::size_t>(it->second)];
        if (group.other == std::string_view::npos && headings[rank]->m_nId != headings[group.first]->m_nId)
            group.other = rank;
    }
    if (groups.empty()) return;

    std::unordered_map<const COutlineItem*, std::uint32_t> indexOf;
    for (std::size_t i = 0; i < outline.m_headings.size(); ++i)
        indexOf.emplace(outline.m_headings[i], static_cast<std::uint32_t>(i));
    std::vector<std::uint32_t> headingOfRank;
    headingOfRank.reserve(headings.size());
    for (const COutlineItem* heading : headings) headingOfRank.push_back(indexOf.at(heading));

    std::vector<const COutlineItem*> textItems;
    for (const COutlineItem* item : outline.m_items)
        if (item->m_nKind == ITEM_TEXT) textItems.push_back(item);
    // Each batch searches the stretches the links of the batches before it left, as a later export does.
    for (const MentionBatch& batch : PlanMentionBatches(patterns, searchBytes)) {
        const CMentionSearch search(patterns, batch);
        for (FoundLinks& found :
             FindLinks(outline, textItems, groups, headings, headingOfRank, search, noSelfLinks, pool))
            outline.m_links.Add(std::move(found.blocks), found.runs);
    }
}
