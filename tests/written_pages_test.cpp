// The list of pages an export wrote, kept as parts after the pages' shared directory.

#include "quillmere/written_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quillmere {

namespace {

TEST(WrittenPagesTest, GivesBackEveryPathInOrder)
{
    // The paths cover the ways of meeting the shared directory "/docs/": below it, exactly equal
    // to it, outside it, and "/doc", which is shorter than it but begins alike. One name has UTF-8
    // bytes, a space and a number sign.
    const std::vector<std::string> paths{
        "/docs/Notesindex.html", "/docs/Notescontent1.html", "/docs/", "/elsewhere/style.css", "/doc",
        "/docs/\xE6\x96\x87\xE6\x9B\xB8 #1content2.html", "/docs/Notestree.html",
    };
    CWrittenPages pages("/docs/");
    pages.reserve(paths.size(), 20);
    for (const std::string& path : paths) pages.push_back(path);
    ASSERT_EQ(pages.size(), paths.size());
    // The same contents are checked through indexing, comparison with a vector, and iterators.
    for (std::size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(pages[i], paths[i]);
    EXPECT_EQ(pages, paths);
    EXPECT_EQ(std::vector<std::string>(pages.begin(), pages.end()), paths);
    EXPECT_EQ(pages.front(), "/docs/Notesindex.html");
    EXPECT_NE(std::find(pages.begin(), pages.end(), "/elsewhere/style.css"), pages.end());

    // With "/" the paths are split at another place, so equality has to compare whole paths.
    CWrittenPages same("/");
    for (const std::string& path : paths) same.push_back(path);
    EXPECT_EQ(pages, same) << "the directory kept apart does not change the paths";
    same.push_back("/docs/more.html");
    EXPECT_FALSE(pages == same);
    EXPECT_TRUE(CWrittenPages().empty());
}

} // namespace

} // namespace quillmere
