// Large and hostile outlines: each is converted completely and correctly, never cut short or crashed.

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillmere {

namespace {

class LargeInputTest : public ::testing::Test, public OutlineFixture {
protected:
    // Loads and exports the text with numbering on, so headings below the root are expected with a
    // number in front, as in "1 Deep". A failed ASSERT leaves only this function, and the calling
    // test still goes on to its own checks.
    void Convert(std::string text, int splitLevel = 0)
    {
        fs.files[kSource] = std::move(text);
        Load();
        ASSERT_FALSE(outline.m_items.empty());
        options.splitLevel = splitLevel;
        options.numberItems = true;
        options.useStyleSheet = false;
        const ExportResult result = Export();
        ASSERT_TRUE(result.failures.empty());
        ASSERT_TRUE(result.indexWritten);
    }
    std::size_t Count(const std::string& page, const std::string& what) const
    {
        std::size_t n = 0;
        // Going on behind the match counts occurrences that do not overlap. An empty what would be
        // found at the same place for ever, so callers must pass some text.
        for (std::size_t p = page.find(what); p != std::string::npos; p = page.find(what, p + what.size())) ++n;
        return n;
    }
};

TEST_F(LargeInputTest, FiftyMegabyteOutline)
{
    // About one heading per 700 bytes; every body mentions two other headings.
    std::string text = ".Big\n";
    int headings = 0;
    // The links to expect. h / 2 + 1 and h / 3 + 1 are never above h, so a body mentions its own
    // heading or earlier ones: heading 1 names only itself and adds 0, heading 2 adds 6, and each
    // later one adds 12.
    std::size_t mentions = 0;
    while (text.size() < 50U << 20) {
        const int h = ++headings;
        text += std::string(static_cast<std::size_t>(2 + h % 3), '.') + "Topic " + std::to_string(h) + "\n";
        for (int line = 0; line < 6; ++line)
            text += "Some ordinary text about Topic " + std::to_string(h / 2 + 1) + " & <more> words, see Topic " +
                       std::to_string(h / 3 + 1) + " again, and plain filler text.\n";
        // A heading's mentions of itself stay text.
        mentions += 6 * ((h / 2 + 1 != h) + (h / 3 + 1 != h));
    }
    Convert(text, 1);
    // The root is the one heading that the loop did not count.
    EXPECT_EQ(static_cast<int>(Texts(outline, ITEM_HEADING).size()), headings + 1);
    const std::string tree = Page("Bigtree.html");
    EXPECT_EQ(Count(tree, "target=content>"), static_cast<std::size_t>(headings + 1));
    EXPECT_EQ(Texts(outline, kLinkView).size(), mentions);
}

TEST_F(LargeInputTest, TenMegabyteLines)
{
    const std::string line(10U << 20, 'x');
    // The long heading is mentioned in the root's body, its own body and the body of another heading.
    Convert(".Root\n" + line + "\n.." + line + "\n" + line + "<br>\n..Other\n" + line + "\n");
    const std::string page = Page("Rootcontent.html");
    EXPECT_NE(page.find("<h2>1 " + line + "</h2>"), std::string::npos);
    EXPECT_NE(page.find("<p>\n" + line + "<br><br>\n</p>\n"), std::string::npos) << "its own body";
    // The root's text takes id 1, so the long heading is 2. The two links stand in the bodies of
    // Root and Other.
    EXPECT_EQ(Count(page, "<a href=\"#000002\">" + line + "</a>"), 2U);
}

TEST_F(LargeInputTest, HundredThousandLeadingDots)
{
    Convert(".Root\n" + std::string(100000, '.') + "Deep\nbody\n..Back\n");
    const auto deep = std::find_if(outline.m_items.begin(), outline.m_items.end(),
                                   [](const auto& item) { return item->m_strText.str() == "1 Deep"; });
    ASSERT_NE(deep, outline.m_items.end());
    // The level keeps the full count of dots although the tag stops at h6. The skipped levels add
    // nothing to the numbering, so Deep is 1 and Back is 2. The ids run Root 0, Deep 1, its body
    // 2, Back 3.
    EXPECT_EQ((*deep)->m_nLevel, 100000);
    EXPECT_NE(Page("Rootcontent.html").find("<h6>1 Deep</h6>"), std::string::npos);
    EXPECT_NE(Page("Roottree.html").find("<li><a href=\"Rootcontent.html#000003\" target=content>2 Back</a>"),
              std::string::npos);
}

TEST_F(LargeInputTest, MillionHeadings)
{
    std::string text = ".Root\n";
    text.reserve(24U << 20);
    for (int i = 1; i <= 1000000; ++i) text += std::string(static_cast<std::size_t>(2 + i % 4), '.') + "H" + std::to_string(i) + "\n";
    Convert(text);
    EXPECT_EQ(Texts(outline, ITEM_HEADING).size(), 1000001U);
    EXPECT_EQ(Count(Page("Roottree.html"), "target=content>"), 1000001U);
    // With no bodies to take ids, heading H1 has id 1 and the last one 1000000, which needs a
    // seventh digit where smaller ids are padded to six.
    EXPECT_NE(Page("Rootcontent.html").find("<a name=\"1000000\"><hr></a>"), std::string::npos);
}

TEST_F(LargeInputTest, TwoHundredThousandMentionsInOneBody)
{
    std::string body;
    body.reserve(200000 * 6);
    // Even turns add Dog and odd ones Cat, which makes 100000 mentions of each.
    for (int i = 0; i < 200000; ++i) body += i % 2 ? "Cat, " : "Dog. ";
    Convert(".Root\n..Cat\n..Dog\n..Text\n" + body + "\n");
    EXPECT_EQ(Texts(outline, kLinkView).size(), 200000U);
    const std::string page = Page("Rootcontent.html");
    EXPECT_EQ(Count(page, "<a href=\"#000001\">Cat</a>"), 100000U);
    EXPECT_EQ(Count(page, "<a href=\"#000002\">Dog</a>"), 100000U);
}

TEST_F(LargeInputTest, NulAndInvalidMultiByteBytes)
{
    using namespace std::string_literals;
    // The s suffix gives the literal its full length; without it the text would end at the first
    // NUL. In Shift_JIS \x83 opens a two-byte character, and one stands alone right before a line
    // end, which must still end the line.
    const std::string text = ".R\0x\na\0b \x83\n..\x83\x5C\xFF\nbody \xFF\xFE \x83\x5C\x80\n"s;
    Convert(text);
    // The NUL in the title becomes an underscore in the page name but stays in the heading on the
    // page.
    const std::string page = Page(std::string("R_xcontent.html"));
    EXPECT_NE(page.find("<h1>R\0x</h1>"s), std::string::npos);
    EXPECT_NE(page.find("a\0b \x83<br>"s), std::string::npos);
    EXPECT_NE(page.find("<h2>1 \x83\x5C\xFF</h2>"), std::string::npos);
    EXPECT_NE(page.find("body \xFF\xFE \x83\x5C\x80<br>"), std::string::npos);
    EXPECT_EQ(outline.m_codePage, CodePage::Cp932);
}

} // namespace

} // namespace quillmere
