/*
 * Checks how SplitTags cuts the text items of an outline at recognised HTML elements. A table
 * gives one body line per test with the text and tag pieces expected from it; two plain tests fix
 * the ids of the new items and the cutting of a body with a thousand tags. Each test loads a small
 * outline through OutlineFixture and runs just that pass.
 */
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace quillmere {

namespace {

// T and G stand for text and tag items, in list order.
struct TagCase {
    std::string body;
    std::vector<std::pair<char, std::string>> items; // empty: the text item is left unchanged
};

// GoogleTest finds this overload through the namespace of TagCase, so the two must stay together;
// a failing row is then shown by its body.
void PrintTo(const TagCase& c, std::ostream* os)
{
    *os << '"' << c.body << '"';
}

class TagsTest : public ::testing::TestWithParam<TagCase>, public OutlineFixture {};

TEST_P(TagsTest, CutsRecognisedElements)
{
    const TagCase& c = GetParam();
    // The body line is stored without its line end, so the last item of a split ends in "\n".
    fs.files[kSource] = ".R\n" + c.body + "\n";
    Load();
    SplitTags(outline, pool);
    std::vector<std::pair<char, std::string>> got;
    // Skips the first item, the heading R.
    for (auto it = std::next(outline.m_items.begin()); it != outline.m_items.end(); ++it)
        got.emplace_back((*it)->m_nKind == ITEM_TAG ? 'G' : 'T', (*it)->m_strText.str());
    std::vector<std::pair<char, std::string>> want = c.items;
    if (want.empty()) want = {{'T', c.body}};
    // "y" becomes "y\n", and after a body that ends in a tag the last text item is "\n" alone.
    want.back().second += "\n";
    EXPECT_EQ(got, want);
}

// A closing tag in the opening tag's spelling wins over an earlier one in other case, so "<b>x</B>
// y</b>" is one piece, while "<b>a<b>b</b>c</b>" ends at the first "</b>". Tests are named by row
// index, so a row put in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    ElementTable, TagsTest,
    ::testing::Values(
        TagCase{"a <b>bold</b> c", {{'T', "a "}, {'G', "<b>bold</b>"}, {'T', " c"}}},
        TagCase{"x<br>y", {{'T', "x"}, {'G', "<br>"}, {'T', "y"}}},
        TagCase{"<!-- c -->", {{'T', ""}, {'G', "<!-- c -->"}, {'T', ""}}},
        TagCase{"<!-- a > b -->", {{'T', ""}, {'G', "<!-- a > b -->"}, {'T', ""}}},
        TagCase{"<!--c-->", {}},
        TagCase{"<img src=a.gif>", {{'T', ""}, {'G', "<img src=a.gif>"}, {'T', ""}}},
        TagCase{"<img alt='a>b'>", {{'T', ""}, {'G', "<img alt='a>"}, {'T', "b'>"}}},
        TagCase{"<br />", {{'T', ""}, {'G', "<br />"}, {'T', ""}}},
        TagCase{"<br/>", {}},
        TagCase{"<HR>", {}},
        TagCase{"<p>Intro", {}},
        TagCase{"<b>x</B>", {{'T', ""}, {'G', "<b>x</B>"}, {'T', ""}}},
        TagCase{"<B>x</b>", {}},
        TagCase{"<Font>x</FONT>", {{'T', ""}, {'G', "<Font>x</FONT>"}, {'T', ""}}},
        TagCase{"<b>x</B> y</b>", {{'T', ""}, {'G', "<b>x</B> y</b>"}, {'T', ""}}},
        TagCase{"<i>a</i> and <b>b</b>", {{'T', ""}, {'G', "<i>a</i>"}, {'T', " and "}, {'G', "<b>b</b>"}, {'T', ""}}},
        TagCase{"<b>a<b>b</b>c</b>", {{'T', ""}, {'G', "<b>a<b>b</b>"}, {'T', "c</b>"}}},
        TagCase{"1 < 2, <b>x</b>", {}},
        TagCase{"no tags at all", {}},
        // A line end does not end a tag name: the name "td\n" needs "/td\n>", which is absent.
        TagCase{"<td\n class=x>y</td>", {}}),
    [](const ::testing::TestParamInfo<TagCase>& info) { return "Row" + std::to_string(info.index); });

TEST(TagsIds, TagAndRestTakeTheNextIds)
{
    OutlineFixture f;
    f.LoadLines({".R", "..S", "..T", "..U", "..V", "..W", "..X", "a <b>bold</b> c"});
    // The expected ids count on from 7, the body's id. The first piece keeps it, and the tag and
    // the rest take 8 and 9.
    ASSERT_EQ(f.outline.m_nLastId, 7);
    SplitTags(f.outline, f.pool);
    const std::vector<ItemView> all = Items(f.outline);
    const std::vector<ItemView> tail(std::prev(all.end(), 3), all.end());
    EXPECT_EQ(tail, (std::vector<ItemView>{{ITEM_TEXT, 7, 6, "a "}, {ITEM_TAG, 8, 6, "<b>bold</b>"},
                                           {ITEM_TEXT, 9, 6, " c\n"}}));
    EXPECT_EQ(f.outline.m_nLastId, 9);
}

TEST(TagsMany, EveryElementOfALongBodyIsCut)
{
    OutlineFixture f;
    std::string body;
    for (int i = 0; i < 1000; ++i) body += "x<br>";
    f.LoadLines({".R", body});
    SplitTags(f.outline, f.pool);
    EXPECT_EQ(Texts(f.outline, ITEM_TAG).size(), 1000U);
    // The body has id 1, and each of the 1000 cuts adds two items, the tag and the text after it.
    EXPECT_EQ(f.outline.m_nLastId, 1 + 2000);
    EXPECT_EQ(Texts(f.outline, ITEM_TEXT).back(), "\n");
}

} // namespace

} // namespace quillmere
