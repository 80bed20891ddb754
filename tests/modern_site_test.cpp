// The places, pages and ids that the modern layout gives the headings of an exported outline.

#include "html/modern_site.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmere {

namespace {

struct HeadingView {
    std::string text;
    int parent;
    int depth;
    int page;
    std::string id;
    bool operator==(const HeadingView&) const = default;
};

std::ostream& operator<<(std::ostream& os, const HeadingView& h)
{
    return os << "{\"" << h.text << "\", parent " << h.parent << ", depth " << h.depth << ", page " << h.page
              << ", \"" << h.id << "\"}";
}

class ModernSiteTest : public ::testing::Test, public OutlineFixture {
protected:
    CModernSite Export(int splitLevel, bool numberItems, const std::string& language = "")
    {
        options.splitLevel = splitLevel;
        options.allowTags = false;
        options.numberItems = numberItems;
        options.useStyleSheet = false;
        options.language = language;
        OutlineFixture::Export();
        return BuildModernSite(outline, options);
    }

    static std::vector<HeadingView> Headings(const CModernSite& site)
    {
        std::vector<HeadingView> views;
        for (const CModernHeading& h : site.headings)
            views.push_back({h.item->m_strText.str(), h.parent, h.depth, h.page, h.id});
        return views;
    }
};

// Levels skip (Details at four dots under a two-dot heading) and texts repeat on one page and across pages.
const std::vector<std::string> kOutline = {
    ".Guide", "Welcome, see Usage.", "..Usage", "....Details", "...Usage", "text", "...Usage", "..Q&A", "Usage."};

TEST_F(ModernSiteTest, PlacesPagesAndIdsAtSplitLevelOne)
{
    LoadLines(kOutline);
    const CModernSite site = Export(1, false);
    EXPECT_EQ(Headings(site), (std::vector<HeadingView>{
                                  {"Guide", -1, 1, 0, "guide"},
                                  {"Usage", 0, 2, 1, "usage"},
                                  {"Details", 1, 3, 1, "details"},
                                  {"Usage", 1, 3, 1, "usage-2"},
                                  {"Usage", 1, 3, 1, "usage-3"},
                                  {"Q&amp;A", 0, 2, 2, "q-a"},
                              }));
    ASSERT_EQ(site.pages.size(), 3U);
    EXPECT_EQ(site.pages[2].str(), "Guidecontent3.html");
    EXPECT_EQ(site.language, "en");
}

TEST_F(ModernSiteTest, OnePageMakesEveryIdUniqueAndNumbersStayOutOfIds)
{
    LoadLines(kOutline);
    const CModernSite site = Export(0, true);
    std::vector<std::string> ids;
    for (const CModernHeading& h : site.headings) ids.push_back(h.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"guide", "usage", "details", "usage-2", "usage-3", "q-a"}));
    EXPECT_EQ(site.headings[2].item->m_strText.str(), "1.1 Details");
    EXPECT_EQ(site.pages.size(), 1U);
}

TEST_F(ModernSiteTest, LinksFindTheirTargetHeading)
{
    LoadLines(kOutline);
    const CModernSite site = Export(1, false);
    std::vector<std::string> targets;
    for (const LinkView& link : Links(outline)) {
        const CModernHeading& target = site.headings.at(link.link.heading);
        EXPECT_EQ(target.item, link.target);
        targets.push_back(std::string(site.pages[static_cast<std::size_t>(target.page)].str()) + "#" + target.id);
    }
    EXPECT_EQ(targets, (std::vector<std::string>{"Guidecontent2.html#usage-3", "Guidecontent2.html#usage-3"}));
}

// A heading whose text is a numeric anchor of its page must not take the anchor's place.
TEST_F(ModernSiteTest, IdsStayClearOfNumericAnchorsAndPageElements)
{
    LoadLines({".Root", "..000002", "..qm-nav", "..000003"}); // ids 0 to 3
    const CModernSite site = Export(0, false);
    std::vector<std::string> ids;
    for (const CModernHeading& h : site.headings) ids.push_back(h.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"root", "000002-2", "qm-nav-2", "000003-2"}));
}

// A second root starts the ids again: its headings repeat numeric anchors of the first root's on the same page.
TEST_F(ModernSiteTest, SecondRootLeavesEachNumericAnchorToTheFirstHeadingWithIt)
{
    LoadLines({".Root", "..Part", ".Second", "..Part"});
    const CModernSite site = Export(0, false);
    std::vector<std::pair<int, bool>> anchors;
    for (const CModernHeading& h : site.headings) anchors.emplace_back(h.item->m_nId, h.anchored);
    EXPECT_EQ(anchors, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {0, false}, {1, false}}));
    EXPECT_EQ(Headings(site), (std::vector<HeadingView>{{"Root", -1, 1, 0, "root"},
                                                        {"Part", 0, 2, 0, "part"},
                                                        {"Second", -1, 1, 0, "second"},
                                                        {"Part", 2, 2, 0, "part-2"}}));
}

TEST_F(ModernSiteTest, LanguageFromTheTextUnlessGiven)
{
    struct Case {
        std::vector<std::string> lines;
        std::string given;
        std::string language;
    };
    const std::vector<Case> cases = {
        {{".Notes", "plain text"}, "", "en"},
        {{".Notes", "..Later", "本文です。"}, "", "ja"},
        {{".覚え書き"}, "", "ja"},
        {{".覚え書き"}, "en-GB", "en-GB"},
    };
    for (const Case& c : cases) {
        LoadLines(c.lines);
        EXPECT_EQ(Export(1, false, c.given).language, c.language) << c.lines.front();
    }
}

// Each page's first heading is its h1; below it the headings follow their depth, at most h6, and a second root on
// the same page is no second h1.
TEST_F(ModernSiteTest, FirstHeadingOfEachPageIsItsH1)
{
    LoadLines({".Guide", "..Usage", "...Options", "....a", ".....b", "......c", ".......d", "..Later", ".Second"});
    const auto levels = [](const CModernSite& site) {
        std::vector<int> out;
        for (const CModernHeading& h : site.headings) out.push_back(h.level);
        return out;
    };
    EXPECT_EQ(levels(Export(1, false)), (std::vector<int>{1, 1, 2, 3, 4, 5, 6, 1, 1}));
    EXPECT_EQ(levels(Export(0, false)), (std::vector<int>{1, 2, 3, 4, 5, 6, 6, 2, 2}));
}

// However deep an outline nests, the tree shows at most kDeepestNesting levels, deeper headings beside each
// other under their ancestor at that depth.
TEST_F(ModernSiteTest, NestingStopsAtTheDeepestLevel)
{
    std::vector<std::string> lines;
    for (int level = 1; level <= kDeepestNesting + 50; ++level) lines.push_back(std::string(level, '.') + "h");
    LoadLines(lines);
    const CModernSite site = Export(1, false);
    ASSERT_EQ(site.headings.size(), lines.size());
    for (std::size_t i = 0; i < site.headings.size(); ++i) {
        const int shown = static_cast<int>(std::min<std::size_t>(i + 1, kDeepestNesting + 1));
        EXPECT_EQ(site.headings[i].depth, shown) << i;
        EXPECT_EQ(site.headings[i].parent, std::min(static_cast<int>(i), kDeepestNesting) - 1) << i;
    }
}

// A site whose title heading has no body text opens on the first page that has some, not on the title alone.
TEST_F(ModernSiteTest, SiteOpensWhereTheTextBegins)
{
    struct Case {
        std::vector<std::string> lines;
        std::size_t startPage;
    };
    const std::vector<Case> cases = {
        {{".Guide", "Welcome.", "..Usage"}, 0},
        {{".Guide", "..Usage", "text"}, 1},
        {{".Guide", "", "  ", "..Part", "..Usage", "text"}, 2},
        {{".Guide", "..Usage"}, 0},
    };
    for (const Case& c : cases) {
        LoadLines(c.lines);
        EXPECT_EQ(Export(1, false).startPage, c.startPage) << c.lines[1];
    }
}

} // namespace

} // namespace quillmere
