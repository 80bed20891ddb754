#pragma once

#include "outline/text_link.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class COutlineItem;

// The links of the text items that hold any, found by the item's address. The links of an item are one run in
// blocks that many items share, so a linked item pays a table entry and 12 bytes a link, not a heap block of its
// own. Blocks never move: a run stays where it is while others are added. The runs that replaced links leave behind
// are given back once they outnumber the links in use.
class CLinkTable {
public:
    std::span<const CTextLink> Of(const COutlineItem& item) const
    {
        const auto it = m_runs.find(&item);
        return it == m_runs.end() ? std::span<const CTextLink>()
                                  : std::span<const CTextLink>(it->second.first, it->second.count);
    }
    // Gives the item the links, in text order, in place of those it had; none takes its links away.
    void Set(const COutlineItem& item, std::span<const CTextLink> links);
    bool Empty() const { return m_runs.empty(); }

private:
    struct Run {
        const CTextLink* first;
        std::uint32_t count;
    };

    // Copies the links into the blocks.
    const CTextLink* Store(std::span<const CTextLink> links);
    // Moves every run in use into new blocks, without the room of the runs replaced.
    void Compact();

    std::unordered_map<const COutlineItem*, Run> m_runs;
    std::vector<std::unique_ptr<CTextLink[]>> m_blocks;
    std::size_t m_room = 0;      // links that still fit into the shared block in hand
    CTextLink* m_next = nullptr; // where the next run in that block begins
    std::size_t m_inUse = 0;  // links that the runs hold
    std::size_t m_unused = 0; // links stored in runs that were replaced
};
