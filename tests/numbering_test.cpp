/*
 * Loads small outlines, numbers their headings and compares the heading texts that result.
 * Numbered runs load, numbering and reading in that order on the fixture's outline, and each load
 * starts the counting over. A root gets no number; its children count from 1.
 */
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace quillmere {

namespace {

class NumberingTest : public ::testing::Test, public OutlineFixture {
protected:
    std::vector<std::string> Numbered(const std::vector<std::string>& lines)
    {
        LoadLines(lines);
        NumberHeadings(outline);
        return Texts(outline, ITEM_HEADING);
    }
};

TEST_F(NumberingTest, WorkedExample)
{
    EXPECT_EQ(Numbered({".Guide", "..Setup", "...Install", "...Configure", "..Usage", "...Options", "....Flags",
                        "..Index"}),
              (std::vector<std::string>{"Guide", "1 Setup", "1.1 Install", "1.2 Configure", "2 Usage", "2.1 Options",
                                        "2.1.1 Flags", "3 Index"}));
    EXPECT_TRUE(outline.m_bNumbered);
}

TEST_F(NumberingTest, NumbersFollowParentIdsNotDepths)
{
    // Options and Paths both have four dots, yet Paths becomes 1.1.1, a child of Options, and
    // Registry, one dot shorter, 1.2. Two dots alone still count as a heading, with "." as its
    // text.
    EXPECT_EQ(Numbered({".Guide", "..Install", "....Options", "....Paths", "...Registry", "..Use", ".."}),
              (std::vector<std::string>{"Guide", "1 Install", "1.1 Options", "1.1.1 Paths", "1.2 Registry", "2 Use",
                                        "3 ."}));
}

TEST_F(NumberingTest, SkippedLevelsAndManySiblings)
{
    std::vector<std::string> lines = {".R", "..A", "....Deep"};
    for (int i = 0; i < 10; ++i) lines.push_back("...S");
    const std::vector<std::string> texts = Numbered(lines);
    EXPECT_EQ(texts[2], "1.1 Deep");
    EXPECT_EQ(texts.back(), "1.11 S");
    // The title's own two leading spaces stay behind the separating one: three after 10.
    EXPECT_EQ(Numbered({".R", "..a", "..b", "..c", "..d", "..e", "..f", "..g", "..h", "..i", "..  j"}).back(),
              "10   j");
}

TEST_F(NumberingTest, OnlyOncePerLoadAndOnlyHeadings)
{
    LoadLines({".R", "..A", "body"});
    NumberHeadings(outline);
    // Were the headings numbered again here, A would read "1 1 A".
    NumberHeadings(outline);
    EXPECT_EQ(Texts(outline, ITEM_HEADING), (std::vector<std::string>{"R", "1 A"}));
    EXPECT_EQ(Texts(outline, ITEM_TEXT), (std::vector<std::string>{"body\n"}));
}

TEST_F(NumberingTest, SecondRootStopsAtTheBottomOfTheStack)
{
    EXPECT_EQ(Numbered({".One", "..A", "...B", ".Two", "..C", "...D"}),
              (std::vector<std::string>{"One", "1 A", "1.1 B", "Two", "1 C", "1.1 D"}));
}

} // namespace

} // namespace quillmere
