/*
 * Checks which mentions of headings in body text become links, and to which heading each one
 * points. Link loads the lines, sorts the headings of that outline and links them in the sorted
 * order; Links and Items then read the outcome from the same outline. Where a test needs other
 * steps, it loads the lines and calls the passes itself. Expected targets are ids, which count
 * headings and body texts together from 0 in the order of the lines.
 */
#include "convert/mention_rules.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace quillmere {

namespace {

class LinksTest : public ::testing::Test, public OutlineFixture {
protected:
    // Loads the lines and runs the passes of an export up to the cross-links.
    void Link(const std::vector<std::string>& lines, bool noSelfLinks, CodePage cp = CodePage::Utf8)
    {
        // A test may call Link several times and expects ids from 0 each time, so a load has to
        // replace the outline left by the one before.
        LoadForLinking(lines, cp == CodePage::Utf8 ? EncodingMode::Utf8 : EncodingMode::Cp932);
        LinkHeadings(outline, SortHeadings(outline), noSelfLinks, pool);
    }

    // Each link as "text>target id".
    std::vector<std::string> Links() const
    {
        std::vector<std::string> links;
        // The namespace is spelled out because inside the class the plain name finds this method,
        // which hides the free function.
        for (const LinkView& link : quillmere::Links(outline)) links.push_back(link.text + ">" + std::to_string(link.target->m_nId));
        return links;
    }
};

const std::vector<std::string> kPets = {".Pets", "..Cat", "A cat.", "..Cat food", "Cat food for a Cat."};

TEST_F(LinksTest, WorkedExamplesWithAndWithoutSelfLinks)
{
    // The heading "Cat food" mentions itself and "Cat": with self links its own mention is linked first and hides
    // the "Cat" inside it; without, both "Cat"s are linked.
    struct Case {
        bool noSelfLinks;
        std::string firstLink;
        int firstTarget;
        std::string textAfterIt;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {false, "Cat food", 3, " for a ", {"Cat food>3", "Cat>1"}},
        {true, "Cat", 1, " food for a ", {"Cat>1", "Cat>1"}},
    };
    for (const Case& c : cases) {
        Link(kPets, c.noSelfLinks);
        // The body with id 4 is cut at its two links into three text pieces, which all keep id 4
        // and parent 3. A link's row holds its target's id in the second place.
        const std::vector<ItemView> expected = {
            {ITEM_HEADING, 0, -1, "Pets"},
            {ITEM_HEADING, 1, 0, "Cat"},
            {ITEM_TEXT, 2, 1, "<p>\nA cat.<br>\n</p>\n"},
            {ITEM_HEADING, 3, 0, "Cat food"},
            {ITEM_TEXT, 4, 3, "<p>\n"},
            {kLinkView, c.firstTarget, 3, c.firstLink},
            {ITEM_TEXT, 4, 3, c.textAfterIt},
            {kLinkView, 1, 3, "Cat"},
            {ITEM_TEXT, 4, 3, ".<br>\n</p>\n"},
        };
        EXPECT_EQ(Items(outline), expected) << "noSelfLinks " << c.noSelfLinks;
        EXPECT_EQ(Links(), c.links);
        EXPECT_EQ(outline.m_nLastId, 4) << "links take no ids";
    }
}

TEST_F(LinksTest, LinkOrderIsLongestFirstThenCharacterOrderThenLaterFirst)
{
    LoadLines({".Pets", "..Cat", "..Category", "..Dog", "..Ant", "..Cat"});
    // Level plays no part: "Category" has 8 bytes and "Pets" 4, then the four texts of 3 bytes
    // follow by character. Of the two "Cat"s, id 5 comes before id 1, so a search in this order
    // meets the later heading first.
    std::vector<std::pair<std::string, int>> order;
    for (const COutlineItem* h : SortHeadings(outline)) order.emplace_back(h->m_strText.str(), h->m_nId);
    EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{
                         {"Category", 2}, {"Pets", 0}, {"Ant", 4}, {"Cat", 5}, {"Cat", 1}, {"Dog", 3}}));
}

TEST_F(LinksTest, Cp932DoubleByteCharactersSortAfterSingleBytes)
{
    // Length counts bytes, not characters: the double-byte character ties with "ab" and "zz" at 2
    // and so comes before "R", which has 1.
    LoadLines({".R", "..\x83\x41", "..zz", "..ab"}, EncodingMode::Cp932); // "ア" and two ASCII texts of one length
    std::vector<std::string> order;
    for (const COutlineItem* h : SortHeadings(outline)) order.push_back(h->m_strText.str());
    EXPECT_EQ(order, (std::vector<std::string>{"ab", "zz", "\x83\x41", "R"}));
}

TEST_F(LinksTest, MentionsThatAreNoLinks)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        CodePage cp;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {"case matters", {".R", "..Cat", "a cat"}, CodePage::Utf8, {}},
        {"no match on a CP932 trail byte", {".R", "..A", "\x83\x41 and A"}, CodePage::Cp932, {"A>1"}},
        {"no match on a UTF-8 continuation", {".R", "..\xA9", "caf\xC3\xA9"}, CodePage::Utf8, {}},
        {"divided by a line end", {".R", "..Cat food", "Cat", "food"}, CodePage::Utf8, {}},
        {"br inside the line-break mark", {".R", "..br", "x", "br"}, CodePage::Utf8, {"br>1"}},
        {"p inside the paragraph marks", {".R", "..p", "a p"}, CodePage::Utf8, {"p>1"}},
        {"amp inside an entity", {".R", "..amp", "A & amp"}, CodePage::Utf8, {"amp>1"}},
        {"lt inside an entity", {".R", "..lt", "1 < 2 lt"}, CodePage::Utf8, {"lt>1"}},
        {"quot and gt", {".R", "..quot", "..gt", "\"x\" > y"}, CodePage::Utf8, {}},
        {"a whole entity is matched", {".R", "..A&B", "see A&B"}, CodePage::Utf8, {"A&amp;B>1"}},
        {"entity at the mention's end", {".R", "..A&", "A&B"}, CodePage::Utf8, {"A&amp;>1"}},
        {"a match may not end inside a character", {".R", "..\x83", "\x83\x41"}, CodePage::Cp932, {}},
    };
    for (const Case& c : cases) {
        // Self links are allowed because in the cases that expect a link the body stands directly
        // under the heading it mentions; with true those links would be left out.
        Link(c.lines, false, c.cp);
        EXPECT_EQ(Links(), c.links) << c.what;
    }
}

TEST(MentionRules, EdgesLieOutsideMarkupOnCharacterBoundaries)
{
    // "&amp;" spans bytes 1 to 5 and "<br>" bytes 7 to 10: a mention may begin or end at 0, 1, 6, 7, 11 and 12.
    std::vector<unsigned char> edges;
    // There is one flag for each byte and one for the end of the text: 1 + 5 + 1 + 4 + 1 bytes
    // give 13 flags.
    MarkMentionEdges(CodePage::Utf8, "x&amp;y<br>z", edges);
    EXPECT_EQ(edges, (std::vector<unsigned char>{1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1}));
    // Characters of three and two bytes across the eight bytes tested at once and the rest after them; a text longer
    // than the one before leaves none of its flags behind.
    MarkMentionEdges(CodePage::Utf8, "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE" "a\xC3\xA9", edges);
    // Four characters of three bytes, "a" and one of two bytes make 15 bytes, with edges at 0, 3,
    // 6, 9, 12, 13 and the end, 15.
    EXPECT_EQ(edges, (std::vector<unsigned char>{1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1}));
    // "ア" is 0x83 0x41 in CP932: its second byte is no edge. An "&" without its ";" runs to the end.
    MarkMentionEdges(CodePage::Cp932, "\x83\x41&x", edges);
    // The vector shrinks from 16 flags to 5. The last flag is 0 as well, since the unfinished
    // entity still covers the end of the text.
    EXPECT_EQ(edges, (std::vector<unsigned char>{1, 0, 1, 0, 0}));
}

TEST_F(LinksTest, MentionsAtTheEdgesLeaveEmptyTextItems)
{
    LoadLines({".R", "..Cat", "..S", "Cat"});
    // The bare text replaces the loaded one so that the mention touches both ends; paragraph marks
    // would leave text on either side of the link.
    outline.m_items.back()->m_strText = "Cat";
    LinkHeadings(outline, SortHeadings(outline), false, pool);
    const std::vector<ItemView> all = Items(outline);
    const std::vector<ItemView> tail(std::prev(all.end(), 3), all.end());
    EXPECT_EQ(tail, (std::vector<ItemView>{{ITEM_TEXT, 3, 2, ""}, {kLinkView, 1, 2, "Cat"}, {ITEM_TEXT, 3, 2, ""}}));
}

TEST_F(LinksTest, TagsAndLongerLinksHideMentions)
{
    LoadLines({".R", "..Cat", "..Cat food", "<b>Cat</b> Cat food Ca<i>x</i>t"});
    // Tags are split off while their "<" is still plain, and escaping comes before the line-break
    // and paragraph marks, which it would otherwise escape too. Of the body only "Cat food" is
    // linked: the first "Cat" stands between tags, and the last is divided by one.
    SplitTags(outline, pool);
    EscapeText(outline, pool);
    BreakLines(outline, pool);
    MarkParagraphs(outline, pool);
    LinkHeadings(outline, SortHeadings(outline), false, pool);
    EXPECT_EQ(Links(), (std::vector<std::string>{"Cat food>2"}));
}

TEST_F(LinksTest, EqualHeadingsLinkToTheLastOne)
{
    const std::vector<std::string> lines = {".R", "..Cat", "Cat here", "..Cat", "Cat there", "..S", "Cat"};
    Link(lines, false);
    EXPECT_EQ(Links(), (std::vector<std::string>{"Cat>3", "Cat>3", "Cat>3"}));
    // Without self links only the body of heading 3 changes: its own heading is ruled out, so the
    // mention falls back to the equal heading 1. The body of heading 1 still links to 3.
    Link(lines, true);
    EXPECT_EQ(Links(), (std::vector<std::string>{"Cat>3", "Cat>1", "Cat>3"}));
}

TEST_F(LinksTest, OnlyTheDirectBodyIsExcludedFromSelfLinks)
{
    // The first "Top" lies directly under heading 1 and stays plain. The second belongs to "Sub",
    // id 3, so it may link to 1 although "Sub" is itself below "Top".
    Link({".R", "..Top", "Top", "...Sub", "Top"}, true);
    EXPECT_EQ(Links(), (std::vector<std::string>{"Top>1"}));
    EXPECT_EQ(quillmere::Links(outline).at(0).item->m_nParentId, 3);
}

TEST_F(LinksTest, LinksNameTheirTargetHeadingAcrossPageAssignments)
{
    Link({".R", "..Cat", "..S", "see Cat"}, true);
    const COutlineItem* cat = *std::find_if(outline.m_items.begin(), outline.m_items.end(),
                                            [](const COutlineItem* item) { return item->m_strText.str() == "Cat"; });
    ASSERT_EQ(quillmere::Links(outline).size(), 1U);
    // The link holds an index into m_headings, not a page name, so pages can be assigned again
    // without linking again; the page is read from the heading afterwards.
    const COutlineItem* target = outline.m_headings.at(quillmere::Links(outline).front().link.heading);
    EXPECT_EQ(target, cat);
    AssignPages(outline, 1);
    EXPECT_EQ(target->m_page.str(), "Rcontent2.html");
    AssignPages(outline, 0);
    EXPECT_EQ(target->m_page.str(), "Rcontent.html");
}

TEST_F(LinksTest, ManyMentionsInOneBody)
{
    std::string body;
    for (int i = 0; i < 20000; ++i) body += "Cat ";
    Link({".R", "..Cat", "..S", body}, true);
    EXPECT_EQ(Links().size(), 20000U);
    // The body ends in "Cat ", so the piece after the last link begins with that space.
    EXPECT_EQ(Texts(outline, ITEM_TEXT).back(), " <br>\n</p>\n");
}

} // namespace

} // namespace quillmere
