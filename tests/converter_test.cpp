// The public face: what the converter tells of a loaded outline, the style sheet it proposes and links, and the
// link report it writes.

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Drives COutlineConverter over a file system in memory, so source bytes, written pages and write
// failures are all set up and inspected through fs. A test stores bytes under kSource and calls
// Load; Summary then describes that file, Export writes pages beside it, and WriteLinkReport tells
// of the links of the last export. One converter serves all the cases of a test, so state left
// over from an earlier load or export would show as a failure.
class ConverterTest : public ::testing::Test {
protected:
    static constexpr const char* kSource = "/docs/guide.txt";
    CWorkPool pool{kTestThreads};
    MemoryFileSystem fs;
    // Holds the addresses of fs and pool, so it is declared after them: it is built last and
    // destroyed first.
    COutlineConverter converter{EngineEnv{&fs, &pool}};
};

TEST_F(ConverterTest, SummaryOfTheLoadedOutline)
{
    struct Case {
        const char* what;
        std::string bytes;
        OutlineSummary summary;
    };
    // The values are positional, in the order OutlineSummary declares them. The title keeps its
    // slash while the style sheet name gets an underscore, and with two roots the title is the
    // first root's but the sheet the last one's.
    const Case cases[] = {
        {"a title with a slash", ".Guide/Intro\n..Setup\ntext\n",
         {true, kSource, "/docs/", "Guide/Intro", EncodingMode::Utf8, 2, "Guide_Intro.css"}},
        {"two roots: the style sheet of the last", ".First\n..A\n.Second\n",
         {true, kSource, "/docs/", "First", EncodingMode::Utf8, 3, "Second.css"}},
        // 手引き in CP932.
        {"a CP932 outline", ".\x8e\xe8\x88\xf8\x82\xab\n\x96\x7b\x95\xb6\n",
         {true, kSource, "/docs/", "手引き", EncodingMode::Cp932, 1, "手引き.css"}},
        {"no heading", "text only\n", {false, kSource, "/docs/", "", EncodingMode::Utf8, 0, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs.files[kSource] = c.bytes;
        // The result is not asserted because the last case must fail; its empty title also shows
        // that nothing of the CP932 outline before it remains.
        converter.Load(kSource);
        const OutlineSummary& got = converter.Summary();
        EXPECT_EQ(got.loaded, c.summary.loaded);
        EXPECT_EQ(got.sourcePath, c.summary.sourcePath);
        EXPECT_EQ(got.directory, c.summary.directory);
        EXPECT_EQ(got.title, c.summary.title);
        EXPECT_EQ(got.encoding, c.summary.encoding);
        EXPECT_EQ(got.headings, c.summary.headings);
        EXPECT_EQ(got.styleSheet, c.summary.styleSheet);
    }
}

// Without a name of its own an export links the name proposed for the outline as loaded, in the outline's code
// page, also on a second export, which names its pages after the root as the first export left it; a name given,
// even an empty one, is linked as given.
TEST_F(ConverterTest, ExportLinksTheProposedStyleSheetUnlessGivenOne)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::string> styleSheet;
        std::string linked;
    };
    const std::string cp932 = ".\x8e\xe8\x88\xf8\x82\xab\n\x96\x7b\x95\xb6\n"; // 手引き, 本文
    // The proposed name is first made fit for a file, then escaped for HTML: A/B & C becomes A_B &
    // C.css and is linked as A_B &amp; C.css. The character 表 is 95 5C in CP932, its second byte
    // being the code of a backslash, which must pass unchanged.
    const Case cases[] = {
        {"proposed", ".A/B & C\ntext\n", std::nullopt, "A_B &amp; C.css"},
        {"proposed, two roots: the last one's, though the pages are named after the first", ".A\ntext\n.B\n",
         std::nullopt, "B.css"},
        {"empty", ".A/B & C\ntext\n", "", ""},
        {"given", ".A/B & C\ntext\n", "look.css", "look.css"},
        {"proposed, CP932", cp932, std::nullopt, "\x8e\xe8\x88\xf8\x82\xab.css"},
        {"given in UTF-8, CP932 pages", cp932, "表.css", "\x95\x5c.css"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs.files.clear();
        fs.files[kSource] = c.bytes;
        ASSERT_TRUE(converter.Load(kSource).Loaded());
        ExportOptions options;
        // Gives a page whose name ends in content.html without a number, which the search below
        // relies on.
        options.splitLevel = 0;
        options.styleSheet = c.styleSheet;
        for (int round = 1; round <= 2; ++round) {
            // Removes the pages of the round before but keeps the source, so the page found is one
            // this export wrote.
            std::erase_if(fs.files, [](const auto& file) { return file.first != kSource; });
            ASSERT_TRUE(converter.Export(options).completed);
            const auto page = std::find_if(fs.files.begin(), fs.files.end(),
                                           [](const auto& file) { return file.first.ends_with("content.html"); });
            ASSERT_NE(page, fs.files.end());
            // Searching for the whole tag lets the empty name be told from no link: it must appear
            // as href="".
            EXPECT_NE(page->second.find("<link rel=\"stylesheet\" type=\"text/css\" href=\"" + c.linked + "\">"),
                      std::string::npos)
                << "export " << round << ", " << page->first << ":\n"
                << page->second;
        }
    }
}

TEST_F(ConverterTest, LinkReportOfTheLastExport)
{
    fs.files[kSource] = ".Man\nSee passwd and pass.\n..pass\n";
    ASSERT_TRUE(converter.Load(kSource).Loaded());
    ExportOptions options;
    options.splitLevel = 0;
    options.links = LinkRule::Smart;
    // The cut word row expected below is a dropped mention, so this test asks for those to be
    // kept.
    options.keepDroppedMentions = true;
    converter.Export(options);
    EXPECT_EQ(converter.WriteLinkReport("/docs/links.tsv"), std::nullopt);
    EXPECT_EQ(fs.files["/docs/links.tsv"],
              "source\tsource page\ttarget\ttarget page\ttext\tdropped by\tsource place\ttarget place\tsentence\n"
              "Man\tMancontent.html#000000\tpass\tMancontent.html#000002\tpass\t\tMan\tpass\tSee passwd and [[pass]].\n"
              "Man\tMancontent.html#000000\tpass\tMancontent.html#000002\tpass\tcut word\tMan\tpass\t\n");
    // Writes below /ro/ now fail with this text, which must come back with the path, and no file
    // may appear there.
    fs.unwritable["/ro/"] = "Permission denied";
    EXPECT_EQ(converter.WriteLinkReport("/ro/links.tsv"), (CFileFailure{"/ro/links.tsv", "Permission denied"}));
    EXPECT_EQ(fs.files.count("/ro/links.tsv"), 0U);
}

} // namespace
