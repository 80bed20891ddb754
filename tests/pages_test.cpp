// Whole pages, byte for byte as they reach the disk (every line end CR LF).

#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace {

std::string CrLf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

const std::vector<std::string> kGuide = {".Guide", "Welcome.", "..Setup", "Read Usage first.", "..Usage",
                                         "...Options", "Back to Usage."};

class PagesTest : public ::testing::Test, public OutlineFixture {
protected:
    const std::string& Raw(const std::string& name)
    {
        static const std::string none;
        const auto it = fs.files.find("/docs/" + name);
        if (it == fs.files.end()) {
            ADD_FAILURE() << "missing " << name;
            return none;
        }
        return it->second;
    }
};

TEST_F(PagesTest, ContentPagesOfTheGuide)
{
    LoadLines(kGuide);
    SetOptions(1, false, false, true, true, "Guide.css");
    Export();
    EXPECT_EQ(Raw("Guidecontent1.html"), CrLf(R"(<html>
<head>
<link rel="stylesheet" type="text/css" href="Guide.css">
</head>
<body>
<a name="000000"><hr></a><h1>Guide</h1>
<p>
Welcome.<br>
</p>
</body>
</html>
)"));
    EXPECT_EQ(Raw("Guidecontent2.html"), CrLf(R"(<html>
<head>
<link rel="stylesheet" type="text/css" href="Guide.css">
</head>
<body>
<a name="000002"><hr></a><h2>Setup</h2>
<p>
Read <a href="Guidecontent3.html#000004" target=content>Usage</a> first.<br>
</p>
</body>
</html>
)"));
    EXPECT_EQ(Raw("Guidecontent3.html"), CrLf(R"(<html>
<head>
<link rel="stylesheet" type="text/css" href="Guide.css">
</head>
<body>
<a name="000004"><hr></a><h2>Usage</h2>
<a name="000005"><hr></a><h3>Options</h3>
<p>
Back to <a href="#000004">Usage</a>.<br>
</p>
</body>
</html>
)"));
}

TEST_F(PagesTest, OneContentPageAtSplitLevelZero)
{
    LoadLines(kGuide);
    SetOptions(0, false, false, true, true, "Guide.css");
    Export();
    EXPECT_EQ(Raw("Guidecontent.html"), CrLf(R"(<html>
<head>
<link rel="stylesheet" type="text/css" href="Guide.css">
</head>
<body>
<a name="000000"><hr></a><h1>Guide</h1>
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
</body>
</html>
)"));
    EXPECT_EQ(fs.files.count("/docs/Guidecontent1.html"), 0U);
}

TEST_F(PagesTest, FramesetPage)
{
    LoadLines(kGuide);
    SetOptions(1, true, false, true, true, "Guide.css");
    Export();
    EXPECT_EQ(Raw("Guideindex.html"), CrLf(R"(<html>
<head>
<title>Guide</title>
</head>
<frameset cols=30%,*>
<frame src="Guidetree.html" name="tree">
<frame src="Guidecontent1.html" name="content">
</frameset>
</html>
)"));
    SetOptions(0, true, false, true, false);
    Export();
    EXPECT_NE(Page("Guideindex.html").find("<frame src=\"Guidecontent.html\" name=\"content\">\n"), std::string::npos);
}

TEST_F(PagesTest, TreePage)
{
    std::vector<std::string> lines = kGuide;
    lines.push_back("..Index");
    LoadLines(lines);
    SetOptions(1, false, false, true, false);
    Export();
    EXPECT_EQ(Raw("Guidetree.html"), CrLf(R"(<html>
<head>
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

TEST_F(PagesTest, TreeFollowsParentIdsNotDepths)
{
    LoadLines({".Guide", "..Install", "....Options", "....Paths", "...Registry", "..Use"});
    SetOptions(0, false, false, true, false);
    Export();
    EXPECT_EQ(Page("Guidetree.html"), R"(<html>
<head>
</head>
<body>
<a href="Guidecontent.html#000000" target=content>Guide</a>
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
</body>
</html>
)");
}

TEST_F(PagesTest, TreeWithASecondRootStopsAtTheBottomOfTheStack)
{
    LoadLines({".One", "..A", "...B", ".Two", "..C"});
    SetOptions(0, false, false, true, false);
    Export();
    EXPECT_EQ(Page("Onetree.html"), R"(<html>
<head>
</head>
<body>
<a href="Onecontent.html#000000" target=content>One</a>
<ul>
<li><a href="Onecontent.html#000001" target=content>A</a>
<ul>
<li><a href="Onecontent.html#000002" target=content>B</a>
</ul>
</ul>
<li><a href="Onecontent.html#000000" target=content>Two</a>
<ul>
<li><a href="Onecontent.html#000001" target=content>C</a>
</body>
</html>
)");
}

TEST_F(PagesTest, OnlyTheRoot)
{
    LoadLines({".Notes"});
    SetOptions(0, false, false, true, false);
    Export();
    EXPECT_EQ(Page("Notescontent.html"), "<html>\n<head>\n</head>\n<body>\n<a name=\"000000\"><hr></a><h1>Notes</h1>\n"
                                         "</body>\n</html>\n");
    EXPECT_EQ(Page("Notestree.html"), "<html>\n<head>\n</head>\n<body>\n"
                                      "<a href=\"Notescontent.html#000000\" target=content>Notes</a>\n</body>\n</html>\n");
}

TEST_F(PagesTest, DeepHeadingsUseH6AndEmptyStyleSheetNameIsWritten)
{
    LoadLines({".R", "..2", "...3", "....4", ".....5", "......6", ".......7", "........8"});
    SetOptions(0, false, false, true, true, "");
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
    LoadLines({".A&B", "x"});
    SetOptions(1, false, false, true, true, "s.css");
    Export();
    const std::string index = Page("A&Bindex.html");
    EXPECT_EQ(index.find("stylesheet"), std::string::npos);
    EXPECT_NE(index.find("<title>A&B</title>"), std::string::npos) << "the title is the root as read";
    EXPECT_NE(Page("A&Btree.html").find(">A&amp;B</a>"), std::string::npos);
}

} // namespace
