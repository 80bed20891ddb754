#include "outline/link_table.h"

#include <algorithm>

namespace {

// Links in a block that many runs share.
constexpr std::size_t kBlockLinks = 4096;
// A run longer than this takes a block of its own, so that a shared block wastes at most this much at its end.
constexpr std::size_t kLongestShared = kBlockLinks / 8;

} // namespace

void CLinkTable::Set(const COutlineItem& item, std::span<const CTextLink> links)
{
    // The new run is stored before the old one is let go, so that an allocation that fails leaves the item as it
    // was; the links may be those of the old run.
    const Run run{links.empty() ? nullptr : Store(links), static_cast<std::uint32_t>(links.size())};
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
    if (m_unused > kBlockLinks && m_unused > m_inUse) Compact();
}

const CTextLink* CLinkTable::Store(std::span<const CTextLink> links)
{
    if (links.size() > kLongestShared) {
        // The shared block in hand stays in hand: m_next points into it wherever it stands among the blocks.
        m_blocks.push_back(std::make_unique<CTextLink[]>(links.size()));
        std::copy(links.begin(), links.end(), m_blocks.back().get());
        return m_blocks.back().get();
    }
    if (links.size() > m_room) {
        m_blocks.push_back(std::make_unique<CTextLink[]>(kBlockLinks));
        m_next = m_blocks.back().get();
        m_room = kBlockLinks;
    }
    CTextLink* first = m_next;
    std::copy(links.begin(), links.end(), first);
    m_next += links.size();
    m_room -= links.size();
    return first;
}

void CLinkTable::Compact()
{
    CLinkTable fresh;
    fresh.m_runs.reserve(m_runs.size());
    for (const auto& [item, run] : m_runs) fresh.Set(*item, std::span<const CTextLink>(run.first, run.count));
    *this = std::move(fresh);
}
