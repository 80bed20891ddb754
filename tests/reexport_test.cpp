// A second and later Export of one loaded outline.

#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace quillmere {

namespace {

class ReexportTest : public ::testing::Test, public OutlineFixture {};

// The first export takes the file prefix from the raw root text and escapes that text where it is
// stored, so the next export names its files after "Q&amp;A". The title shows that nothing is
// escaped a second time.
TEST_F(ReexportTest, PrefixIsTakenFromTheEscapedRootNextTime)
{
    LoadLines({".Q&A", "text"});
    options.allowTags = false;
    options.useStyleSheet = false;
    Export();
    EXPECT_EQ(outline.m_strIndexFile.str(), "Q&Aindex.html");
    Export();
    EXPECT_EQ(outline.m_strIndexFile.str(), "Q&amp;Aindex.html");
    EXPECT_EQ(fs.files.count("/docs/Q&amp;Acontent1.html"), 1U);
    EXPECT_NE(Page("Q&amp;Aindex.html").find("<title>Q&amp;A</title>"), std::string::npos);
}

TEST_F(ReexportTest, UnchangedOptionsWriteTheSamePages)
{
    LoadLines({".Guide", "Use <b>Setup</b> & Setup.", "..Setup", "Setup again", "...Deep", "text"});
    options.splitLevel = 2;
    options.numberItems = true;
    options.styleSheet = "Guide.css";
    Export();
    // A copy, since the second export writes into the same map.
    const auto first = fs.files;
    const int lastId = outline.m_nLastId;
    Export();
    EXPECT_EQ(fs.files, first);
    EXPECT_EQ(Texts(outline, ITEM_HEADING), (std::vector<std::string>{"Guide", "1 Setup", "1.1 Deep"}))
        << "numbered once";
    // Tag passthrough reads the marks of the first export as elements now; the pages do not change.
    EXPECT_GT(outline.m_nLastId, lastId);
    // A body without a link comes back as one p element; where a link lies inside, only elements
    // clear of it are cut out, here b and br.
    EXPECT_EQ(Texts(outline, ITEM_TAG), (std::vector<std::string>{"<b>Setup</b>", "<br>",
                                                                    "<p>\nSetup again<br>\n</p>", "<p>\ntext<br>\n</p>"}));
}

TEST_F(ReexportTest, LinksStayWithTheirTextWhenALaterExportCutsTags)
{
    LoadLines({".R", "..Cat", "..Dog", "Cat", "see Cat"});
    options.splitLevel = 0;
    options.allowTags = false;
    options.useStyleSheet = false;
    Export();
    const std::string page = Page("Rcontent.html");
    options.allowTags = true;
    Export();
    EXPECT_EQ(Page("Rcontent.html"), page);
    const std::vector<ItemView> all = Items(outline);
    // Skips the three headings. Text 3 is cut into items 3 to 7, and each link moves to the piece
    // that holds its Cat. A linked text is viewed as the part before, the link and the part after,
    // so ids 3 and 5 appear twice, each with an empty rest.
    EXPECT_EQ(std::vector<ItemView>(all.begin() + 3, all.end()),
              (std::vector<ItemView>{{ITEM_TEXT, 3, 2, "<p>\n"},
                                     {kLinkView, 1, 2, "Cat"},
                                     {ITEM_TEXT, 3, 2, ""},
                                     {ITEM_TAG, 4, 2, "<br>"},
                                     {ITEM_TEXT, 5, 2, "\nsee "},
                                     {kLinkView, 1, 2, "Cat"},
                                     {ITEM_TEXT, 5, 2, ""},
                                     {ITEM_TAG, 6, 2, "<br>"},
                                     {ITEM_TEXT, 7, 2, "\n</p>\n"}}));
}

TEST_F(ReexportTest, SelfMentionsAreLinkedOnceTheOptionIsCleared)
{
    LoadLines({".R", "..Cat", "Cat and Cat", "..Dog", "a Cat"});
    options.splitLevel = 0;
    options.allowTags = false;
    options.useStyleSheet = false;
    Export();
    EXPECT_EQ(Texts(outline, kLinkView).size(), 1U);
    options.noSelfLinks = false;
    Export();
    // The link of the first export is kept and not made again: one mention below Dog and two below
    // Cat itself give 3.
    EXPECT_EQ(Texts(outline, kLinkView).size(), 3U);
    EXPECT_NE(Page("Rcontent.html").find("<a href=\"#000001\">Cat</a> and <a href=\"#000001\">Cat</a>"),
              std::string::npos);
}

TEST_F(ReexportTest, NumberingRunsOnceAndOnlyWhenAsked)
{
    LoadLines({".R", "..A", "..B", "see A"});
    options.splitLevel = 0;
    options.allowTags = false;
    options.useStyleSheet = false;
    Export();
    EXPECT_FALSE(outline.m_bNumbered);
    options.numberItems = true;
    Export();
    EXPECT_EQ(Texts(outline, ITEM_HEADING), (std::vector<std::string>{"R", "1 A", "2 B"}));
    EXPECT_EQ(Texts(outline, kLinkView), (std::vector<std::string>{"A"})) << "the link keeps its text";
    // Switching the option off does not take the numbers away, and switching it on again does not
    // turn "1 A" into "1 1 A".
    options.numberItems = false;
    Export();
    options.numberItems = true;
    Export();
    EXPECT_EQ(Texts(outline, ITEM_HEADING), (std::vector<std::string>{"R", "1 A", "2 B"}));
}

TEST_F(ReexportTest, AnotherSplitLevelMovesItemsAndKeepsOldPages)
{
    LoadLines({".R", "..A", "see B", "..B", "see A"});
    options.allowTags = false;
    options.useStyleSheet = false;
    Export();
    EXPECT_NE(Page("Rcontent2.html").find("<a href=\"Rcontent3.html#000003\" target=content>B</a>"),
              std::string::npos);
    options.splitLevel = 0;
    // A link holds its heading's index and no page address, so the one made by the first export
    // follows B into the single page, where the anchor alone is enough.
    Export();
    EXPECT_NE(Page("Rcontent.html").find("<a href=\"#000003\">B</a>"), std::string::npos)
        << "the earlier link now reads the target's new page";
    EXPECT_EQ(fs.files.count("/docs/Rcontent2.html"), 1U) << "pages of the earlier export stay on disk";
}

TEST_F(ReexportTest, TagsAllowedOnlyLaterDoNotBringTheBodysTagsThrough)
{
    // The first export turns the body's b tags into entities in the stored text, so the later one
    // finds no tag to pass through.
    LoadLines({".R", "a <b>x</b>"});
    options.splitLevel = 0;
    options.allowTags = false;
    options.useStyleSheet = false;
    Export();
    options.allowTags = true;
    Export();
    EXPECT_NE(Page("Rcontent.html").find("a &lt;b&gt;x&lt;/b&gt;<br>"), std::string::npos);
}

} // namespace

} // namespace quillmere
