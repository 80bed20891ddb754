/*
 * Checks how outline lines become items with ids, parents and levels, and how a file's bytes are
 * split into those lines. Tests that need the level stack feed a COutlineReader line by line;
 * those about line ends, byte order marks, code pages or block edges put bytes into the fixture's
 * memory file system and call Load. One long test joins both ways, comparing a load on the pool
 * with the same lines read singly. Texts are compared as stored bytes, not converted.
 */
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace quillmere {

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
    // The stack holds one heading id per level, and a heading's parent is the id one level up.
    // Options jumps from level 2 to 4, so its id 4 fills both new places; Paths then finds 4 on
    // level 3 and becomes a child of Options, although both have four dots. Registry on level 3
    // cuts the stack back to {0, 2} and gets parent 2. The line before the first heading gives no
    // item.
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
    COutline stepwise;
    COutlineReader reader(stepwise);
    std::size_t next = 0;
    for (const std::string& line : lines) {
        reader.ReadLine(line);
        // A line adds one item at most, and none when it continues a text item. next is the count
        // before the line, so it is also the index of the item just added.
        if (stepwise.m_items.size() > next) {
            EXPECT_EQ(reader.LevelStack(), expected[next].stack) << "after " << line;
            next = stepwise.m_items.size();
        }
    }

    LoadLines(lines);
    ASSERT_EQ(outline.m_items.size(), expected.size());
    auto it = outline.m_items.begin();
    for (const ReadItem& e : expected) {
        const COutlineItem& item = **it++;
        EXPECT_EQ(item.m_nKind, e.kind) << e.text;
        EXPECT_EQ(item.m_nId, e.id) << e.text;
        EXPECT_EQ(item.m_nParentId, e.parent) << e.text;
        EXPECT_EQ(item.m_nLevel, e.level) << e.text;
        EXPECT_EQ(item.m_strText.str(), e.text);
    }
    EXPECT_EQ(outline.m_nLastId, 9);
    EXPECT_TRUE(outline.m_bLoaded);
    EXPECT_EQ(outline.m_strBaseName.str(), "Guide");
    EXPECT_EQ(outline.m_strSourcePath.str(), kSource);
    EXPECT_EQ(outline.m_strDir.str(), "/docs/");
}

TEST_F(ReaderTest, HeadingLinesGiveDepthAndText)
{
    // Only the leading dots set the depth; spaces and later dots stay in the text. A line of
    // nothing but dots keeps one as its text, so ".." and "....." both read as ".".
    const std::pair<std::string, std::string> cases[] = {
        {".  X", "  X"}, {"..X..", "X.."}, {". . X", " . X"}, {".", "."}, {"..", "."}, {".....", "."},
    };
    for (const auto& [line, text] : cases) {
        LoadLines({".Root", line});
        ASSERT_EQ(outline.m_items.size(), 2U) << line;
        EXPECT_EQ(outline.m_items.back()->m_strText.str(), text) << line;
    }
    LoadLines({".....", "x"});
    EXPECT_EQ(outline.m_items.front()->m_strText.str(), ".");
}

TEST_F(ReaderTest, FilesWithoutHeadingsGiveNoItems)
{
    // A dot makes a heading only as the first byte of its line. After a space or a tab it is body
    // text, which is dropped before the first heading.
    for (const std::string& content : {std::string(), std::string("text\nmore text\n"), std::string(" .x\n\t.y\n")}) {
        fs.files[kSource] = content;
        Load();
        EXPECT_TRUE(outline.m_items.empty());
        EXPECT_FALSE(outline.m_bLoaded);
        EXPECT_EQ(outline.m_nLastId, -1);
        EXPECT_EQ(Load().status, LoadResult::Status::NotAnOutline);
    }
    const LoadResult missing = LoadOutline(fs, pool, "/docs/missing.txt", EncodingMode::Auto, outline);
    EXPECT_TRUE(outline.m_items.empty());
    EXPECT_EQ(outline.m_strSourcePath.str(), "/docs/missing.txt");
    EXPECT_EQ(outline.m_strDir.str(), "/docs/");
    EXPECT_EQ(missing.status, LoadResult::Status::NotAnOutline) << "a file that cannot be opened is not recognised";
    ASSERT_TRUE(missing.failure.has_value()) << "with the reason it could not be opened";
    EXPECT_EQ(missing.failure->path, "/docs/missing.txt");
}

TEST_F(ReaderTest, BodyLinesKeepTheirBytes)
{
    // The empty line before .R is dropped, the one after it starts the text with "\n". The three
    // bytes before z are a full-width full stop in UTF-8, no heading dot.
    LoadLines({"", ".R", "", " .x", "\t.y", "\xEF\xBC\x8E" "z"});
    ASSERT_EQ(outline.m_items.size(), 2U);
    EXPECT_EQ(outline.m_items.back()->m_strText.str(), "\n .x\n\t.y\n\xEF\xBC\x8E" "z\n");
}

// One LF anywhere decides for the whole file: ".R\r..S\rx\n" is a single heading with two CRs in
// its text, while a file without an LF gets a line for each CR. The last case shows that a byte
// order mark and bytes that are not UTF-8 do not change this.
TEST_F(ReaderTest, LineEndsAreCrLfOrLfOrInAFileWithoutLfCr)
{
    struct Case {
        std::string bytes;
        std::vector<ItemView> items;
    };
    const std::vector<Case> cases = {
        // A file with LF: a lone CR is a byte of its line.
        {".R\r\na\rb\r\nc\nlast", {{ITEM_HEADING, 0, -1, "R"}, {ITEM_TEXT, 1, 0, "a\rb\nc\nlast\n"}}},
        {".R\r..S\rx\n", {{ITEM_HEADING, 0, -1, "R\r..S\rx"}}},
        // A file with CR and no LF: each CR ends a line, two in a row an empty one.
        {".R\r..S\rtext\r\rmore\r..T", {{ITEM_HEADING, 0, -1, "R"}, {ITEM_HEADING, 1, 0, "S"},
                                          {ITEM_TEXT, 2, 1, "text\n\nmore\n"}, {ITEM_HEADING, 3, 0, "T"}}},
        {"\xEF\xBB\xBF.\x8A\x6F\r\x83\x5C\r", {{ITEM_HEADING, 0, -1, "\x8A\x6F"}, {ITEM_TEXT, 1, 0, "\x83\x5C\n"}}},
    };
    for (const Case& c : cases) {
        fs.files[kSource] = c.bytes;
        Load();
        EXPECT_EQ(Items(outline), c.items) << c.bytes;
    }
}

TEST_F(ReaderTest, CrLineEndsAcrossReadBlocks)
{
    // Whether a file has an LF is known only at its end: here past the first piece.
    const std::size_t block = 1 << 18;
    const std::string body(2 * block, 'x');
    fs.files[kSource] = ".R\r" + body + "\r..S";
    Load();
    const std::vector<ItemView> expected = {
        {ITEM_HEADING, 0, -1, "R"}, {ITEM_TEXT, 1, 0, body + "\n"}, {ITEM_HEADING, 2, 0, "S"}};
    EXPECT_EQ(Items(outline), expected);
    // The only LF comes after two full blocks of body, so the CR at offset 2, which could have
    // been a line end until then, has to stay in the heading's text.
    fs.files[kSource] = ".R\r" + body + "\n..S";
    Load();
    const std::vector<ItemView> oneLine = {{ITEM_HEADING, 0, -1, "R\r" + body}, {ITEM_HEADING, 1, 0, "S"}};
    EXPECT_EQ(Items(outline), oneLine);
}

TEST_F(ReaderTest, LinesRunAcrossReadBlocks)
{
    // The file is read 256 KiB at a time: a line end split between two pieces, and lines longer than a piece.
    const std::size_t block = 1 << 18;
    const std::string first(block - 4, 'x'); // ".R\n" and this line fill the first block up to its "\r"
    // From offset block + 1 this line runs for 3 * block + 5 bytes, so it covers two whole blocks
    // without any line end in them.
    const std::string longLine(3 * block + 5, 'y');
    fs.files[kSource] = ".R\n" + first + "\r\n" + longLine + "\n" + "z";
    Load();
    ASSERT_EQ(outline.m_items.size(), 2U);
    EXPECT_EQ(outline.m_items.back()->m_strText.str(), first + "\n" + longLine + "\nz\n");
}

// The file is taken apart in pieces of 256 KiB on the pool's threads: a file of several pieces, with headings and
// body lines that end at, run across and are longer than a piece's end, reads as its lines read one at a time.
TEST(ReaderPieces, ReadAsTheirLinesOneAtATime)
{
    const std::size_t piece = 1 << 18;
    std::string bytes = "before the title\r\n.Root\n";
    unsigned seed = 7;
    // The comma operator steps the generator first, then returns bits 16 to 30, a value from 0 to
    // 32767. The unsigned seed wraps on overflow, which is well defined.
    const auto next = [&seed] { return seed = seed * 1103515245U + 12345U, (seed >> 16) & 0x7FFF; };
    while (bytes.size() < 5 * piece) {
        switch (next() % 8) {
        // One to four dots: a single dot starts another root, so the ids also restart in the
        // middle of the file.
        case 0: bytes += std::string(1 + next() % 4, '.') + "h" + std::to_string(next()); break;
        case 1: bytes += ""; break;
        case 2: bytes += "a\rb"; break; // a lone CR stays
        case 3: bytes += std::string(next() % 3 == 0 ? piece + 17 : 200, 'x'); break;
        default: bytes += "\xE6\x96\x87 body " + std::to_string(next()); break;
        }
        bytes += next() % 3 == 0 ? "\r\n" : "\n";
    }
    // The file has LFs, so a CR with no LF after it belongs to the text. The loop below keeps it,
    // because ended is false for this line.
    bytes += "last line, no line end\r";

    // The lines as the reader takes them one at a time: split at LF, the CR before an LF dropped.
    COutline expected;
    COutlineReader reader(expected);
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find('\n', at);
        const bool ended = end != std::string::npos;
        if (!ended) end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        if (ended && !line.empty() && line.back() == '\r') line.pop_back();
        reader.ReadLine(line);
        at = ended ? end + 1 : bytes.size();
    }
    for (const std::size_t threads : {std::size_t{1}, kTestThreads}) {
        OutlineFixture fixture(threads);
        fixture.fs.files[OutlineFixture::kSource] = bytes;
        ASSERT_EQ(fixture.Load().status, LoadResult::Status::Loaded);
        EXPECT_EQ(fixture.outline.m_codePage, CodePage::Utf8);
        EXPECT_EQ(Items(fixture.outline), Items(expected)) << threads << " threads";
        EXPECT_EQ(fixture.outline.m_nLastId, expected.m_nLastId);
        // A byte that is no UTF-8 anywhere, here in the last piece, makes the outline CP932.
        fixture.fs.files[OutlineFixture::kSource] = bytes + "\x83\x5C";
        fixture.Load();
        EXPECT_EQ(fixture.outline.m_codePage, CodePage::Cp932);
    }
}

TEST_F(ReaderTest, DeepJumpsAndClimbs)
{
    // Deep skips levels 2 and 3, so the root is its parent while its level stays 4. Back on level
    // 2 removes the deeper places and puts its own id 2 there.
    COutlineReader reader(outline);
    for (const char* line : {".R", "....Deep", "..Back"}) reader.ReadLine(line);
    auto it = outline.m_items.begin();
    const COutlineItem& deep = **++it;
    EXPECT_EQ(deep.m_nParentId, 0);
    EXPECT_EQ(deep.m_nLevel, 4);
    const COutlineItem& back = **++it;
    EXPECT_EQ(back.m_nParentId, 0);
    EXPECT_EQ(reader.LevelStack(), (std::vector<int>{0, 2}));
}

TEST_F(ReaderTest, FirstHeadingWithSeveralDotsIsTheRoot)
{
    // The first heading goes on level 1 however many dots it has, so ..Child becomes its child
    // even with fewer dots.
    LoadLines({"...Title", "body", "..Child"});
    const std::vector<ItemView> expected = {
        {ITEM_HEADING, 0, -1, "Title"}, {ITEM_TEXT, 1, 0, "body\n"}, {ITEM_HEADING, 2, 0, "Child"}};
    EXPECT_EQ(Items(outline), expected);
    EXPECT_EQ(outline.m_items.front()->m_nLevel, 1);
    EXPECT_EQ(outline.m_strBaseName.str(), "Title");
}

TEST_F(ReaderTest, SecondRootRestartsTheIds)
{
    // Ids 0 and 1 now occur twice, so an id alone does not name one item in such an outline. The
    // stack is not cleared either: the new root's 0 goes on top of {0, 1}. The base name follows
    // the last root.
    COutlineReader reader(outline);
    for (const char* line : {".One", "..A", ".Two", "body"}) reader.ReadLine(line);
    const std::vector<ItemView> expected = {{ITEM_HEADING, 0, -1, "One"},
                                            {ITEM_HEADING, 1, 0, "A"},
                                            {ITEM_HEADING, 0, -1, "Two"},
                                            {ITEM_TEXT, 1, 0, "body\n"}};
    EXPECT_EQ(Items(outline), expected);
    EXPECT_EQ(outline.m_strBaseName.str(), "Two");
    EXPECT_EQ(reader.LevelStack(), (std::vector<int>{0, 1, 0}));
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
        {"\xEF\xBB\xBF.x\n", EncodingMode::Cp932, CodePage::Cp932, "x"},              // dropped in CP932 too
        {".\x8A\x6F\n", EncodingMode::Utf8, CodePage::Utf8, "\x8A\x6F"},
        // Not UTF-8 after all: the mark is still dropped, the title kept.
        {"\xEF\xBB\xBF.x\n.\x8A\x6F\n", EncodingMode::Auto, CodePage::Cp932, "x"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF.x\n", EncodingMode::Auto, CodePage::Utf8, ""},     // only one mark
    };
    for (const Case& c : cases) {
        fs.files[kSource] = c.bytes;
        Load(c.mode);
        EXPECT_EQ(outline.m_codePage, c.cp) << c.bytes;
        // Only one mark is dropped, so in the last case the second stands before the dot and the
        // line is no heading.
        if (c.root.empty()) {
            EXPECT_TRUE(outline.m_items.empty()) << c.bytes;
        } else {
            ASSERT_FALSE(outline.m_items.empty()) << c.bytes;
            EXPECT_EQ(outline.m_items.front()->m_strText.str(), c.root);
        }
    }
}

TEST_F(ReaderTest, LoadReplacesTheExportedOutline)
{
    LoadLines({".Q&A", "text", "..Sub"});
    options.numberItems = true;
    options.useStyleSheet = false;
    Export();
    // The export changes the stored texts and records it in these two flags. The next load brings
    // raw texts, so it has to clear the flags together with the items.
    ASSERT_TRUE(outline.m_bEscaped);
    ASSERT_TRUE(outline.m_bNumbered);
    LoadLines({".Other", "x"});
    EXPECT_EQ(Items(outline), (std::vector<ItemView>{{ITEM_HEADING, 0, -1, "Other"}, {ITEM_TEXT, 1, 0, "x\n"}}));
    EXPECT_FALSE(outline.m_bEscaped);
    EXPECT_FALSE(outline.m_bNumbered);
    EXPECT_EQ(outline.m_nLastId, 1);
    EXPECT_EQ(outline.m_strBaseName.str(), "Other");
}

TEST(AnchorName, HasAtLeastSixDigits)
{
    EXPECT_EQ(AnchorName(0).str(), "000000");
    EXPECT_EQ(AnchorName(42).str(), "000042");
    EXPECT_EQ(AnchorName(1234567).str(), "1234567");
}

TEST(ReaderPath, DirectoryEndsWithItsSlash)
{
    // No file exists here, so the directory comes from the path alone: everything up to and
    // including the last slash, or empty when there is none.
    MemoryFileSystem fs;
    COutlineConverter converter(EngineEnv{.fileSystem = &fs});
    converter.Load("outline.txt");
    EXPECT_TRUE(converter.Summary().directory.empty());
    converter.Load("/a/\xE3\x82\xBD/b.txt");
    EXPECT_EQ(converter.Summary().directory, "/a/\xE3\x82\xBD/");
}

} // namespace

} // namespace quillmere
