/*
 * Takes nodes in turn from blocks of growing size and chains them by pointers, so a node's place
 * in its block need not match its place in the list.
 */
#include "outline/item_list.h"

#include <utility>

namespace quillmere {

namespace {
// Blocks grow from a few items, for small outlines, to a few thousand.
constexpr std::size_t kFirstBlock = 16;
constexpr std::size_t kLargestBlock = 4096;

// Doubles from 16: index 3 gives 128, index 7 gives 2048, and from index 8 on it stays at 4096.
std::size_t BlockSize(std::size_t index)
{
    return index >= 8 ? kLargestBlock : kFirstBlock << index;
}
} // namespace

COutlineItemList::Node& COutlineItemList::NewNode()
{
    // Emptiness is tested first, since without a block the last index would wrap around.
    if (m_blocks.empty() || m_usedInLastBlock == BlockSize(m_blocks.size() - 1)) {
        m_blocks.push_back(std::make_unique<Node[]>(BlockSize(m_blocks.size())));
        m_usedInLastBlock = 0;
    }
    return m_blocks.back()[m_usedInLastBlock++];
}

COutlineItemList& COutlineItemList::operator=(COutlineItemList&& other) noexcept
{
    m_blocks = std::move(other.m_blocks);
    m_usedInLastBlock = std::exchange(other.m_usedInLastBlock, 0);
    m_head = std::exchange(other.m_head, nullptr);
    m_tail = std::exchange(other.m_tail, nullptr);
    m_size = std::exchange(other.m_size, 0);
    other.m_blocks.clear();
    return *this;
}

COutlineItem& COutlineItemList::Append()
{
    if (m_tail != nullptr) return **InsertAfter(iterator(m_tail, this));
    Node& node = NewNode();
    m_head = m_tail = &node;
    m_size = 1;
    return node.item;
}

// pos must be at an item, since the null node of end() would be dereferenced here. Append relies
// on m_tail moving when pos is the last item.
COutlineItemList::iterator COutlineItemList::InsertAfter(iterator pos)
{
    Node& node = NewNode();
    Node& before = *pos.m_node;
    node.prev = &before;
    node.next = before.next;
    if (node.next != nullptr)
        node.next->prev = &node;
    else
        m_tail = &node;
    before.next = &node;
    ++m_size;
    return {&node, this};
}

} // namespace quillmere
