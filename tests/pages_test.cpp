// Whole pages, byte for byte as they reach the disk (every line end CR LF).

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quillmere {

namespace {

// Puts a CR before each LF, so that expected pages can be written with plain line ends. The text
// must hold no CR yet: "\r\n" would become "\r\r\n".
std::string CrLf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Items are numbered from 0 as they stand here, body lines included: Guide 0, Setup 2, Usage 4,
// Options 5. Anchors are these numbers in six digits, so a line added in the middle shifts the
// later anchors in the expected pages.
const std::vector<std::string> kGuide = {".Guide", "Welcome.", "..Setup", "Read Usage first.", "..Usage",
                                         "...Options", "Back to Usage."};

// How a page begins, up to its body: without a style sheet, and linking the guide's; and how every page ends.
const std::string kMeta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n";
// Built from kMeta when the program starts, so it must stay below it: constants of one file are
// initialised in the order they are written.
const std::string kPlainHead = "<html>\n<head>\n" + kMeta + "</head>\n<body>\n";
const std::string kGuideHead =
    "<html>\n<head>\n" + kMeta + "<link rel=\"stylesheet\" type=\"text/css\" href=\"Guide.css\">\n</head>\n<body>\n";
const std::string kPageEnd = "</body>\n</html>\n";

// A large page compared whole, the first byte that differs named rather than both pages printed.
void ExpectSamePage(const std::string& written, const std::string& expected)
{
    // A wrong size doesn't end the check, so the place of the difference is reported too. Pages of
    // unequal length are fine for std::mismatch with both ends given: if one begins the other, the
    // byte named is the shorter one's length.
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected) << "the page differs at byte "
                                     << std::mismatch(written.begin(), written.end(), expected.begin(),
                                                      expected.end()).first -
                                            written.begin();
}

// Runs exports into the fixture's file map and reads the pages back in two ways: Raw gives the
// stored bytes, to be compared with CrLf text, and Page gives text with plain "\n" line ends.
// Options set by a test stay set for its later exports.
class PagesTest : public ::testing::Test, public OutlineFixture {
protected:
    const std::string& Raw(const std::string& name)
    {
        // A missing page needs something that outlives the call to refer to. ADD_FAILURE doesn't
        // stop the test, so the caller goes on to compare with this empty string.
        static const std::string none;
        const auto it = fs.files.find("/docs/" + name);
        if (it == fs.files.end()) {
            ADD_FAILURE() << "missing " << name;
            return none;
        }
        return it->second;
    }

    // Exports the outline loaded as one content page, its text as it is, linking no style sheet.
    ExportResult ExportPlain()
    {
        // At level 0 the content page's name has no number: Guidecontent.html rather than
        // Guidecontent1.html.
        options.splitLevel = 0;
        options.allowTags = false;
        options.useStyleSheet = false;
        return Export();
    }
};

TEST_F(PagesTest, ContentPagesOfTheGuide)
{
    LoadLines(kGuide);
    options.allowTags = false;
    options.styleSheet = "Guide.css";
    Export();
    // The split level is left as the fixture has it, which starts a page at Setup and at Usage but
    // keeps Options on Usage's page. So the link from Setup needs file name and target, while the
    // one under Options, on the same page as its heading, is just #000004.
    const struct {
        const char* page;
        const char* body;
    } kPages[] = {
        {"Guidecontent1.html", R"(<a name="000000"><hr></a><h1>Guide</h1>
<p>
Welcome.<br>
</p>
)"},
        {"Guidecontent2.html", R"(<a name="000002"><hr></a><h2>Setup</h2>
<p>
Read <a href="Guidecontent3.html#000004" target=content>Usage</a> first.<br>
</p>
)"},
        {"Guidecontent3.html", R"(<a name="000004"><hr></a><h2>Usage</h2>
<a name="000005"><hr></a><h3>Options</h3>
<p>
Back to <a href="#000004">Usage</a>.<br>
</p>
)"},
    };
    for (const auto& [page, body] : kPages) EXPECT_EQ(Raw(page), CrLf(kGuideHead + body + kPageEnd)) << page;
}

TEST_F(PagesTest, OneContentPageAtSplitLevelZero)
{
    LoadLines(kGuide);
    options.splitLevel = 0;
    options.allowTags = false;
    options.styleSheet = "Guide.css";
    Export();
    EXPECT_EQ(Raw("Guidecontent.html"), CrLf(kGuideHead + R"(<a name="000000"><hr></a><h1>Guide</h1>
<p>
Welcome.<br>
</p>
<a name="000002"><hr></a><h2>Setup</h2>
<p>
Read <a href="#000004">Usage</a> first.<br>
</p>
<a name="000004"><hr></a><h2>Usage</h2>
<a name="000005"><hr></a><h3>Options</h3>
<p>
Back to <a href="#000004">Usage</a>.<br>
</p>
)" + kPageEnd));
    EXPECT_EQ(fs.files.count("/docs/Guidecontent1.html"), 0U);
}

TEST_F(PagesTest, FramesetPage)
{
    LoadLines(kGuide);
    options.styleSheet = "Guide.css";
    Export();
    EXPECT_EQ(Raw("Guideindex.html"), CrLf(R"(<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=UTF-8">
<title>Guide</title>
</head>
<frameset cols=30%,*>
<frame src="Guidetree.html" name="tree">
<frame src="Guidecontent1.html" name="content">
</frameset>
</html>
)"));
    // Exports the same outline again without loading it anew. The index page is written over, and
    // its content frame must now name the unnumbered page.
    options.splitLevel = 0;
    options.useStyleSheet = false;
    Export();
    EXPECT_NE(Page("Guideindex.html").find("<frame src=\"Guidecontent.html\" name=\"content\">\n"), std::string::npos);
}

TEST_F(PagesTest, TreePage)
{
    std::vector<std::string> lines = kGuide;
    lines.push_back("..Index");
    LoadLines(lines);
    options.allowTags = false;
    options.useStyleSheet = false;
    Export();
    // A list is closed only when a later heading steps back out of it: Index closes the one that
    // holds Options, while the one under Guide is still open when the body ends. Index has anchor
    // 000007 because it is the eighth item.
    EXPECT_EQ(Raw("Guidetree.html"), CrLf(R"(<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=UTF-8">
</head>
<body>
<a href="Guidecontent1.html#000000" target=content>Guide</a>
<ul>
<li><a href="Guidecontent2.html#000002" target=content>Setup</a>
<li><a href="Guidecontent3.html#000004" target=content>Usage</a>
<ul>
<li><a href="Guidecontent3.html#000005" target=content>Options</a>
</ul>
<li><a href="Guidecontent4.html#000007" target=content>Index</a>
</body>
</html>
)"));
}

struct TreeCase {
    const char* name;
    std::vector<std::string> lines;
    std::string page;
    std::string body; // between <body> and </body>
};

// The case by its name, in the names of the tests.
void PrintTo(const TreeCase& c, std::ostream* os)
{
    *os << c.name;
}

// PagesTest already brings in the Test base, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second one.
class TreePageTest : public PagesTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(TreePageTest, NestsTheHeadings)
{
    const TreeCase& expected = GetParam();
    LoadLines(expected.lines);
    ExportPlain();
    EXPECT_EQ(Page(expected.page), kPlainHead + expected.body + kPageEnd);
}

// In the second case the two lists open at B are both closed before Two, which gets a list item
// although it is a root like One. The last argument names each test after its TreeCase, so a new
// case needs a unique name of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Outlines, TreePageTest,
    ::testing::Values(
        // The levels skipped (from 2 to 4) open one list, as the parent ids say, not one per level.
        TreeCase{"parent_ids_not_depths",
                 {".Guide", "..Install", "....Options", "....Paths", "...Registry", "..Use"},
                 "Guidetree.html",
                 R"(<a href="Guidecontent.html#000000" target=content>Guide</a>
<ul>
<li><a href="Guidecontent.html#000001" target=content>Install</a>
<ul>
<li><a href="Guidecontent.html#000002" target=content>Options</a>
<ul>
<li><a href="Guidecontent.html#000003" target=content>Paths</a>
</ul>
<li><a href="Guidecontent.html#000004" target=content>Registry</a>
</ul>
<li><a href="Guidecontent.html#000005" target=content>Use</a>
)"},
        TreeCase{"second_root_stops_at_the_bottom_of_the_stack",
                 {".One", "..A", "...B", ".Two", "..C"},
                 "Onetree.html",
                 R"(<a href="Onecontent.html#000000" target=content>One</a>
<ul>
<li><a href="Onecontent.html#000001" target=content>A</a>
<ul>
<li><a href="Onecontent.html#000002" target=content>B</a>
</ul>
</ul>
<li><a href="Onecontent.html#000000" target=content>Two</a>
<ul>
<li><a href="Onecontent.html#000001" target=content>C</a>
)"},
        TreeCase{"only_the_root", {".Notes"}, "Notestree.html",
                 "<a href=\"Notescontent.html#000000\" target=content>Notes</a>\n"}),
    [](const ::testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

TEST_F(PagesTest, OnlyTheRootHasItsHeadingAlone)
{
    LoadLines({".Notes"});
    ExportPlain();
    EXPECT_EQ(Page("Notescontent.html"),
              kPlainHead + "<a name=\"000000\"><hr></a><h1>Notes</h1>\n" + kPageEnd);
}

TEST_F(PagesTest, TreeOfManyHeadingsIsWrittenWhole)
{
    // Over 2 MB of tree: more than is made ahead while the content pages are written, so the rest is made as the
    // tree page is written.
    std::vector<std::string> lines{".R"};
    std::string tree = kPlainHead + "<a href=\"Rcontent.html#000000\" target=content>R</a>\n<ul>\n";
    for (int i = 1; i <= 40000; ++i) {
        lines.push_back("..Heading number " + std::to_string(i));
        // Heading i is also item i, since the outline has no body lines, so AnchorName(i) is its
        // anchor: heading 12 links to #000012.
        tree += "<li><a href=\"Rcontent.html#" + AnchorName(i).str() + "\" target=content>Heading number " +
                std::to_string(i) + "</a>\n";
    }
    tree += "</body>\n</html>\n";
    LoadLines(lines);
    ASSERT_TRUE(ExportPlain().completed);
    ExpectSamePage(Page("Rtree.html"), tree);
}

TEST_F(PagesTest, LineOfManyLinksIsWrittenWhole)
{
    // About 700 KB of linked text from one line: the page gets it in many pieces.
    std::string line;
    std::string linked;
    for (int i = 0; i < 25000; ++i) {
        // Each word but the first brings its own space, so the line has 25000 * 3 + 24999 = 99999
        // characters. Cat is item 2, after K and this line, and each mention of it links to
        // #000002.
        line += i == 0 ? "Cat" : " Cat";
        linked += i == 0 ? "" : " ";
        linked += "<a href=\"#000002\">Cat</a>";
    }
    LoadLines({".K", line, "..Cat"});
    ASSERT_TRUE(ExportPlain().completed);
    ExpectSamePage(Raw("Kcontent.html"),
                   CrLf(kPlainHead + "<a name=\"000000\"><hr></a><h1>K</h1>\n<p>\n" + linked +
                        "<br>\n</p>\n<a name=\"000002\"><hr></a><h2>Cat</h2>\n</body>\n</html>\n"));
}

TEST_F(PagesTest, DeepHeadingsUseH6AndEmptyStyleSheetNameIsWritten)
{
    // Each title below R is the number of its dots, so heading 7 would ask for a level below h6.
    // Its item number is one less than its title, hence the anchor 000006 for 7.
    LoadLines({".R", "..2", "...3", "....4", ".....5", "......6", ".......7", "........8"});
    options.splitLevel = 0;
    options.allowTags = false;
    options.styleSheet = "";
    Export();
    const std::string page = Page("Rcontent.html");
    EXPECT_NE(page.find("<link rel=\"stylesheet\" type=\"text/css\" href=\"\">\n"), std::string::npos);
    EXPECT_NE(page.find("<h6>6</h6>\n"), std::string::npos);
    EXPECT_NE(page.find("<a name=\"000006\"><hr></a><h6>7</h6>\n"), std::string::npos);
    EXPECT_NE(page.find("<h6>7</h6>\n<a name=\"000007\"><hr></a><h6>8</h6>\n</body>"), std::string::npos)
        << "two headings in a row";
    EXPECT_EQ(page.find("<h7>"), std::string::npos);
}

TEST_F(PagesTest, StyleSheetNeverReachesTheFramesetPage)
{
    LoadLines({".A", "x"});
    options.allowTags = false;
    options.styleSheet = "s.css";
    Export();
    EXPECT_EQ(Page("Aindex.html").find("stylesheet"), std::string::npos);
}

TEST_F(PagesTest, EveryPageDeclaresItsCodePage)
{
    struct Case {
        std::vector<std::string> lines;
        std::string prefix; // of the page names on disk
        std::string charset;
    };
    // The two cases differ only in the title's bytes. 0x95 can't begin a character in UTF-8, and
    // the pages then declare Shift_JIS, while the page names on disk are UTF-8 in both cases.
    const Case cases[] = {
        {{".Guide", "body", "..Part"}, "Guide", "UTF-8"},
        {{".\x95\xB6\x8F\x91", "body", "..Part"}, "\xE6\x96\x87\xE6\x9B\xB8", "Shift_JIS"}, // "文書" in CP932
    };
    for (const Case& c : cases) {
        fs.files.clear();
        LoadLines(c.lines);
        options.allowTags = false;
        options.styleSheet = "s.css";
        Export();
        const std::string line =
            "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + c.charset + "\">\n";
        for (const std::string page : {"index.html", "tree.html", "content1.html", "content2.html"}) {
            const std::string text = Page(c.prefix + page);
            // Compared from the first byte, the declaration must stand at the very top of the
            // head; the search from line.size() on then finds a second one anywhere later in the
            // page.
            EXPECT_EQ(text.substr(0, line.size()), line) << c.charset << " " << page;
            EXPECT_EQ(text.find("<meta", line.size()), std::string::npos) << "one declaration";
        }
        EXPECT_NE(Page(c.prefix + "index.html").find(">\n<title>"), std::string::npos) << "the title follows it";
    }
}

TEST_F(PagesTest, PageNamesInLinksAreUrls)
{
    // A title that URLs cannot hold as it stands: "#" and "?" would end the path, "%" begin an escape, spaces and
    // the backslash be changed by browsers; the root is mentioned on another page.
    LoadLines({". C#\\50% off?", "Intro.", "..Part", "Back to  C#\\50% off?."});
    options.allowTags = false;
    options.useStyleSheet = false;
    const ExportResult result = Export();
    EXPECT_EQ(result.indexPath, "/docs/ C#\\50% off?index.html") << "the names on disk stay as they are";
    // The title as a URL: each space becomes %20, "#" %23, the backslash %5C, "%" %25 and "?" %3F,
    // while letters and digits stay.
    const std::string url = "%20C%23%5C50%25%20off%3F";
    const std::string index = Page(" C#\\50% off?index.html");
    EXPECT_NE(index.find("<frame src=\"" + url + "tree.html\" name=\"tree\">"), std::string::npos) << index;
    EXPECT_NE(index.find("<frame src=\"" + url + "content1.html\" name=\"content\">"), std::string::npos) << index;
    const std::string tree = Page(" C#\\50% off?tree.html");
    EXPECT_NE(tree.find("<a href=\"" + url + "content1.html#000000\" target=content> C#\\50% off?</a>"),
              std::string::npos) << tree;
    EXPECT_NE(tree.find("<li><a href=\"" + url + "content2.html#000002\" target=content>Part</a>"), std::string::npos);
    // The body line has two spaces before C#: the first belongs to the sentence, the second to the
    // title, so it falls inside the link.
    EXPECT_NE(Page(" C#\\50% off?content2.html").find("Back to <a href=\"" + url + "content1.html#000000\" "
                                                         "target=content> C#\\50% off?</a>."),
              std::string::npos);
}

TEST_F(PagesTest, TitleIsEscapedOnceOnEveryExport)
{
    LoadLines({".</title><script>alert(1)</script> & \"more\"", "x"});
    options.splitLevel = 0;
    options.useStyleSheet = false;
    const std::string escaped = "&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;more&quot;";
    const std::string title = "<title>" + escaped + "</title>\n";
    Export();
    // A slash can't be part of a file name, so it becomes an underscore in the page's name, while
    // quotes and angle brackets stay.
    EXPECT_NE(Page("<_title><script>alert(1)<_script> & \"more\"index.html").find(title), std::string::npos);
    // The second export names its pages after the escaped root and writes the title as the root now reads.
    Export();
    // The same title line is looked for as after the first export: escaped twice, the ampersands
    // of the title would come out as "&amp;amp;".
    EXPECT_NE(Page("&lt;_title&gt;&lt;script&gt;alert(1)&lt;_script&gt; &amp; &quot;more&quot;index.html").find(title),
              std::string::npos);
}

TEST_F(PagesTest, StyleSheetNameIsAUrlInAnAttributeValue)
{
    struct Case {
        std::string name;
        std::string written;
    };
    // Lighter than the encoding of page names: a slash, a "%" and a space inside the name stay,
    // while "#", "?" and a space at the start are encoded. So " C# 1?.css" keeps its inner space,
    // but its first becomes %20. Quotes, angle brackets and ampersands are escaped for HTML.
    const Case cases[] = {
        {"\"><script>alert(1)</script>", "&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"css/site.css", "css/site.css"},
        {"a&b 50%.css", "a&amp;b 50%.css"},
        // A title such as " C# 1?" proposes a name that the browser would cut at "#" and "?" and trim.
        {" C# 1?.css", "%20C%23 1%3F.css"},
    };
    for (const Case& c : cases) {
        LoadLines({".G", "body"});
        options.splitLevel = 0;
        options.allowTags = false;
        options.styleSheet = c.name;
        Export();
        const std::string line = "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + c.written + "\">\n";
        EXPECT_NE(Page("Gcontent.html").find(line), std::string::npos) << c.name;
        EXPECT_NE(Page("Gtree.html").find(line), std::string::npos) << c.name;
    }
}

} // namespace

} // namespace quillmere
