// The files of the modern layout, byte for byte where the format matters, and its failures.

#include "html/site_assets.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Exports small outlines through the modern layout and compares the pages, tree script and style
// sheets that come out. A test loads lines, sets options, calls Export and then reads the files
// back through Page or the fixture's fs, so options must be set before the export they are meant
// for. Leading dots give a heading's level and lines without dots are body text. These lines split
// into three content pages under the default options: Guide, Setup, and Usage together with
// Options.
const std::vector<std::string> kGuide = {".Guide", "Welcome.", "..Setup", "Read Usage first.", "..Usage",
                                         "...Options", "Back to Usage."};

class ModernPagesTest : public ::testing::Test, public OutlineFixture {
protected:
    // GoogleTest builds a new fixture for each test, so the layout is set again every time and
    // options changed by one test do not reach the next.
    ModernPagesTest() { options.layout = Layout::Modern; }
};

TEST_F(ModernPagesTest, ContentPageOfTheGuide)
{
    LoadLines(kGuide);
    options.allowTags = false;
    options.styleSheet = "Guide.css";
    const ExportResult result = Export();
    ASSERT_TRUE(result.completed);
    EXPECT_TRUE(result.indexWritten);
    EXPECT_EQ(result.indexPath, "/docs/Guideindex.html");
    // The data-page value counts from 0 while file names count from 1, hence 1 in
    // Guidecontent2.html. The heading has two anchors, the id made from its text and the numeric
    // one in the span. Guide.css is linked after Guidesite.css so that its rules win where both
    // are equally specific.
    EXPECT_EQ(Page("Guidecontent2.html"), R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="UTF-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Setup &#8212; Guide</title>
<link rel="stylesheet" href="Guidesite.css">
<link rel="stylesheet" href="Guide.css">
<script src="Guidetree.js" defer></script>
</head>
<body class="qm-site">
<nav class="qm-nav" id="qm-nav" data-page="1" aria-label="Contents">
<a class="qm-tree-page" href="Guidetree.html">Contents</a>
</nav>
<main class="qm-main" id="qm-main">
<h2 id="setup"><span id="000002"></span>Setup</h2>
<p>
Read <a href="Guidecontent3.html#usage">Usage</a> first.<br>
</p>
</main>
</body>
</html>
)");
    // The root's page is titled by the title alone; a same-page link is "#id".
    const std::string third = Page("Guidecontent3.html");
    // The number counts body lines too: Options is the sixth line of kGuide, counted from 0, hence
    // 000005.
    EXPECT_NE(third.find("<h3 id=\"options\"><span id=\"000005\"></span>Options</h3>"), std::string::npos);
    EXPECT_NE(third.find("Back to <a href=\"#usage\">Usage</a>."), std::string::npos);
    EXPECT_NE(Page("Guidecontent1.html").find("<title>Guide</title>"), std::string::npos);
    // The vectors are compared in order, so this also fixes the sequence of writing: start page,
    // content pages, tree page, script, style sheet.
    EXPECT_EQ(result.pagesWritten, (std::vector<std::string>{
                                       "/docs/Guideindex.html", "/docs/Guidecontent1.html", "/docs/Guidecontent2.html",
                                       "/docs/Guidecontent3.html", "/docs/Guidetree.html", "/docs/Guidetree.js",
                                       "/docs/Guidesite.css"}));
}

TEST_F(ModernPagesTest, TreeScriptPlainTreeAndStartPage)
{
    LoadLines({".Guide", "..Setup", "....Deep", "..Q&A \"x\"", "...Last"});
    // Split level 0 keeps the whole outline on one page, whose name then has no number.
    options.splitLevel = 0;
    options.allowTags = false;
    options.useStyleSheet = false;
    ASSERT_TRUE(Export().completed);
    const std::string script = Page("Guidetree.js");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It must be an ASSERT: substr below throws if the script is shorter than the shared code.
    ASSERT_EQ(script.rfind(std::string(kTreeScript), 0), 0U) << "the shared code comes first";
    // A node starts with its parent's index in this list, -1 for a root, and its index in pages.
    // Deep is [1,0,...]: under Setup, on the only page. The ampersand and quotes of the title are
    // escaped so that they cannot end the string literal.
    EXPECT_EQ(script.substr(kTreeScript.size()), R"(({"title":"Guide",
"tree":"Guidetree.html",
"pages":["Guidecontent.html"],
"nodes":[
[-1,0,0,"guide","Guide"],
[0,0,1,"setup","Setup"],
[1,0,2,"deep","Deep"],
[0,0,3,"q-a-x","Q\u0026A \u0022x\u0022"],
[3,0,4,"last","Last"]
]});
)");
    // A level skipped in the outline is not skipped in the nesting, nor in the heading elements.
    const std::string tree = Page("Guidetree.html");
    EXPECT_NE(tree.find(R"(<h1>Contents</h1>
<ul>
<li><a href="Guidecontent.html#guide">Guide</a><ul>
<li><a href="Guidecontent.html#setup">Setup</a><ul>
<li><a href="Guidecontent.html#deep">Deep</a></li>
</ul>
</li>
<li><a href="Guidecontent.html#q-a-x">Q&amp;A &quot;x&quot;</a><ul>
<li><a href="Guidecontent.html#last">Last</a></li>
</ul>
</li>
</ul>
</li>
</ul>
</main>
)"),
              std::string::npos)
        << tree;
    EXPECT_NE(Page("Guidecontent.html").find("<h3 id=\"deep\"><span id=\"000002\"></span>Deep</h3>"),
              std::string::npos);
    const std::string start = Page("Guideindex.html");
    EXPECT_NE(start.find("<meta http-equiv=\"refresh\" content=\"0; url=Guidecontent.html\">"), std::string::npos);
    EXPECT_NE(start.find("<body data-qm-start>"), std::string::npos);
    EXPECT_EQ(Page("Guidesite.css"), std::string(kSiteStyleSheet));
}

TEST_F(ModernPagesTest, ShiftJisOutlineAndNamesInLinks)
{
    // "目次" is 0x96 0xDA 0x8E 0x9F in CP932; the title "文書 #1" goes into file names and, percent-encoded as the
    // UTF-8 name on disk, into links.
    fs.files[kSource] = ".\x95\xB6\x8F\x91 #1\n..\x8F\x80\x94\xF5\n\x95\xB6\x8F\x91 #1\n";
    // The encoding is named outright instead of being left to detection, and nothing below can
    // hold unless the load succeeds.
    ASSERT_TRUE(Load(EncodingMode::Cp932).Loaded());
    // The style sheet name the title proposes, which the export links when given none, stays in CP932, its "#"
    // escaped.
    options.allowTags = false;
    ASSERT_TRUE(Export().completed);
    // The UTF-8 bytes of the two kanji, then %20 for the space and %23 for "#", which unescaped
    // would begin the fragment of the link.
    const std::string encoded = "%E6%96%87%E6%9B%B8%20%231";
    const std::string page = Page("\xE6\x96\x87\xE6\x9B\xB8 #1content2.html");
    // Two encodings meet in one link: the file name is percent-encoded UTF-8, while the fragment
    // and the shown text stay in the page's CP932. In the fragment the space and "#" together
    // become a single hyphen.
    for (const std::string& part :
         {std::string("<html lang=\"ja\">"), std::string("<meta charset=\"Shift_JIS\">"),
          "<link rel=\"stylesheet\" href=\"" + encoded + "site.css\">",
          std::string("<link rel=\"stylesheet\" href=\"\x95\xB6\x8F\x91 %231.css\">"),
          "<script src=\"" + encoded + "tree.js\"",
          std::string("aria-label=\"\x96\xDA\x8E\x9F\""),
          "<a href=\"" + encoded + "content1.html#\x95\xB6\x8F\x91-1\">\x95\xB6\x8F\x91 #1</a>",
          std::string("<h2 id=\"\x8F\x80\x94\xF5\"><span id=\"000001\"></span>\x8F\x80\x94\xF5</h2>")})
        EXPECT_NE(page.find(part), std::string::npos) << part;
    // The tree script holds the texts decoded, in ASCII: a server that calls it UTF-8 reads the same.
    const std::string script = Page("\xE6\x96\x87\xE6\x9B\xB8 #1tree.js");
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast.
    EXPECT_TRUE(std::all_of(script.begin(), script.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    for (const std::string& part :
         {std::string(R"({"title":"\u6587\u66f8 #1",)"),
          "\"pages\":[\"" + encoded + "content1.html\",\"" + encoded + "content2.html\"]",
          std::string(R"([0,1,1,"\u6e96\u5099","\u6e96\u5099"])")})
        EXPECT_NE(script.find(part), std::string::npos) << part;
}

TEST_F(ModernPagesTest, LanguageGivenOrFromTheText)
{
    LoadLines({".Notes", "..準備"});
    options.splitLevel = 0;
    options.allowTags = false;
    options.useStyleSheet = false;
    ASSERT_TRUE(Export().completed);
    EXPECT_NE(Page("Notescontent.html").find("<html lang=\"ja\">"), std::string::npos);
    EXPECT_NE(Page("Notescontent.html").find("aria-label=\"目次\""), std::string::npos);
    // The same outline is exported again over the first page; a language that is given wins over
    // the Japanese found in the text.
    options.language = "en-GB";
    ASSERT_TRUE(Export().completed);
    EXPECT_NE(Page("Notescontent.html").find("<html lang=\"en-GB\">"), std::string::npos);
}

TEST_F(ModernPagesTest, ContentPageThatCannotBeOpenedEndsTheContentPagesOnly)
{
    LoadLines(kGuide);
    options.allowTags = false;
    options.useStyleSheet = false;
    // The second of three content pages fails. The third is then not tried, so there is one
    // failure and no Guidecontent3.html in the list, yet the tree page, script and style sheet
    // still follow and the export counts as completed.
    fs.unwritable["/docs/Guidecontent2.html"] = "Permission denied";
    const ExportResult result = Export();
    EXPECT_TRUE(result.completed);
    ASSERT_EQ(result.failures.size(), 1U);
    EXPECT_EQ(result.failures[0].path, "/docs/Guidecontent2.html");
    EXPECT_EQ(result.pagesWritten, (std::vector<std::string>{"/docs/Guideindex.html", "/docs/Guidecontent1.html",
                                                             "/docs/Guidetree.html", "/docs/Guidetree.js",
                                                             "/docs/Guidesite.css"}));
}

// The linked style sheet is written from the default only where none exists, in either layout.
class WriteStyleSheetTest : public ::testing::TestWithParam<Layout>, public OutlineFixture {
protected:
    bool Wrote(const ExportResult& result) const
    {
        // Looks at what the export reports as written, not at the files, because a sheet that was
        // there before would be found among the files as well.
        return std::find(result.pagesWritten.begin(), result.pagesWritten.end(), "/docs/Guide.css") !=
               result.pagesWritten.end();
    }
};

TEST_P(WriteStyleSheetTest, WritesOnlyAMissingSheet)
{
    LoadLines(kGuide);
    options.allowTags = false;
    options.styleSheet = "Guide.css";
    options.layout = GetParam();
    options.writeStyleSheet = true;
    std::size_t total = 0;
    // Keeps the total of the last progress call. The callback stays set for the later exports too,
    // which is fine as total lives until the test ends.
    options.progress = [&](std::size_t, std::size_t all) { total = all; };
    ExportResult result = Export();
    EXPECT_TRUE(Wrote(result));
    EXPECT_EQ(total, result.pagesWritten.size()) << "progress counts the style sheet";
    EXPECT_EQ(Page("Guide.css"), std::string(kSiteStyleSheet));

    // A sheet already in place must survive unchanged, and leaving it alone is not reported as a
    // failure.
    fs.files["/docs/Guide.css"] = "mine";
    result = Export();
    EXPECT_FALSE(Wrote(result));
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(fs.files["/docs/Guide.css"], "mine");

    // With the file gone, its existence can no longer be the reason for not writing, so the two
    // checks below test the options alone.
    fs.files.erase("/docs/Guide.css");
    options.useStyleSheet = false;
    EXPECT_FALSE(Wrote(Export())) << "a style sheet that is not linked is not written";
    options.useStyleSheet = true;
    options.writeStyleSheet = false;
    EXPECT_FALSE(Wrote(Export()));
}

INSTANTIATE_TEST_SUITE_P(Layouts, WriteStyleSheetTest, ::testing::Values(Layout::Frameset, Layout::Modern));

} // namespace
