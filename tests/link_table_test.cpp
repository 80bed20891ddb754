// The table of the text items' links: runs of many sizes side by side, replaced over and over.

#include "outline/item_list.h"
#include "outline/link_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillmere {

namespace {

// Links that tell their item and their place apart: begin is the place, heading the item.
std::vector<CTextLink> LinksFor(std::size_t item, std::size_t count, std::uint32_t round = 0)
{
    std::vector<CTextLink> links;
    for (std::size_t i = 0; i < count; ++i)
        links.push_back({static_cast<std::uint32_t>(i), round, static_cast<std::uint32_t>(item)});
    return links;
}

std::vector<CTextLink> Held(const CLinkTable& table, const COutlineItem& item)
{
    const std::span<const CTextLink> links = table.Of(item);
    return {links.begin(), links.end()};
}

TEST(LinkTableTest, EveryRunStaysWhereItWasWhileOthersComeAndGo)
{
    COutlineItemList items;
    std::vector<COutlineItem*> texts;
    for (int i = 0; i < 400; ++i) texts.push_back(&items.Append());
    CLinkTable table;
    EXPECT_TRUE(table.IsEmpty());
    // Sizes from one link to runs longer than a shared block holds, so that runs end blocks and take their own.
    const auto sizeOf = [](std::size_t item, std::uint32_t round) { return (item * 37 + round * 11) % 700 + 1; };
    for (std::uint32_t round = 0; round < 6; ++round) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Every third item loses its links in the odd rounds.
            const std::size_t count = round % 2 == 1 && i % 3 == 0 ? 0 : sizeOf(i, round);
            table.Set(*texts[i], LinksFor(i, count, round));
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::size_t count = round % 2 == 1 && i % 3 == 0 ? 0 : sizeOf(i, round);
            ASSERT_EQ(Held(table, *texts[i]), LinksFor(i, count, round)) << "item " << i << ", round " << round;
        }
    }
    EXPECT_FALSE(table.IsEmpty());
    for (COutlineItem* text : texts) table.Set(*text, {});
    EXPECT_TRUE(table.IsEmpty());
}

TEST(LinkTableTest, AnItemGivenPartOfItsOwnLinksKeepsThem)
{
    COutlineItemList items;
    const COutlineItem& text = items.Append();
    CLinkTable table;
    const std::vector<CTextLink> all = LinksFor(0, 3000);
    table.Set(text, all);
    // Replacing runs many times over leaves more unused room than links in use, which moves the runs.
    for (std::size_t keep = 2999; keep >= 1; keep -= 1 + keep / 3) table.Set(text, table.Of(text).first(keep));
    EXPECT_EQ(Held(table, text), std::vector<CTextLink>(all.begin(), all.begin() + 1));
}

TEST(LinkTableTest, ABlockOfRunsJoinsTheLinksItsItemsHave)
{
    COutlineItemList items;
    const COutlineItem& fresh = items.Append();
    const COutlineItem& linked = items.Append();
    const COutlineItem& last = items.Append();
    CLinkTable table;
    table.Set(linked, std::vector<CTextLink>{{0, 2, 7}, {10, 2, 7}});
    // fresh: two links; linked: one between and one after those it has; last: a run long enough for a block of
    // its own.
    CLinkBlocks blocks;
    const std::vector<CLinkTable::BlockRun> runs{
        {&fresh, blocks.Store(std::vector<CTextLink>{{0, 1, 1}, {5, 1, 1}}), 2},
        {&linked, blocks.Store(std::vector<CTextLink>{{4, 3, 8}, {20, 3, 8}}), 2},
        {&last, blocks.Store(std::vector<CTextLink>(600, {3, 3, 9})), 600},
    };
    blocks.ShrinkShared();
    table.Add(std::move(blocks), runs);
    EXPECT_EQ(Held(table, fresh), (std::vector<CTextLink>{{0, 1, 1}, {5, 1, 1}}));
    EXPECT_EQ(Held(table, linked), (std::vector<CTextLink>{{0, 2, 7}, {4, 3, 8}, {10, 2, 7}, {20, 3, 8}}));
    EXPECT_EQ(Held(table, last), (std::vector<CTextLink>(600, {3, 3, 9})));
}

} // namespace

} // namespace quillmere
