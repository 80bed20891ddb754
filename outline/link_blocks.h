#pragma once

#include "outline/text_link.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quillmere {

// Runs of links in blocks whose room is reserved once, so that a stored run never moves and no block is ever grown
// by copying (which would leave the old room behind on the heap): short runs share blocks of 4,096 links, a long
// one takes a block of its own.
class CLinkBlocks {
public:
    struct Place {
        std::uint32_t block;
        std::uint32_t offset;
    };

    Place Store(std::span<const CTextLink> links);
    // The same, but a long run whose room is of its exact size becomes a block as it is, without a copy; links is
    // left empty or as it was.
    Place Store(std::vector<CTextLink>&& links);
    const CTextLink* At(Place place) const { return m_blocks[place.block].data() + place.offset; }
    // Gives back the room left at the end of the shared block in hand, which moves with the runs in it; the next
    // short run starts a block of its own.
    void ShrinkShared();
    // Takes over the blocks of other, behind these; returns the number that its first block now has.
    std::uint32_t Append(CLinkBlocks&& other);

private:
    static constexpr std::size_t kNoBlock = static_cast<std::size_t>(-1);

    std::vector<std::vector<CTextLink>> m_blocks;
    std::size_t m_shared = kNoBlock; // the block that short runs go into
};

} // namespace quillmere
