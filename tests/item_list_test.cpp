/*
 * Checks that an outline item list keeps each item at one address while others are inserted after
 * it or the list itself is moved. Pointers taken early are compared with what the iterators reach
 * later, and Ids turns a list into plain numbers so that a whole order is compared at once.
 */
#include "outline/item_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillmere {

namespace {

std::vector<int> Ids(const COutlineItemList& list)
{
    std::vector<int> ids;
    for (const COutlineItem* item : list) ids.push_back(item->m_nId);
    return ids;
}

TEST(ItemList, InsertsNextToItemsThatNeverMove)
{
    // Enough items to fill several blocks; every second one gets a neighbour inserted after it later.
    COutlineItemList list;
    std::vector<const COutlineItem*> appended;
    for (int id = 0; id < 100; id += 2) {
        COutlineItem& item = list.Append();
        item.m_nId = id;
        appended.push_back(&item);
    }
    for (auto pos = list.begin(); pos != list.end(); ++pos) {
        // Stepping onto the new item lets ++pos reach the next appended one. If pos stayed behind,
        // the loop would insert after its own insertions and never reach the end.
        pos = list.InsertAfter(pos);
        (*pos)->m_nId = (*std::prev(pos))->m_nId + 1;
    }
    std::vector<int> expected(100);
    for (int i = 0; i < 100; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(Ids(list), expected);
    EXPECT_EQ(list.size(), 100U);
    EXPECT_EQ(list.back()->m_nId, 99) << "inserting after the last item makes the new one the last";
    auto pos = list.begin();
    for (const COutlineItem* item : appended) {
        EXPECT_EQ(*pos, item) << "an item stays where it was created";
        // Item 0 sits at position 0, item 1 at 2, and so on; the last step goes from 98 to exactly
        // the end.
        std::advance(pos, 2);
    }

    std::vector<int> backwards;
    for (auto it = list.rbegin(); it != list.rend(); ++it) backwards.push_back((*it)->m_nId);
    EXPECT_EQ(backwards, std::vector<int>(expected.rbegin(), expected.rend()));
}

TEST(ItemList, MovingHandsOverTheItems)
{
    COutlineItemList list;
    list.Append().m_nId = 7;
    const COutlineItem* item = list.front();
    COutlineItemList other = std::move(list);
    EXPECT_EQ(other.front(), item);
    EXPECT_TRUE(list.empty()) << "a list moved from is empty and can be filled again";
    list.Append().m_nId = 1;
    EXPECT_EQ(Ids(list), (std::vector<int>{1}));
    EXPECT_EQ(Ids(other), (std::vector<int>{7}));
}

} // namespace

} // namespace quillmere
