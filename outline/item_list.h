#pragma once

#include "outline/outline_item.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace quillmere {

// The owning list of an outline's items, in document order. Items live in blocks that the list allocates a few
// thousand at a time and are chained in list order, so a large outline pays no heap block per item and inserting
// next to an item is constant time. An item never moves: positions and pointers to items stay valid while items
// are added, until the list is destroyed.
class COutlineItemList {
    struct Node {
        COutlineItem item;
        Node* prev = nullptr;
        Node* next = nullptr;
    };

public:
    // Yields a pointer to each item, so that (*pos)->field and item->field read as for a list of item pointers.
    template <bool Const>
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = std::conditional_t<Const, const COutlineItem*, COutlineItem*>;
        using difference_type = std::ptrdiff_t;
        using reference = value_type;
        using pointer = void;

        Iterator() = default;
        Iterator(const Iterator&) = default;
        Iterator& operator=(const Iterator&) = default;
        // A position for reading is made from one for writing.
        template <bool C = Const>
            requires C
        Iterator(const Iterator<false>& other) : m_node(other.m_node), m_list(other.m_list)
        {
        }

        value_type operator*() const { return &m_node->item; }
        Iterator& operator++()
        {
            m_node = m_node->next;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        Iterator& operator--()
        {
            m_node = m_node != nullptr ? m_node->prev : m_list->m_tail;
            return *this;
        }
        Iterator operator--(int)
        {
            Iterator before = *this;
            --*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_node == b.m_node; }

    private:
        friend class COutlineItemList;
        friend class Iterator<!Const>;
        Iterator(Node* node, const COutlineItemList* list) : m_node(node), m_list(list) {}

        Node* m_node = nullptr; // null: the end
        const COutlineItemList* m_list = nullptr;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;
    using reverse_iterator = std::reverse_iterator<iterator>;

    COutlineItemList() = default;
    COutlineItemList(COutlineItemList&& other) noexcept { *this = std::move(other); }
    COutlineItemList& operator=(COutlineItemList&& other) noexcept;

    iterator begin() { return {m_head, this}; }
    iterator end() { return {nullptr, this}; }
    const_iterator begin() const { return {m_head, this}; }
    const_iterator end() const { return {nullptr, this}; }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }

    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    COutlineItem* front() { return &m_head->item; }
    const COutlineItem* front() const { return &m_head->item; }
    COutlineItem* back() { return &m_tail->item; }
    const COutlineItem* back() const { return &m_tail->item; }

    // A new item with the values of a new item, at the end of the list, or directly after the item at pos.
    COutlineItem& Append();
    iterator InsertAfter(iterator pos);

private:
    Node& NewNode();

    std::vector<std::unique_ptr<Node[]>> m_blocks;
    std::size_t m_usedInLastBlock = 0;
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    std::size_t m_size = 0;
};

} // namespace quillmere
