#include "convert/mention_resolver.h"

#include "convert/mention_rules.h"
#include "outline/outline_item.h"

#include <algorithm>

namespace {
// Flags per position of a text, beside kMentionEdge: a link made so far covers the position.
constexpr unsigned char kCovered = 2;
} // namespace

CMentionResolver::CMentionResolver(const std::vector<PatternGroup>& groups,
                                   const std::vector<const COutlineItem*>& headings,
                                   const CMentionSearch& search, CodePage cp, bool noSelfLinks,
                                   std::size_t fewestToDecide)
    : m_groups(groups), m_headings(headings), m_search(search), m_cp(cp), m_noSelfLinks(noSelfLinks),
      m_fewestToDecide(fewestToDecide)
{
}

void CMentionResolver::Resolve(std::string_view text, int parentId, std::vector<FoundLink>& links)
{
    const std::size_t before = links.size();
    MarkMentionEdges(m_cp, text, m_flags);
    m_pending.clear();
    std::size_t decideAt = m_fewestToDecide;
    m_search.ForEach(text, [&](std::size_t end, int pattern, std::size_t frontier) {
        if (!(m_flags[end] & kMentionEdge)) return;
        const std::size_t begin = end - m_search.PatternLength(pattern);
        if ((m_flags[begin] & kMentionEdge) && Linker(pattern, parentId) != std::string_view::npos)
            m_pending.push_back({begin, pattern});
        if (m_pending.size() >= decideAt) {
            Decide(frontier, parentId, links);
            decideAt = std::max(m_fewestToDecide, 2 * m_pending.size());
        }
    });
    Decide(text.size(), parentId, links);
    // Rounds decide in link order; the links go out in text order.
    std::sort(links.begin() + static_cast<std::ptrdiff_t>(before), links.end(),
              [](const FoundLink& a, const FoundLink& b) { return a.begin < b.begin; });
}

// Patterns are numbered in link order, so sorting by pattern, then position, gives the walk's order. Occurrences of
// one pattern are pending in text order (those left from a round before those found since), so when there are at
// least as many as patterns, counting them per pattern sorts them in linear time.
void CMentionResolver::SortInLinkOrder()
{
    const std::size_t patterns = m_groups.size();
    if (m_pending.size() < patterns) {
        std::sort(m_pending.begin(), m_pending.end(), [](const Occurrence& a, const Occurrence& b) {
            return a.pattern != b.pattern ? a.pattern < b.pattern : a.begin < b.begin;
        });
        return;
    }
    m_firstOfPattern.assign(patterns + 1, 0);
    for (const Occurrence& o : m_pending) ++m_firstOfPattern[static_cast<std::size_t>(o.pattern) + 1];
    for (std::size_t p = 1; p <= patterns; ++p) m_firstOfPattern[p] += m_firstOfPattern[p - 1];
    m_sorted.resize(m_pending.size());
    for (const Occurrence& o : m_pending) m_sorted[m_firstOfPattern[static_cast<std::size_t>(o.pattern)]++] = o;
    m_pending.swap(m_sorted);
}

std::size_t CMentionResolver::Linker(int pattern, int parentId) const
{
    const PatternGroup& group = m_groups[static_cast<std::size_t>(pattern)];
    if (!m_noSelfLinks || m_headings[group.first]->m_nId != parentId) return group.first;
    return group.other;
}

void CMentionResolver::Decide(std::size_t frontier, int parentId, std::vector<FoundLink>& links)
{
    SortInLinkOrder();
    // Every occurrence left undecided ends after the frontier or overlaps one left undecided before it, so the
    // positions left undecided form ranges that each reach past the frontier: an occurrence that ends at or before
    // the frontier overlaps one of them exactly when it ends after the first position left undecided.
    std::size_t bound = frontier;
    std::size_t kept = 0;
    for (const Occurrence& o : m_pending) {
        const std::size_t begin = o.begin;
        const std::size_t end = begin + m_search.PatternLength(o.pattern);
        // Links made before this one in link order are at least as long, so one that overlaps this occurrence
        // covers its first or its last byte. A link made in an earlier round ends at or before that round's
        // frontier, where every occurrence found since begins.
        if ((m_flags[begin] & kCovered) || (m_flags[end - 1] & kCovered)) continue;
        if (end > bound) {
            bound = std::min(bound, begin);
            m_pending[kept++] = o;
            continue;
        }
        for (std::size_t b = begin; b < end; ++b) m_flags[b] |= kCovered;
        links.push_back({Linker(o.pattern, parentId), begin, end});
    }
    m_pending.resize(kept);
}
