#pragma once

#include "outline/link_blocks.h"
#include "outline/text_link.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace quillmere {

class COutlineItem;

// The links of the text items that hold any, found by the item's address. The links of an item are one run in
// blocks that many items share, so a linked item pays a table entry and 12 bytes a link, not a heap block of its
// own. Blocks never move: a run stays where it is while others are added. The runs that replaced links leave behind
// are given back once they outnumber the links in use.
class CLinkTable {
public:
    // The links of an item among blocks made elsewhere.
    struct BlockRun {
        const COutlineItem* item;
        CLinkBlocks::Place place;
        std::uint32_t count;
    };

    std::span<const CTextLink> Of(const COutlineItem& item) const
    {
        const auto it = m_runs.find(&item);
        return it == m_runs.end() ? std::span<const CTextLink>()
                                  : std::span<const CTextLink>(it->second.first, it->second.count);
    }
    // Gives the item the links, in text order, in place of those it had; none takes its links away.
    void Set(const COutlineItem& item, std::span<const CTextLink> links);
    // Adds links made elsewhere without copying them: the runs, in blocks, each in text order and overlapping none
    // of the links its item has.
    void Add(CLinkBlocks blocks, std::span<const BlockRun> runs);
    bool IsEmpty() const { return m_runs.empty(); }

private:
    struct Run {
        const CTextLink* first;
        std::uint32_t count;
    };

    // Set without giving back the room of the runs replaced.
    void Replace(const COutlineItem& item, std::span<const CTextLink> links);
    // Moves every run in use into new blocks, without the room of the runs replaced, once that room is large.
    void CompactIfWasteful();

    std::unordered_map<const COutlineItem*, Run> m_runs;
    CLinkBlocks m_blocks;
    std::size_t m_inUse = 0;  // links that the runs hold
    std::size_t m_unused = 0; // links stored in runs that were replaced
};

} // namespace quillmere
