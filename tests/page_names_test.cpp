// The table of content page names that the items of an export hold handles into.

#include "outline/page_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmere {

namespace {

TEST(PageNamesTest, HandlesStayValidAsNamesAreAdded)
{
    CPageNames names;
    std::vector<CPageName> handles;
    std::vector<std::string> expected;
    // Enough names to fill several blocks, an empty one, and one longer than a block between them.
    for (int i = 0; i < 20000; ++i) {
        std::string name = "Journal \xE6\x97\xA5\xE8\xA8\x98" "content" + std::to_string(i + 1) + ".html";
        if (i == 7000) name = std::string(100000, 'x');
        if (i == 9000) name.clear();
        handles.push_back(names.Add(name));
        expected.push_back(name);
    }
    ASSERT_EQ(names.size(), expected.size());
    for (std::size_t i = 0; i < handles.size(); ++i) ASSERT_EQ(handles[i].str(), expected[i]) << i;
    EXPECT_TRUE(handles[9000].IsEmpty());
    EXPECT_TRUE(CPageName().IsEmpty());

    EXPECT_EQ(handles[1], handles[1]);
    EXPECT_FALSE(handles[1] == handles[2]);
    EXPECT_EQ(handles[9000], CPageName()) << "an empty name is the name of no page";
    EXPECT_EQ(names.Add(expected[5]), handles[5]) << "names are equal by their text, not only by their entry";

    names.clear();
    EXPECT_EQ(names.size(), 0U);
    EXPECT_EQ(names.Add("Acontent1.html").str(), "Acontent1.html");
}

} // namespace

} // namespace quillmere
