// The cross-links of one export in a single scan of each text item. The result is exactly that of linking one
// heading at a time in link order: the same link and text items, ids, texts and order.

#include "convert/links.h"

#include "convert/item_split.h"
#include "convert/mention_automaton.h"
#include "convert/mention_resolver.h"
#include "convert/mention_scan.h"
#include "convert/mention_rules.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

void LinkHeadings(COutline& outline, const std::vector<const COutlineItem*>& headings, bool noSelfLinks)
{
    CMentionAutomaton automaton;
    std::vector<PatternGroup> groups;
    std::unordered_map<std::string_view, int> patternOf;
    for (std::size_t rank = 0; rank < headings.size(); ++rank) {
        const std::string_view text(headings[rank]->m_strText.str());
        if (text.empty()) continue;
        auto [it, added] = patternOf.emplace(text, static_cast<int>(groups.size()));
        if (added) {
            automaton.Add(text);
            groups.push_back({rank});
            continue;
        }
        PatternGroup& group = groups[static_cast<std::size_t>(it->second)];
        if (group.other == std::string_view::npos && headings[rank]->m_nId != headings[group.first]->m_nId)
            group.other = rank;
    }
    if (groups.empty()) return;
    automaton.Build();

    std::vector<POSITION> textItems;
    for (auto pos = outline.m_items.begin(); pos != outline.m_items.end(); ++pos)
        if ((*pos)->m_nKind == ITEM_TEXT) textItems.push_back(pos);
    const std::vector<FoundLink> links =
        FindLinks(textItems, groups, headings, automaton, outline.m_codePage, noSelfLinks);
    if (links.empty()) return;

    // Ids go heading by heading in link order, then by item in list order, then left to right: each link and the
    // text item after it take two consecutive ids.
    // The links were found in list order, so counting them per heading places each one in linear time.
    std::vector<std::size_t> firstOfRank(headings.size() + 1, 0);
    for (const FoundLink& link : links) ++firstOfRank[link.rank + 1];
    for (std::size_t r = 1; r < firstOfRank.size(); ++r) firstOfRank[r] += firstOfRank[r - 1];
    const int firstId = outline.m_nLastId + 1;
    std::vector<int> linkId(links.size());
    for (std::size_t i = 0; i < links.size(); ++i)
        linkId[i] = firstId + 2 * static_cast<int>(firstOfRank[links[i].rank]++);
    outline.m_nLastId += 2 * static_cast<int>(links.size());

    // Links were found item by item; within an item, put them in text order and cut the item once.
    std::size_t first = 0;
    while (first < links.size()) {
        std::size_t last = first;
        while (last < links.size() && links[last].itemIndex == links[first].itemIndex) ++last;
        std::vector<std::size_t> inItem;
        for (std::size_t i = first; i < last; ++i) inItem.push_back(i);
        std::sort(inItem.begin(), inItem.end(), [&](std::size_t a, std::size_t b) {
            return links[a].begin < links[b].begin;
        });
        std::vector<CTextCut> cuts;
        for (const std::size_t i : inItem) cuts.push_back({links[i].begin, links[i].end, linkId[i]});
        std::size_t next = 0;
        CutTextItem(outline, textItems[links[first].itemIndex], cuts,
                    [&](COutlineItem& link, std::string_view bytes) {
                        MakeLinkItem(link, bytes, *headings[links[inItem[next++]].rank]);
                    });
        first = last;
    }
}
