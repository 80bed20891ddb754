// The cross-links of one export in a single scan of each text item per batch of heading texts. The result is exactly
// that of linking one heading at a time in link order: the same links in every text item.

#include "convert/links.h"

#include "convert/mention_resolver.h"
#include "convert/mention_scan.h"
#include "convert/mention_search.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

namespace quillmere {

namespace {

// The index in the outline's headings of each of headings: both lists sorted by the items' addresses and walked
// together, where a table by address would allocate a node a heading.
std::vector<std::uint32_t> IndexesInOutline(const COutline& outline, const std::vector<const COutlineItem*>& headings)
{
    struct Place {
        const COutlineItem* item;
        std::uint32_t index;
    };
    const auto byItem = [](const Place& a, const Place& b) { return std::less<>()(a.item, b.item); };
    const auto sorted = [&](const std::vector<const COutlineItem*>& items) {
        std::vector<Place> places;
        places.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) places.push_back({items[i], static_cast<std::uint32_t>(i)});
        std::sort(places.begin(), places.end(), byItem);
        return places;
    };
    const std::vector<Place> inOutline = sorted(outline.m_headings);
    std::vector<std::uint32_t> indexes(headings.size());
    auto at = inOutline.begin();
    for (const Place& p : sorted(headings)) {
        at = std::lower_bound(at, inOutline.end(), p, byItem);
        indexes[p.index] = at->index;
    }
    return indexes;
}

} // namespace

void LinkHeadings(COutline& outline, const std::vector<const COutlineItem*>& headings, bool noSelfLinks,
                  CWorkPool& pool)
{
    LinkHeadings(outline, headings, noSelfLinks, pool, MentionSearchBytes(outline));
}

void LinkHeadings(COutline& outline, const std::vector<const COutlineItem*>& headings, bool noSelfLinks,
                  CWorkPool& pool, std::size_t searchBytes)
{
    // Equal texts are neighbours in link order, so each text's headings are one run of them.
    std::vector<std::string_view> patterns;
    std::vector<CPatternGroup> groups;
    for (std::size_t rank = 0; rank < headings.size(); ++rank) {
        const std::string_view text(headings[rank]->m_strText.str());
        if (text.empty()) continue;
        if (patterns.empty() || patterns.back() != text) {
            patterns.push_back(text);
            groups.push_back({rank});
            continue;
        }
        CPatternGroup& group = groups.back();
        if (group.other == std::string_view::npos && headings[rank]->m_nId != headings[group.first]->m_nId)
            group.other = rank;
    }
    if (groups.empty()) return;

    // The first batch's automaton is built on the pool while this thread finds the headings' indexes and the text
    // items, which it does not need.
    const std::vector<CMentionBatch> batches = PlanMentionBatches(patterns, searchBytes);
    std::optional<CMentionSearch> search; // of the batch in hand
    std::vector<std::uint32_t> headingOfRank;
    std::vector<const COutlineItem*> textItems;
    {
        CTaskGroup building(pool);
        building.Submit([&] { search.emplace(patterns, batches.front()); });
        headingOfRank = IndexesInOutline(outline, headings);
        for (const COutlineItem* item : outline.m_items)
            if (item->m_nKind == ITEM_TEXT) textItems.push_back(item);
        building.Wait();
    }
    // Each batch searches the stretches the links of the batches before it left, as a later export does.
    for (std::size_t b = 0; b < batches.size(); ++b) {
        if (b > 0) search.emplace(patterns, batches[b]);
        for (CFoundLinks& found :
             FindLinks(outline, textItems, groups, headings, headingOfRank, *search, noSelfLinks, pool))
            outline.m_links.Add(std::move(found.blocks), found.runs);
    }
}

} // namespace quillmere
