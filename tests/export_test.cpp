/*
 * Checks how an export divides an outline into pages, what it names them and what it reports.
 * Except for the test of the empty outline, each test loads its lines, sets the options and then
 * calls Export. The page given to an item is read from the outline, the written files from the map
 * in fs, and the order and success of the writing from the result. Names in the outline and paths
 * in fs can differ in encoding, so both are compared.
 */
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <map>

namespace quillmere {

namespace {

class ExportTest : public ::testing::Test, public OutlineFixture {};

TEST_F(ExportTest, PagesAtEachSplitLevel)
{
    const std::vector<std::string> lines = {".Guide", "body", "..Install", "...Steps", "....Details", "..Use",
                                            "...Menus"};
    // Page numbers of the items Guide, its body, Install, Steps, Details, Use, Menus; 0 stands for content.html.
    const std::map<int, std::vector<int>> expected = {
        {0, {0, 0, 0, 0, 0, 0, 0}},
        {1, {1, 1, 2, 2, 2, 3, 3}},
        {2, {1, 1, 2, 3, 3, 4, 5}},
        {3, {1, 1, 2, 3, 4, 5, 6}},
    };
    // A heading starts a page when it has at most one dot more than the split level. At level 2,
    // Guide, Install, Steps, Use and Menus start pages 1 to 5, and Details with its four dots
    // stays on page 3 with Steps.
    for (const auto& [split, pages] : expected) {
        LoadLines(lines);
        options.splitLevel = split;
        options.allowTags = false;
        options.useStyleSheet = false;
        Export();
        std::vector<std::string> names;
        for (const auto& item : outline.m_items) names.emplace_back(item->m_page.str());
        std::vector<std::string> want;
        for (int n : pages) want.push_back(n == 0 ? "Guidecontent.html" : "Guidecontent" + std::to_string(n) + ".html");
        EXPECT_EQ(names, want) << "split level " << split;
    }
}

TEST_F(ExportTest, FileNamesFollowTheRootHeading)
{
    LoadLines({".My Notes", "x"});
    options.allowTags = false;
    options.useStyleSheet = false;
    const ExportResult result = Export();
    EXPECT_EQ(outline.m_strTreeFile.str(), "My Notestree.html");
    for (const char* name : {"My Notesindex.html", "My Notestree.html", "My Notescontent1.html"})
        EXPECT_EQ(fs.files.count(std::string("/docs/") + name), 1U) << name;
    EXPECT_EQ(fs.files.size(), 4U) << "the source and three pages";
    // The frameset is written first, then the content page, and the tree page last.
    EXPECT_EQ(result.pagesWritten, (std::vector<std::string>{"/docs/My Notesindex.html", "/docs/My Notescontent1.html",
                                                             "/docs/My Notestree.html"}));
    EXPECT_TRUE(result.indexWritten);
    EXPECT_EQ(result.indexPath, "/docs/My Notesindex.html");
    EXPECT_TRUE(result.completed);
    EXPECT_TRUE(result.failures.empty());
}

TEST_F(ExportTest, RootTextGivesThePrefixOfNamesAndPaths)
{
    struct Case {
        const char* what;
        std::string root; // the root line's bytes after its dot
        std::string indexName;
        std::string indexPath; // on disk: UTF-8, never outside /docs/
        std::string treeUrl;   // the tree page's name on disk as the frameset's link writes it
    };
    // Characters that a name cannot hold become "_", so "/../x" gives "_.._x", where the dots are
    // part of an ordinary name. In the last case the bytes 0x83 0x5C become the three UTF-8 bytes
    // E3 82 BD, and the lead byte without a partner becomes "_". The link writes those three bytes
    // as percent escapes and leaves "!" as it is.
    const Case cases[] = {
        {"spaces and punctuation stay", "My Notes!", "My Notes!index.html", "/docs/My Notes!index.html",
         "My%20Notes!tree.html"},
        {"a slash cannot leave the directory", "/../x", "_.._xindex.html", "/docs/_.._xindex.html", "_.._xtree.html"},
        {"a NUL byte is replaced", std::string("a\0b", 3), "a_bindex.html", "/docs/a_bindex.html", "a_btree.html"},
        // "ソ" (0x83 0x5C) and a lone lead byte: converted on its own, the prefix keeps the "i" of "index.html" out
        // of its last character; the page itself keeps its own code page.
        {"CP932 names are UTF-8 on disk", "\x83\x5C\x83", "\x83\x5C\x83index.html", "/docs/\xE3\x82\xBD_index.html",
         "%E3%82%BD_tree.html"},
    };
    for (const Case& c : cases) {
        // The pages of the case before have to go, since the loop over the paths below looks at
        // whatever the map holds.
        fs.files.clear();
        fs.files[kSource] = "." + c.root + "\nbody\n";
        Load();
        options.splitLevel = 0;
        options.allowTags = false;
        options.useStyleSheet = false;
        const ExportResult result = Export();
        EXPECT_EQ(outline.m_strIndexFile.str(), c.indexName) << c.what;
        EXPECT_EQ(result.indexPath, c.indexPath) << c.what;
        EXPECT_EQ(fs.files.count(c.indexPath), 1U) << c.what;
        // "/docs/" is six characters long, so a slash found from position 6 on would mean a
        // directory below it.
        for (const auto& [path, bytes] : fs.files)
            EXPECT_EQ(path.find('/', 6), std::string::npos) << c.what << ": " << path << " is not in /docs/";
        const std::string index = fs.files[c.indexPath];
        EXPECT_NE(index.find("<frame src=\"" + c.treeUrl + "\""), std::string::npos) << c.what;
        // The title keeps the root text byte for byte, slashes and NUL included; only the names of
        // files are changed.
        EXPECT_NE(index.find("<title>" + c.root + "</title>"), std::string::npos) << c.what;
    }
}

TEST_F(ExportTest, PageNumbersHaveNoLeadingZeros)
{
    std::vector<std::string> lines = {".Guide"};
    for (int i = 0; i < 10; ++i) lines.push_back("..H" + std::to_string(i));
    LoadLines(lines);
    options.allowTags = false;
    options.useStyleSheet = false;
    Export();
    // Guide takes page 1 and H0 page 2, so H9, the last item, is on page 11 and H8, the item at 9,
    // on page 10. Two digits show that numbers are neither padded nor cut.
    EXPECT_EQ(outline.m_items.back()->m_page.str(), "Guidecontent11.html");
    EXPECT_EQ((*std::next(outline.m_items.begin(), 9))->m_page.str(), "Guidecontent10.html");
}

TEST_F(ExportTest, DeepJumpStaysOnThePageOfItsHeading)
{
    // Four skips a level below Two, and Three then steps back up by one. Neither may start a page
    // at the split level used here, although the depth changes in both directions.
    LoadLines({".Guide", "..Two", "....Four", "...Three", "mentions Guide"});
    options.allowTags = false;
    options.useStyleSheet = false;
    Export();
    for (const auto& item : outline.m_items) {
        // The root heading alone is on page 1.
        if (item->m_nKind == ITEM_HEADING && item->m_nLevel == 1) continue;
        EXPECT_EQ(item->m_page.str(), "Guidecontent2.html") << item->m_strText.str();
    }
}

TEST_F(ExportTest, EmptyOutlineWritesNothing)
{
    // Nothing is loaded, so there is no root heading to take names from.
    const ExportResult result = Export();
    EXPECT_TRUE(fs.files.empty());
    EXPECT_TRUE(result.pagesWritten.empty());
    EXPECT_FALSE(result.indexWritten);
    EXPECT_TRUE(outline.m_strIndexFile.IsEmpty());
    // The flag has to stay clear, because no text has been escaped.
    EXPECT_FALSE(outline.m_bEscaped);
}

} // namespace

} // namespace quillmere
