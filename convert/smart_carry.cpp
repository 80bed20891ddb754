#include "convert/smart_carry.h"

#include <algorithm>

void CSmartCarry::MarkCovered(std::size_t item, std::vector<unsigned char>& flags, unsigned char covered) const
{
    const auto it = m_items.find(item);
    if (it == m_items.end()) return;
    for (const Span& span : it->second.covered)
        for (std::size_t b = span.begin; b < span.end; ++b) flags[b] |= covered;
}

void CSmartCarry::Keep(std::size_t item, const COutlineItem& text, std::span<const CTextLink> links,
                       std::span<const Span> repeated)
{
    if (links.empty() && repeated.empty()) return;
    Carried& carried = m_items[item];
    carried.text = &text;
    carried.links.insert(carried.links.end(), links.begin(), links.end());
    for (const CTextLink& link : links) carried.covered.push_back({link.begin, link.begin + link.length});
    carried.covered.insert(carried.covered.end(), repeated.begin(), repeated.end());
}

void CSmartCarry::Drop(std::size_t item, std::span<const FoundDrop> found, std::span<const CDroppedMention> others)
{
    for (const FoundDrop& d : found) m_dropped.push_back({item, true, d.begin, d.end, d.record});
    for (const CDroppedMention& d : others) m_dropped.push_back({item, false, 0, 0, d});
}

namespace {

// Whether one of the stretches, which do not overlap and are in order, covers the byte at.
bool Covers(const std::vector<CSmartCarry::Span>& covered, std::size_t at)
{
    const auto after = std::upper_bound(covered.begin(), covered.end(), at,
                                        [](std::size_t byte, const CSmartCarry::Span& s) { return byte < s.begin; });
    return after != covered.begin() && std::prev(after)->end > at;
}

} // namespace

std::vector<CDroppedMention> CSmartCarry::Finish(COutline& outline)
{
    for (auto& [item, carried] : m_items) {
        std::sort(carried.links.begin(), carried.links.end(),
                  [](const CTextLink& a, const CTextLink& b) { return a.begin < b.begin; });
        outline.AddLinks(*carried.text, std::move(carried.links));
        std::sort(carried.covered.begin(), carried.covered.end(),
                  [](const Span& a, const Span& b) { return a.begin < b.begin; });
    }
    // The passes went through the items one batch after another; one pass takes each item's drops together. A
    // pass finds mentions by where they end, and for one end the longer first, which is the order of the batches.
    std::stable_sort(m_dropped.begin(), m_dropped.end(), [](const Dropped& a, const Dropped& b) {
        if (a.item != b.item) return a.item < b.item;
        if (a.found != b.found) return a.found;
        return a.found && a.end < b.end;
    });
    std::vector<CDroppedMention> dropped;
    dropped.reserve(m_dropped.size());
    for (Dropped& d : m_dropped) {
        // One pass leaves out a mention dropped while found when its first or last byte is covered.
        if (d.found) {
            const auto it = m_items.find(d.item);
            if (it != m_items.end() && (Covers(it->second.covered, d.begin) || Covers(it->second.covered, d.end - 1)))
                continue;
        }
        dropped.push_back(std::move(d.record));
    }
    return dropped;
}
