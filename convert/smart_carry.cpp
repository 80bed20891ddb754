#include "convert/smart_carry.h"

#include <algorithm>

namespace {

void Mark(std::vector<unsigned char>& flags, std::size_t begin, std::size_t end, unsigned char covered)
{
    for (std::size_t b = begin; b < end; ++b) flags[b] |= covered;
}

// Whether one of the stretches, which do not overlap and are in order, covers the byte at.
bool Covers(const std::vector<CSmartCarry::Span>& covered, std::size_t at)
{
    const auto after = std::upper_bound(covered.begin(), covered.end(), at,
                                        [](std::size_t byte, const CSmartCarry::Span& s) { return byte < s.begin; });
    return after != covered.begin() && std::prev(after)->end > at;
}

} // namespace

void CSmartCarry::MarkCovered(std::size_t item, std::vector<unsigned char>& flags, unsigned char covered) const
{
    const auto it = m_items.find(item);
    if (it == m_items.end()) return;
    for (const Mention& mention : it->second.mentions) Mark(flags, mention.link.begin, mention.link.end(), covered);
    for (const Span& span : it->second.covered) Mark(flags, span.begin, span.end, covered);
}

CSmartCarry::Carried& CSmartCarry::Of(std::size_t item, std::size_t body, const COutlineItem& text)
{
    if (!m_last || m_lastItem != item) {
        m_last = &m_items[item];
        m_lastItem = item;
        m_last->text = &text;
        m_last->body = body;
    }
    return *m_last;
}

void CSmartCarry::Take(std::size_t item, std::size_t body, const COutlineItem& text, const Mention& mention)
{
    Of(item, body, text).mentions.push_back(mention);
}

void CSmartCarry::Cover(std::size_t item, std::size_t body, const COutlineItem& text, Span span)
{
    Of(item, body, text).covered.push_back(span);
}

void CSmartCarry::Drop(std::size_t item, CDroppedMention record)
{
    const auto it = m_items.find(item);
    const std::size_t before = it == m_items.end() ? 0 : it->second.mentions.size();
    m_dropped.push_back({item, false, before, 0, std::move(record)});
}

void CSmartCarry::DropFound(std::size_t item, std::span<const FoundDrop> found)
{
    for (const FoundDrop& d : found) m_dropped.push_back({item, true, d.begin, d.end, d.record});
}

void CSmartCarry::ApplyOncePerBody(const std::vector<std::size_t>& items,
                                   const std::vector<std::pair<std::size_t, std::size_t>>& earlierLinks,
                                   std::size_t headings)
{
    constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> linkedIn(headings, kNone); // per heading: the body it was linked in last
    std::size_t earlier = 0;
    for (const std::size_t item : items) {
        Carried& carried = m_items.at(item);
        for (; earlier < earlierLinks.size() && earlierLinks[earlier].first <= carried.body; ++earlier)
            linkedIn[earlierLinks[earlier].second] = earlierLinks[earlier].first;
        for (Mention& mention : carried.mentions) {
            std::size_t& linked = linkedIn[mention.link.heading];
            if (linked == carried.body && !mention.spared) mention.repeated = true;
            else linked = carried.body;
        }
    }
}

std::vector<CSmartCarry::Span> CSmartCarry::CoveredSpans(const Carried& carried)
{
    std::vector<Span> spans = carried.covered;
    for (const Mention& mention : carried.mentions) spans.push_back({mention.link.begin, mention.link.end()});
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    return spans;
}

std::vector<CDroppedMention> CSmartCarry::Finish(COutline& outline,
                                                 const std::vector<std::pair<std::size_t, std::size_t>>& earlierLinks,
                                                 std::size_t headings, const RepeatedRecord& repeated)
{
    // The passes went through the items one batch after another; each item's mentions were handed on in the order
    // one pass takes them, since a batch's names all come before the next batch's in link order.
    std::vector<std::size_t> items;
    items.reserve(m_items.size());
    for (const auto& entry : m_items) items.push_back(entry.first);
    std::sort(items.begin(), items.end());
    ApplyOncePerBody(items, earlierLinks, headings);

    // One pass takes each item's drops together. It finds mentions by where they end, and for one end the longer
    // first, which is the order of the batches.
    std::stable_sort(m_dropped.begin(), m_dropped.end(), [](const Dropped& a, const Dropped& b) {
        if (a.item != b.item) return a.item < b.item;
        if (a.found != b.found) return a.found;
        return a.found && a.end < b.end;
    });
    std::vector<CDroppedMention> dropped;
    dropped.reserve(m_dropped.size());
    // Item by item: its links go into the outline, its drops are put in order, and what was carried for it is freed.
    constexpr std::size_t kEnd = std::numeric_limits<std::size_t>::max();
    std::size_t i = 0;
    std::size_t d = 0;
    while (i < items.size() || d < m_dropped.size()) {
        const std::size_t item =
            std::min(i < items.size() ? items[i] : kEnd, d < m_dropped.size() ? m_dropped[d].item : kEnd);
        const auto it = i < items.size() && items[i] == item ? m_items.find(items[i++]) : m_items.end();
        const Carried* carried = it == m_items.end() ? nullptr : &it->second;
        if (carried) {
            std::vector<CTextLink> links;
            for (const Mention& mention : carried->mentions)
                if (!mention.repeated) links.push_back(mention.link);
            std::sort(links.begin(), links.end(),
                      [](const CTextLink& a, const CTextLink& b) { return a.begin < b.begin; });
            outline.AddLinks(*carried->text, std::move(links));
        }
        std::vector<Span> covered;
        bool coveredMade = false;
        std::size_t next = 0; // the item's next mention, whose record as repeated is due
        const auto repeatedUpTo = [&](std::size_t end) {
            for (; next < end; ++next)
                if (carried->mentions[next].repeated) repeated(dropped, carried->body, carried->mentions[next]);
        };
        for (; d < m_dropped.size() && m_dropped[d].item == item; ++d) {
            Dropped& e = m_dropped[d];
            if (e.found) {
                if (carried && !coveredMade) {
                    covered = CoveredSpans(*carried);
                    coveredMade = true;
                }
                // One pass leaves out a mention dropped while found when its first or last byte is covered.
                if (!Covers(covered, e.begin) && !Covers(covered, e.end - 1)) dropped.push_back(std::move(e.record));
                continue;
            }
            if (carried) repeatedUpTo(e.begin);
            dropped.push_back(std::move(e.record));
        }
        if (carried) {
            repeatedUpTo(carried->mentions.size());
            m_items.erase(it);
        }
    }
    m_last = nullptr;
    return dropped;
}
