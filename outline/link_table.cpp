#include "outline/link_table.h"

#include <algorithm>
#include <iterator>

namespace quillmere {

namespace {

// Unused room, in links, that is left in the blocks before runs are moved to give it back.
constexpr std::size_t kMostUnused = 4096;

} // namespace

void CLinkTable::Set(const COutlineItem& item, std::span<const CTextLink> links)
{
    Replace(item, links);
    CompactIfWasteful();
}

void CLinkTable::Add(CLinkBlocks blocks, std::span<const BlockRun> runs)
{
    // The blocks are kept whole; a run whose item has links already is merged with them into a run of its own, and
    // its room in the blocks stays unused.
    const std::uint32_t first = m_blocks.Append(std::move(blocks));
    // The table grows once for the runs, instead of rehashing all it holds several times over; and at least to
    // twice its size, since a table reserved to the exact size rehashes again at every later Add, and a link pass
    // adds the runs of each of its threads' runs of items one after the other.
    const std::size_t needed = m_runs.size() + runs.size();
    if (static_cast<float>(needed) > static_cast<float>(m_runs.bucket_count()) * m_runs.max_load_factor())
        m_runs.reserve(std::max(needed, 2 * m_runs.size()));
    std::vector<CTextLink> merged;
    for (const auto& [item, place, count] : runs) {
        const std::span<const CTextLink> links(m_blocks.At({first + place.block, place.offset}), count);
        const auto it = m_runs.find(item);
        if (it == m_runs.end()) {
            m_runs.emplace(item, Run{links.data(), count});
            m_inUse += count;
            continue;
        }
        const std::span<const CTextLink> held(it->second.first, it->second.count);
        merged.clear();
        merged.reserve(held.size() + links.size());
        std::merge(held.begin(), held.end(), links.begin(), links.end(), std::back_inserter(merged),
                   [](const CTextLink& a, const CTextLink& b) { return a.begin < b.begin; });
        m_unused += count;
        Replace(*item, merged);
    }
    CompactIfWasteful();
}

void CLinkTable::Replace(const COutlineItem& item, std::span<const CTextLink> links)
{
    // The new run is stored before the old one is let go, so that an allocation that fails leaves the item as it
    // was; the links may be those of the old run.
    const Run run{links.empty() ? nullptr : m_blocks.At(m_blocks.Store(links)),
                  static_cast<std::uint32_t>(links.size())};
    const auto it = m_runs.find(&item);
    if (it != m_runs.end()) {
        m_inUse -= it->second.count;
        m_unused += it->second.count;
        if (links.empty())
            m_runs.erase(it);
        else
            it->second = run;
    } else if (!links.empty()) {
        m_runs.emplace(&item, run);
    }
    m_inUse += links.size();
}

void CLinkTable::CompactIfWasteful()
{
    if (m_unused <= kMostUnused || m_unused <= m_inUse) return;
    CLinkTable fresh;
    fresh.m_runs.reserve(m_runs.size());
    for (const auto& [item, run] : m_runs) fresh.Replace(*item, std::span<const CTextLink>(run.first, run.count));
    *this = std::move(fresh);
}

} // namespace quillmere
