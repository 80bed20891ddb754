// How the modern layout lays out body text: the line ends its marks already break left out, and runs of lines
// indented as code or holding a tab set apart, the same however the text is cut into items.

#include "html/modern_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmere {

namespace {

// One item of a page's body: a text item, or an element when tag is set; links are written as [text].
struct Piece {
    std::string text;
    bool tag = false;
    std::vector<CTextLink> links = {};
};

std::string LaidOut(const std::vector<Piece>& pieces)
{
    CModernTextLayout layout;
    std::string out;
    for (const Piece& piece : pieces) {
        if (piece.tag) {
            layout.Element(out, piece.text);
            continue;
        }
        layout.Text(out, piece.text, piece.links, [](std::string& to, const CTextLink&, std::string_view linked) {
            to += "[";
            to += linked;
            to += "]";
        });
    }
    layout.Finish(out);
    return out;
}

TEST(ModernTextTest, LineEndsAfterTheMarksAreLeftOutAndCodeLinesSetApart)
{
    struct Case {
        std::string text;
        std::string laidOut;
    };
    const std::vector<Case> cases = {
        {"<p>\nWelcome.<br>\n</p>\n", "<p>Welcome.<br></p>\n"},
        {"<p>\none<br>\ntwo<br>\n", "<p>one<br>two<br>"},
        // Indented by two spaces or holding a tab: set apart, one span for a run of such lines.
        {"<p>\nSee:<br>\n  ls -l<br>\n\tcd /<br>\nDone.<br>\n</p>\n",
         "<p>See:<br><span class=\"qm-pre\">  ls -l<br>\tcd /<br></span>Done.<br></p>\n"},
        {"<p>\nESC E\tNEL<br>\n</p>\n", "<p><span class=\"qm-pre\">ESC E\tNEL<br></span></p>\n"},
        // One space is prose; so is a line of spaces only.
        {"<p>\n one<br>\n   <br>\n</p>\n", "<p> one<br>   <br></p>\n"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LaidOut({{c.text}}), c.laidOut) << c.text;
}

// A later export cuts the passes' own marks out as elements; links and elements cut lines too. The page comes out
// the same.
TEST(ModernTextTest, TheSameHoweverTheTextIsCut)
{
    const std::string whole = LaidOut({{"<p>\nSee Usage<br>\n  run Usage<br>\n\tcode<br>\n  ", false,
                                        {{8, 5, 0}, {24, 5, 0}}},
                                       {"<b>x</b>", true},
                                       {"<br>\n</p>\n"}});
    // An indented line that holds an element is no code: the user's markup is left as it stands.
    EXPECT_EQ(whole,
              "<p>See [Usage]<br><span class=\"qm-pre\">  run [Usage]<br>\tcode<br></span>  <b>x</b><br></p>\n");
    EXPECT_EQ(LaidOut({{"<p>", true},
                       {"\nSee Usage", false, {{5, 5, 0}}},
                       {"<br>", true},
                       {"\n  run Usage", false, {{7, 5, 0}}},
                       {"<br>\n\tcode<br>", true},
                       {"\n  "},
                       {"<b>x</b>", true},
                       {"<br>", true},
                       {"\n"},
                       {"</p>", true},
                       {"\n"}}),
              whole);
    // A whole paragraph cut out as an element.
    EXPECT_EQ(LaidOut({{"<p>\nSee Usage<br>\n  run Usage<br>\n\tcode<br>\n  <b>x</b><br>\n</p>\n", true}}),
              "<p>See Usage<br><span class=\"qm-pre\">  run Usage<br>\tcode<br></span>  <b>x</b><br></p>\n");
}

} // namespace

} // namespace quillmere
