// The cross-links of one export in a single scan of each text item. The result is exactly that of linking one
// heading at a time in the order of m_headings (LinkHeading): the same link and text items, ids, texts and order.

#include "convert/item_split.h"
#include "convert/mention_automaton.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

namespace {

// The headings that share one text, in link order. Linking one heading at a time, the first of them that may link
// into a text item takes every mention there, so the later ones find none.
struct PatternGroup {
    std::vector<std::size_t> ranks; // indexes into m_headings
};

struct FoundLink {
    std::size_t rank; // the target heading's index in m_headings
    std::size_t itemIndex;
    std::size_t begin;
    std::size_t end;
};

// Whether position i of text may begin or end a mention: a character boundary that lies strictly inside no entity
// ("&" through ";") and no mark ("<" through ">") — the same rule as CMentionRules, for every position at once.
std::vector<unsigned char> MentionEdges(CodePage cp, std::string_view text)
{
    std::vector<unsigned char> ok(text.size() + 1, 0);
    if (cp == CodePage::Utf8) {
        for (std::size_t i = 0; i < text.size(); ++i) ok[i] = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    } else {
        for (std::size_t i = 0; i < text.size(); i += CharLength(cp, text, i)) ok[i] = 1;
    }
    ok[text.size()] = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&' && text[i] != '<') continue;
        const std::size_t close = text.find(text[i] == '&' ? ';' : '>', i + 1);
        const std::size_t last = close == std::string_view::npos ? text.size() : close;
        for (std::size_t k = i + 1; k <= last; ++k) ok[k] = 0;
        i = last;
    }
    return ok;
}

// Takes the mentions of one text item the way the per-heading walk does: group by group in link order, each
// group's valid occurrences left to right wherever they fit between the links made so far.
void ResolveItem(const std::vector<CMentionAutomaton::Occurrence>& found, const std::vector<PatternGroup>& groups,
                 const std::vector<COutlineItem*>& headings, const CMentionAutomaton& automaton,
                 const std::vector<unsigned char>& edges, int parentId, bool noSelfLinks, std::size_t itemIndex,
                 std::vector<FoundLink>& links)
{
    std::vector<CMentionAutomaton::Occurrence> order;
    order.reserve(found.size());
    for (const auto& o : found) {
        if (edges[o.begin] && edges[o.begin + automaton.PatternLength(o.pattern)]) order.push_back(o);
    }
    // Patterns are numbered in link order, so sorting by pattern, then position, gives the walk's order.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.pattern != b.pattern ? a.pattern < b.pattern : a.begin < b.begin;
    });
    std::map<std::size_t, std::size_t> taken; // begin -> end of the links made in this item
    for (std::size_t i = 0; i < order.size();) {
        const int pattern = order[i].pattern;
        std::size_t j = i;
        while (j < order.size() && order[j].pattern == pattern) ++j;
        const PatternGroup& group = groups[static_cast<std::size_t>(pattern)];
        const auto linker = std::find_if(group.ranks.begin(), group.ranks.end(), [&](std::size_t rank) {
            return !noSelfLinks || headings[rank]->m_nId != parentId;
        });
        if (linker != group.ranks.end()) {
            const std::size_t length = automaton.PatternLength(pattern);
            for (std::size_t k = i; k < j; ++k) {
                const std::size_t begin = order[k].begin;
                const std::size_t end = begin + length;
                const auto next = taken.lower_bound(begin);
                if (next != taken.end() && next->first < end) continue;
                if (next != taken.begin() && std::prev(next)->second > begin) continue;
                taken.emplace_hint(next, begin, end);
                links.push_back({*linker, itemIndex, begin, end});
            }
        }
        i = j;
    }
}

} // namespace

void COutlineConverter::LinkHeadings()
{
    CMentionAutomaton automaton;
    std::vector<PatternGroup> groups;
    std::unordered_map<std::string_view, int> patternOf;
    for (std::size_t rank = 0; rank < m_headings.size(); ++rank) {
        const std::string_view text(m_headings[rank]->m_strText.str());
        if (text.empty()) continue;
        auto [it, added] = patternOf.emplace(text, static_cast<int>(groups.size()));
        if (added) {
            automaton.Add(text);
            groups.emplace_back();
        }
        groups[static_cast<std::size_t>(it->second)].ranks.push_back(rank);
    }
    if (groups.empty()) return;
    automaton.Build();

    std::vector<POSITION> textItems;
    std::vector<FoundLink> links;
    std::vector<CMentionAutomaton::Occurrence> found;
    for (auto pos = m_items.begin(); pos != m_items.end(); ++pos) {
        const COutlineItem& item = **pos;
        if (item.m_nKind != ITEM_TEXT) continue;
        found.clear();
        automaton.Scan(item.m_strText.str(), found);
        if (found.empty()) continue;
        const std::size_t before = links.size();
        ResolveItem(found, groups, m_headings, automaton, MentionEdges(m_codePage, item.m_strText.str()),
                    item.m_nParentId, m_bNoSelfLinks, textItems.size(), links);
        if (links.size() > before) textItems.push_back(pos);
    }
    if (links.empty()) return;

    // Ids go heading by heading in link order, then by item in list order, then left to right: each link and the
    // text item after it take two consecutive ids.
    std::vector<std::size_t> byId(links.size());
    for (std::size_t i = 0; i < byId.size(); ++i) byId[i] = i;
    std::stable_sort(byId.begin(), byId.end(), [&](std::size_t a, std::size_t b) {
        return links[a].rank < links[b].rank;
    });
    std::vector<int> linkId(links.size());
    for (const std::size_t i : byId) linkId[i] = NextCut(*this, 0, 0).id;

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
        CutTextItem(*this, textItems[links[first].itemIndex], cuts,
                    [&](COutlineItem& link, std::string_view bytes) {
                        const std::size_t i = inItem[next++];
                        const COutlineItem& heading = *m_headings[links[i].rank];
                        link.m_nKind = ITEM_LINK;
                        link.m_strText = CString(bytes);
                        link.m_nTargetId = heading.m_nId;
                        link.m_pTargetPage = &heading.m_strPage;
                    });
        first = last;
    }
}
