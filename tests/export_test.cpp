#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <map>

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
    for (const auto& [split, pages] : expected) {
        LoadLines(lines);
        SetOptions(split, false, false, true);
        converter.Export();
        std::vector<std::string> names;
        for (const auto& item : converter.m_items) names.push_back(item->m_strPage.str());
        std::vector<std::string> want;
        for (int n : pages) want.push_back(n == 0 ? "Guidecontent.html" : "Guidecontent" + std::to_string(n) + ".html");
        EXPECT_EQ(names, want) << "split level " << split;
    }
}

TEST_F(ExportTest, FileNamesFollowTheRootHeading)
{
    LoadLines({".My Notes", "x"});
    SetOptions(1, false, false, true);
    converter.Export();
    EXPECT_EQ(converter.m_strIndexFile.str(), "My Notesindex.html");
    EXPECT_EQ(converter.m_strTreeFile.str(), "My Notestree.html");
    for (const char* name : {"My Notesindex.html", "My Notestree.html", "My Notescontent1.html"})
        EXPECT_EQ(fs.files.count(std::string("/docs/") + name), 1U) << name;
    EXPECT_EQ(fs.files.size(), 4U) << "the source and three pages";
    EXPECT_TRUE(converter.m_bIndexWritten);
    EXPECT_TRUE(converter.m_failures.empty());
}

TEST_F(ExportTest, PageNumbersHaveNoLeadingZeros)
{
    std::vector<std::string> lines = {".Guide"};
    for (int i = 0; i < 10; ++i) lines.push_back("..H" + std::to_string(i));
    LoadLines(lines);
    SetOptions(1, false, false, true);
    converter.Export();
    EXPECT_EQ(converter.m_items.back()->m_strPage.str(), "Guidecontent11.html");
    EXPECT_EQ((*std::next(converter.m_items.begin(), 9))->m_strPage.str(), "Guidecontent10.html");
}

TEST_F(ExportTest, DeepJumpStaysOnThePageOfItsHeading)
{
    LoadLines({".Guide", "..Two", "....Four", "...Three", "mentions Guide"});
    SetOptions(1, false, false, true);
    converter.Export();
    for (const auto& item : converter.m_items) {
        if (item->m_nKind == ITEM_HEADING && item->m_nLevel == 1) continue;
        EXPECT_EQ(item->m_strPage.str(), "Guidecontent2.html") << item->m_strText.str();
    }
}

TEST_F(ExportTest, EmptyConverterWritesNothing)
{
    converter.Export();
    EXPECT_TRUE(fs.files.empty());
    EXPECT_TRUE(converter.m_strIndexFile.IsEmpty());
    EXPECT_FALSE(converter.m_bConverted);
}

TEST_F(ExportTest, RootHeadingCannotLeadOutOfTheSourceDirectory)
{
    LoadLines({"./../x", "body"});
    SetOptions(1, false, false, true);
    converter.Export();
    EXPECT_EQ(converter.m_strIndexFile.str(), "_.._xindex.html");
    std::vector<std::string> written;
    for (const auto& [path, bytes] : fs.files) written.push_back(path);
    EXPECT_EQ(written, (std::vector<std::string>{"/docs/_.._xcontent1.html", "/docs/_.._xindex.html",
                                                 "/docs/_.._xtree.html", kSource}));
    EXPECT_NE(Page("_.._xindex.html").find("<title>/../x</title>"), std::string::npos);
    EXPECT_NE(Page("_.._xindex.html").find("<frame src=\"_.._xtree.html\""), std::string::npos);
}

TEST_F(ExportTest, NulBytesInTheRootAreReplacedInNames)
{
    fs.files[kSource] = std::string(".a\0b\nx\n", 7);
    converter.Load(kSource);
    SetOptions(0, false, false, true);
    converter.Export();
    EXPECT_EQ(converter.m_strIndexFile.str(), "a_bindex.html");
    EXPECT_EQ(fs.files.count("/docs/a_bcontent.html"), 1U);
}

TEST_F(ExportTest, Cp932NamesAreUtf8OnDisk)
{
    // "ソ" (0x83 0x5C) followed by a lone lead byte 0x83: converted on its own, the prefix keeps the "i" of
    // "index.html" out of the last character.
    fs.files[kSource] = ".\x83\x5C\x83\nbody\n";
    converter.Load(kSource);
    ASSERT_EQ(converter.m_codePage, CodePage::Cp932);
    SetOptions(0, false, false, true);
    converter.Export();
    EXPECT_EQ(converter.m_strIndexFile.str(), "\x83\x5C\x83index.html");
    EXPECT_EQ(fs.files.count("/docs/\xE3\x82\xBD_index.html"), 1U);
    EXPECT_EQ(fs.files.count("/docs/\xE3\x82\xBD_content.html"), 1U);
    EXPECT_NE(Page("\xE3\x82\xBD_index.html").find("<frame src=\"\x83\x5C\x83tree.html\""), std::string::npos)
        << "pages keep their own code page";
}

} // namespace
