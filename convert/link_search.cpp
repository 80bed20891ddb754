// The cross-links of one export in a single scan of each text item. The result is exactly that of linking one
// heading at a time in link order: the same link and text items, ids, texts and order.

#include "convert/links.h"

#include "convert/item_split.h"
#include "convert/mention_automaton.h"
#include "convert/mention_rules.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

// The headings that share one text, in link order. Linking one heading at a time, the first of them that may link
// into a text item takes every mention there, so the later ones find none.
struct PatternGroup {
    std::vector<std::size_t> ranks; // indexes into the headings in link order
};

struct FoundLink {
    std::size_t rank; // the target heading's index in link order
    std::size_t itemIndex;
    std::size_t begin;
    std::size_t end;
};

// Flags per position of a text item, beside kMentionEdge: a link made so far covers the position.
constexpr unsigned char kCovered = 2;

// Takes the mentions of one text item the way the per-heading walk does: group by group in link order, each
// group's valid occurrences left to right wherever they fit between the links made so far. Buffers are kept from
// one item to the next.
class CItemResolver {
public:
    CItemResolver(const std::vector<PatternGroup>& groups, const std::vector<const COutlineItem*>& headings,
                  const CMentionAutomaton& automaton, CodePage cp, bool noSelfLinks)
        : m_groups(groups), m_headings(headings), m_automaton(automaton), m_cp(cp), m_noSelfLinks(noSelfLinks)
    {
    }

    void Resolve(std::string_view text, const std::vector<CMentionAutomaton::Occurrence>& found, int parentId,
                 std::size_t itemIndex, std::vector<FoundLink>& links)
    {
        MarkMentionEdges(m_cp, text, m_flags);
        m_order.clear();
        for (const auto& o : found) {
            if ((m_flags[o.begin] & kMentionEdge) &&
                (m_flags[o.begin + m_automaton.PatternLength(o.pattern)] & kMentionEdge))
                m_order.push_back(o);
        }
        // Patterns are numbered in link order, so sorting by pattern, then position, gives the walk's order.
        std::sort(m_order.begin(), m_order.end(), [](const auto& a, const auto& b) {
            return a.pattern != b.pattern ? a.pattern < b.pattern : a.begin < b.begin;
        });
        for (std::size_t i = 0; i < m_order.size();) {
            const int pattern = m_order[i].pattern;
            std::size_t j = i;
            while (j < m_order.size() && m_order[j].pattern == pattern) ++j;
            const PatternGroup& group = m_groups[static_cast<std::size_t>(pattern)];
            const auto linker = std::find_if(group.ranks.begin(), group.ranks.end(), [&](std::size_t rank) {
                return !m_noSelfLinks || m_headings[rank]->m_nId != parentId;
            });
            if (linker != group.ranks.end()) {
                const std::size_t length = m_automaton.PatternLength(pattern);
                for (std::size_t k = i; k < j; ++k) {
                    // Links made before this one are at least as long (headings go longest first), so one that
                    // overlaps this occurrence covers its first or its last byte.
                    const std::size_t begin = m_order[k].begin;
                    const std::size_t end = begin + length;
                    if ((m_flags[begin] & kCovered) || (m_flags[end - 1] & kCovered)) continue;
                    for (std::size_t b = begin; b < end; ++b) m_flags[b] |= kCovered;
                    links.push_back({*linker, itemIndex, begin, end});
                }
            }
            i = j;
        }
    }

private:
    const std::vector<PatternGroup>& m_groups;
    const std::vector<const COutlineItem*>& m_headings;
    const CMentionAutomaton& m_automaton;
    CodePage m_cp;
    bool m_noSelfLinks;
    std::vector<unsigned char> m_flags;
    std::vector<CMentionAutomaton::Occurrence> m_order;
};

} // namespace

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
            groups.emplace_back();
        }
        groups[static_cast<std::size_t>(it->second)].ranks.push_back(rank);
    }
    if (groups.empty()) return;
    automaton.Build();

    CItemResolver resolver(groups, headings, automaton, outline.m_codePage, noSelfLinks);
    std::vector<POSITION> textItems;
    std::vector<FoundLink> links;
    std::vector<CMentionAutomaton::Occurrence> found;
    for (auto pos = outline.m_items.begin(); pos != outline.m_items.end(); ++pos) {
        const COutlineItem& item = **pos;
        if (item.m_nKind != ITEM_TEXT) continue;
        found.clear();
        automaton.Scan(item.m_strText.str(), found);
        if (found.empty()) continue;
        const std::size_t before = links.size();
        resolver.Resolve(item.m_strText.str(), found, item.m_nParentId, textItems.size(), links);
        if (links.size() > before) textItems.push_back(pos);
    }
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
