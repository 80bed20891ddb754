#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

struct ReadItem {
    int kind;
    int id;
    int parent;
    int level;
    std::string text;
    std::vector<int> stack; // the level stack after the line
};

class ReaderTest : public ::testing::Test, public OutlineFixture {};

TEST_F(ReaderTest, WorkedExampleGivesItemsAndLevelStack)
{
    const std::vector<std::string> lines = {"Notes before the title", ".Guide", "Welcome.", "", "..Install",
                                            "Run setup.", "....Options", "....Paths", "...Registry", "..Use", "..",
                                            "Dots only."};
    const std::vector<ReadItem> expected = {
        {ITEM_HEADING, 0, -1, 1, "Guide", {0}},
        {ITEM_TEXT, 1, 0, 0, "Welcome.\n\n", {0}},
        {ITEM_HEADING, 2, 0, 2, "Install", {0, 2}},
        {ITEM_TEXT, 3, 2, 0, "Run setup.\n", {0, 2}},
        {ITEM_HEADING, 4, 2, 4, "Options", {0, 2, 4, 4}},
        {ITEM_HEADING, 5, 4, 4, "Paths", {0, 2, 4, 5}},
        {ITEM_HEADING, 6, 2, 3, "Registry", {0, 2, 6}},
        {ITEM_HEADING, 7, 0, 2, "Use", {0, 7}},
        {ITEM_HEADING, 8, 0, 2, ".", {0, 8}},
        {ITEM_TEXT, 9, 8, 0, "Dots only.\n", {0, 8}},
    };
    // Read line by line to see the stack after each heading, then through Load for the whole result.
    COutlineConverter stepwise(fs);
    stepwise.Reset();
    std::size_t next = 0;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '.') stepwise.ReadHeading(line);
        else if (stepwise.m_nReadState == READ_BODY) stepwise.ReadBody(line);
        else continue;
        if (stepwise.m_items.size() > next) {
            EXPECT_EQ(stepwise.m_levelStack, expected[next].stack) << "after " << line;
            next = stepwise.m_items.size();
        }
    }

    LoadLines(lines);
    ASSERT_EQ(converter.m_items.size(), expected.size());
    auto it = converter.m_items.begin();
    for (const ReadItem& e : expected) {
        const COutlineItem& item = **it++;
        EXPECT_EQ(item.m_nKind, e.kind) << e.text;
        EXPECT_EQ(item.m_nId, e.id) << e.text;
        EXPECT_EQ(item.m_nParentId, e.parent) << e.text;
        EXPECT_EQ(item.m_nLevel, e.level) << e.text;
        EXPECT_EQ(item.m_strText.str(), e.text);
    }
    EXPECT_EQ(converter.m_nLastId, 9);
    EXPECT_TRUE(converter.m_bLoaded);
    EXPECT_EQ(converter.m_strBaseName.str(), "Guide");
    EXPECT_EQ(converter.m_strSourcePath.str(), kSource);
    EXPECT_EQ(converter.m_strDir.str(), "/docs/");
}

TEST_F(ReaderTest, HeadingLinesGiveDepthAndText)
{
    const std::pair<std::string, std::string> cases[] = {
        {".  X", "  X"}, {"..X..", "X.."}, {". . X", " . X"}, {".", "."}, {"..", "."}, {".....", "."},
    };
    for (const auto& [line, text] : cases) {
        LoadLines({".Root", line});
        ASSERT_EQ(converter.m_items.size(), 2U) << line;
        EXPECT_EQ(converter.m_items.back()->m_strText.str(), text) << line;
    }
    LoadLines({".....", "x"});
    EXPECT_EQ(converter.m_items.front()->m_strText.str(), ".");
}

TEST_F(ReaderTest, FilesWithoutHeadingsGiveNoItems)
{
    for (const std::string& content : {std::string(), std::string("text\nmore text\n"), std::string(" .x\n\t.y\n")}) {
        fs.files[kSource] = content;
        converter.Load(kSource);
        EXPECT_TRUE(converter.m_items.empty());
        EXPECT_FALSE(converter.m_bLoaded);
        EXPECT_EQ(converter.m_nLastId, -1);
        EXPECT_TRUE(converter.m_failures.empty());
    }
    converter.Load("/docs/missing.txt");
    EXPECT_TRUE(converter.m_items.empty());
    EXPECT_EQ(converter.m_strSourcePath.str(), "/docs/missing.txt");
    EXPECT_EQ(converter.m_strDir.str(), "/docs/");
    EXPECT_TRUE(converter.m_failures.empty()) << "a file that cannot be opened is reported as not recognised";
}

TEST_F(ReaderTest, BodyLinesKeepTheirBytes)
{
    LoadLines({"", ".R", "", " .x", "\t.y", "\xEF\xBC\x8E" "z"});
    ASSERT_EQ(converter.m_items.size(), 2U);
    EXPECT_EQ(converter.m_items.back()->m_strText.str(), "\n .x\n\t.y\n\xEF\xBC\x8E" "z\n");
}

TEST_F(ReaderTest, LineEndsAreCrLfOrLf)
{
    fs.files[kSource] = ".R\r\na\rb\r\nc\nlast";
    converter.Load(kSource);
    ASSERT_EQ(converter.m_items.size(), 2U);
    EXPECT_EQ(converter.m_items.back()->m_strText.str(), "a\rb\nc\nlast\n");
}

TEST_F(ReaderTest, LinesRunAcrossReadBlocks)
{
    // The file is read 64 KiB at a time: a line end split between two blocks, and lines longer than a block.
    const std::size_t block = 1 << 16;
    const std::string first(block - 4, 'x'); // ".R\n" and this line fill the first block up to its "\r"
    const std::string longLine(3 * block + 5, 'y');
    fs.files[kSource] = ".R\n" + first + "\r\n" + longLine + "\n" + "z";
    converter.Load(kSource);
    ASSERT_EQ(converter.m_items.size(), 2U);
    EXPECT_EQ(converter.m_items.back()->m_strText.str(), first + "\n" + longLine + "\nz\n");
}

TEST_F(ReaderTest, DeepJumpsAndClimbs)
{
    LoadLines({".R", "....Deep", "..Back"});
    auto it = converter.m_items.begin();
    const COutlineItem& deep = **++it;
    EXPECT_EQ(deep.m_nParentId, 0);
    EXPECT_EQ(deep.m_nLevel, 4);
    const COutlineItem& back = **++it;
    EXPECT_EQ(back.m_nParentId, 0);
    EXPECT_EQ(converter.m_levelStack, (std::vector<int>{0, 2}));
}

TEST_F(ReaderTest, FirstHeadingWithSeveralDotsIsTheRoot)
{
    LoadLines({"...Title", "body", "..Child"});
    const std::vector<ItemView> expected = {
        {ITEM_HEADING, 0, -1, "Title"}, {ITEM_TEXT, 1, 0, "body\n"}, {ITEM_HEADING, 2, 0, "Child"}};
    EXPECT_EQ(Items(converter), expected);
    EXPECT_EQ(converter.m_items.front()->m_nLevel, 1);
    EXPECT_EQ(converter.m_strBaseName.str(), "Title");
}

TEST_F(ReaderTest, SecondRootRestartsTheIds)
{
    LoadLines({".One", "..A", ".Two", "body"});
    const std::vector<ItemView> expected = {{ITEM_HEADING, 0, -1, "One"},
                                            {ITEM_HEADING, 1, 0, "A"},
                                            {ITEM_HEADING, 0, -1, "Two"},
                                            {ITEM_TEXT, 1, 0, "body\n"}};
    EXPECT_EQ(Items(converter), expected);
    EXPECT_EQ(converter.m_strBaseName.str(), "Two");
    EXPECT_EQ(converter.m_levelStack, (std::vector<int>{0, 1, 0}));
}

TEST_F(ReaderTest, CodePageIsChosenPerLoad)
{
    struct Case {
        std::string bytes;
        EncodingMode mode;
        CodePage cp;
        std::string root;
    };
    const Case cases[] = {
        {".Guide\n", EncodingMode::Auto, CodePage::Utf8, "Guide"},
        {"\xEF\xBB\xBF.Guide\n", EncodingMode::Auto, CodePage::Utf8, "Guide"},        // the mark is dropped
        {".\xE8\xA6\x9A\n", EncodingMode::Auto, CodePage::Utf8, "\xE8\xA6\x9A"},
        {".\x8A\x6F\n", EncodingMode::Auto, CodePage::Cp932, "\x8A\x6F"},            // not UTF-8: CP932
        {".\xE8\xA6\x9A\n", EncodingMode::Cp932, CodePage::Cp932, "\xE8\xA6\x9A"},   // forced
        {"\xEF\xBB\xBF.x\n", EncodingMode::Cp932, CodePage::Cp932, ""},               // a body line in CP932
        {".\x8A\x6F\n", EncodingMode::Utf8, CodePage::Utf8, "\x8A\x6F"},
        // Not UTF-8 after all: read again as CP932, where the mark is part of the first line, no heading.
        {"\xEF\xBB\xBF.x\n.\x8A\x6F\n", EncodingMode::Auto, CodePage::Cp932, "\x8A\x6F"},
    };
    for (const Case& c : cases) {
        fs.files[kSource] = c.bytes;
        converter.m_encodingMode = c.mode;
        converter.Load(kSource);
        EXPECT_EQ(converter.m_codePage, c.cp) << c.bytes;
        if (c.root.empty()) {
            EXPECT_TRUE(converter.m_items.empty()) << c.bytes;
        } else {
            ASSERT_FALSE(converter.m_items.empty()) << c.bytes;
            EXPECT_EQ(converter.m_items.front()->m_strText.str(), c.root);
        }
    }
}

TEST_F(ReaderTest, ResetFreesItemsAndKeepsNamesAndOptions)
{
    LoadLines({".Guide", "text", "..Sub"});
    converter.m_bNoSelfLinks = true;
    converter.m_nSplitLevel = 2;
    converter.SortHeadings();
    converter.m_strTreeFile = "t";
    converter.m_strIndexFile = "i";
    converter.Reset();
    EXPECT_TRUE(converter.m_items.empty());
    EXPECT_TRUE(converter.m_headings.empty());
    EXPECT_TRUE(converter.m_levelStack.empty());
    EXPECT_TRUE(converter.m_strSourcePath.IsEmpty());
    EXPECT_EQ(converter.m_nLastId, -1);
    EXPECT_EQ(converter.m_nReadState, READ_NONE);
    EXPECT_FALSE(converter.m_bLoaded);
    EXPECT_EQ(converter.m_strDir.str(), "/docs/");
    EXPECT_EQ(converter.m_strBaseName.str(), "Guide");
    EXPECT_EQ(converter.m_strTreeFile.str(), "t");
    EXPECT_EQ(converter.m_strIndexFile.str(), "i");
    EXPECT_TRUE(converter.m_bNoSelfLinks);
    EXPECT_EQ(converter.m_nSplitLevel, 2);
}

TEST(AnchorName, HasAtLeastSixDigits)
{
    EXPECT_EQ(AnchorName(0).str(), "000000");
    EXPECT_EQ(AnchorName(42).str(), "000042");
    EXPECT_EQ(AnchorName(1234567).str(), "1234567");
}

TEST(ReaderPath, DirectoryEndsWithItsSlash)
{
    MemoryFileSystem fs;
    COutlineConverter converter(fs);
    converter.Load("outline.txt");
    EXPECT_TRUE(converter.m_strDir.IsEmpty());
    converter.Load("/a/\xE3\x82\xBD/b.txt");
    EXPECT_EQ(converter.m_strDir.str(), "/a/\xE3\x82\xBD/");
}

} // namespace
