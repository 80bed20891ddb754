/*
 * Checks the passes that turn loaded text into HTML in place: SplitTags where tags are allowed,
 * then EscapeText, BreakLines and MarkParagraphs, which share the outline and its pool. The order
 * counts, because escaping after the other two would turn their <br> and <p> marks into visible
 * text. HtmlEscapeTest needs no outline: it sends text through AppendHtmlEscaped and back through
 * EntityAt.
 */
#include "outline/html_escape.h"
#include "tests/test_support.h"

#include <gtest/gtest.h>

namespace quillmere {

namespace {

class EscapeTest : public ::testing::Test, public OutlineFixture {
protected:
    // Loads the lines and runs the three passes the way Export runs them.
    void Convert(const std::vector<std::string>& lines, bool allowTags = false)
    {
        LoadLines(lines);
        // Tags have to become items of their own while their "<" is still there to be found; after
        // EscapeText it would read "&lt;".
        if (allowTags) SplitTags(outline, pool);
        EscapeText(outline, pool);
        BreakLines(outline, pool);
        MarkParagraphs(outline, pool);
    }
};

TEST_F(EscapeTest, WorkedExampleStepByStep)
{
    LoadLines({".Guide", "..Setup", "Mix A & B.", "", "Use <x> twice.", "..Use"});
    // Items 0 and 1 are the headings Guide and Setup. The three lines below Setup, the empty one
    // included, form the single text item at 2.
    COutlineItem& body = **std::next(outline.m_items.begin(), 2);
    EscapeText(outline, pool);
    EXPECT_EQ(body.m_strText.str(), "Mix A &amp; B.\n\nUse &lt;x&gt; twice.\n");
    BreakLines(outline, pool);
    // Each newline gets a break before it, so the empty line becomes a "<br>" on its own.
    EXPECT_EQ(body.m_strText.str(), "Mix A &amp; B.<br>\n<br>\nUse &lt;x&gt; twice.<br>\n");
    MarkParagraphs(outline, pool);
    EXPECT_EQ(body.m_strText.str(), "<p>\nMix A &amp; B.<br>\n<br>\nUse &lt;x&gt; twice.<br>\n</p>\n");
    EXPECT_EQ(Texts(outline, ITEM_HEADING), (std::vector<std::string>{"Guide", "Setup", "Use"}));
}

TEST_F(EscapeTest, EscapingNeverSearchesItsReplacements)
{
    // A replacement itself begins with "&", so searching it again would never end or would escape
    // twice. "&amp;" therefore gives "&amp;amp;": its one "&" is replaced and the rest is copied.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"&", "&amp;"},
        {"&&x&", "&amp;&amp;x&amp;"},
        {"no match", "no match"},
        {"&amp;", "&amp;amp;"},
        {"&lt;<>&quot;\"", "&amp;lt;&lt;&gt;&amp;quot;&quot;"},
    };
    for (const auto& [in, out] : cases) {
        LoadLines({".R", in});
        EscapeText(outline, pool);
        // A body line is stored with its newline, so the empty case leaves "\n" alone; a heading
        // has none.
        EXPECT_EQ(outline.m_items.back()->m_strText.str(), out + "\n") << in;
    }
}

TEST_F(EscapeTest, EscapesHeadingsAndBodyButNotTheApostrophe)
{
    Convert({".Q&A", "say \"hi\" & it's <ok>"});
    EXPECT_EQ(outline.m_items.front()->m_strText.str(), "Q&amp;A");
    EXPECT_EQ(outline.m_items.back()->m_strText.str(), "<p>\nsay &quot;hi&quot; &amp; it's &lt;ok&gt;<br>\n</p>\n");
}

TEST_F(EscapeTest, ParagraphMarksOnBodies)
{
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> texts; // text items in order
    };
    // One empty line is still a body and gets a paragraph. Headings between two bodies give two
    // paragraphs, and an outline without body lines has no text item to mark.
    const Case cases[] = {
        {{".R", ""}, {"<p>\n<br>\n</p>\n"}},
        {{".R", "a", "..S", "..T", "b"}, {"<p>\na<br>\n</p>\n", "<p>\nb<br>\n</p>\n"}},
        {{".R", "..S"}, {}},
    };
    for (const Case& c : cases) {
        Convert(c.lines);
        EXPECT_EQ(Texts(outline, ITEM_TEXT), c.texts);
        for (const auto& item : outline.m_items) {
            if (item->m_nKind == ITEM_HEADING) {
                EXPECT_EQ(item->m_strText.str().find("<p>"), std::string::npos);
            }
        }
    }
}

TEST_F(EscapeTest, TagItemsAreLeftAlone)
{
    Convert({".R", "<b>A & B</b>", "See <b>this</b> now", "<pre>two", "lines</pre>"}, true);
    const std::vector<std::string> tags = Texts(outline, ITEM_TAG);
    EXPECT_EQ(tags, (std::vector<std::string>{"<b>A & B</b>", "<b>this</b>", "<pre>two\nlines</pre>"}));
    // One paragraph spans the tags: it opens in the first text item and closes in the last. The
    // newline after "</b>" belongs to the text that follows, so its break starts that item, while
    // the newline inside "<pre>" gets none.
    EXPECT_EQ(Texts(outline, ITEM_TEXT),
              (std::vector<std::string>{"<p>\n", "<br>\nSee ", " now<br>\n", "<br>\n</p>\n"}));
}

TEST_F(EscapeTest, PassesRunOncePerLoad)
{
    Convert({".Q&A", "a & b"});
    const std::vector<ItemView> once = Items(outline);
    // Convert calls the passes directly, so the flag is set by hand. It has to stop all three, or
    // "&amp;" would become "&amp;amp;" and the breaks and paragraph marks would double.
    outline.m_bEscaped = true;
    EscapeText(outline, pool);
    BreakLines(outline, pool);
    MarkParagraphs(outline, pool);
    EXPECT_EQ(Items(outline), once);
}

// What the escaper writes, the entity reader reads back as it was, byte for byte; what only looks like an entity is
// left alone by both.
TEST(HtmlEscapeTest, EscapedTextReadsBackAsItWas)
{
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"a<b>&\"c\"", "a&lt;b&gt;&amp;&quot;c&quot;"},
        {"&amp;", "&amp;amp;"},
        {"&lt &gt;x &;", "&amp;lt &amp;gt;x &amp;;"},
        {"\x83\x5C&\n", "\x83\x5C&amp;\n"},
    };
    for (const auto& [text, escaped] : cases) {
        std::string out;
        AppendHtmlEscaped(out, text);
        EXPECT_EQ(out, escaped) << text;
        std::string back;
        for (std::size_t i = 0; i < out.size();) {
            // Length 0 means that no entity starts here, and one byte is copied. "&amp;amp;" thus
            // reads as "&" over five bytes and then "amp;" byte by byte, which gives "&amp;"
            // again.
            const CEntityAt entity = EntityAt(out, i);
            back += entity.length > 0 ? entity.character : out[i];
            i += entity.length > 0 ? entity.length : 1;
        }
        EXPECT_EQ(back, text);
    }
    EXPECT_EQ(EntityAt("&quot", 0).length, 0U) << "an entity without its semicolon";
    EXPECT_EQ(EntityAt("x&gt;", 1).character, '>');
}

} // namespace

} // namespace quillmere
