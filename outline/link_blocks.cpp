#include "outline/link_blocks.h"

#include <algorithm>
#include <iterator>

namespace quillmere {

namespace {

// Links in a block that many runs share.
constexpr std::size_t kBlockLinks = 4096;
// A run longer than this takes a block of its own, so that a shared block wastes at most this much at its end.
constexpr std::size_t kLongestShared = kBlockLinks / 8;

} // namespace

CLinkBlocks::Place CLinkBlocks::Store(std::span<const CTextLink> links)
{
    if (links.size() > kLongestShared) {
        m_blocks.emplace_back(links.begin(), links.end());
        return {LinkOffset(m_blocks.size() - 1), 0};
    }
    if (m_shared == kNoBlock || m_blocks[m_shared].capacity() - m_blocks[m_shared].size() < links.size()) {
        std::vector<CTextLink> block;
        block.reserve(kBlockLinks);
        m_blocks.push_back(std::move(block));
        m_shared = m_blocks.size() - 1;
    }
    // Within the room reserved, so nothing moves; the links may stand earlier in the same block.
    std::vector<CTextLink>& shared = m_blocks[m_shared];
    const std::size_t at = shared.size();
    shared.resize(at + links.size());
    std::copy(links.begin(), links.end(), shared.begin() + static_cast<std::ptrdiff_t>(at));
    return {LinkOffset(m_shared), LinkOffset(at)};
}

CLinkBlocks::Place CLinkBlocks::Store(std::vector<CTextLink>&& links)
{
    if (links.size() <= kLongestShared || links.capacity() != links.size())
        return Store(std::span<const CTextLink>(links));
    m_blocks.push_back(std::move(links));
    return {LinkOffset(m_blocks.size() - 1), 0};
}

void CLinkBlocks::ShrinkShared()
{
    if (m_shared == kNoBlock) return;
    m_blocks[m_shared].shrink_to_fit();
    m_shared = kNoBlock;
}

std::uint32_t CLinkBlocks::Append(CLinkBlocks&& other)
{
    const std::uint32_t first = LinkOffset(m_blocks.size());
    m_blocks.insert(m_blocks.end(), std::make_move_iterator(other.m_blocks.begin()),
                    std::make_move_iterator(other.m_blocks.end()));
    other.m_blocks.clear();
    other.m_shared = kNoBlock;
    return first;
}

} // namespace quillmere
