// Page names and style sheet names as they are written into attributes.

#include "html/attribute_value.h"
#include "html/page_url.h"

#include <gtest/gtest.h>

namespace quillmere {

namespace {

struct Case {
    // Raw bytes as handed to the function, followed below by the exact bytes it must append for
    // them.
    std::string given;
    std::string written;
};

TEST(PageUrlTest, EncodesEveryByteOutsideTheSafeSet)
{
    // The & of an entity is encoded like any other, so nothing in a name counts as already
    // escaped; the semicolon is in the safe set and stays. The name with a NUL is built with its
    // length, 3, because a plain literal would end at the NUL.
    const Case cases[] = {
        {"Guidecontent3.html", "Guidecontent3.html"},
        {"AZaz09-._~!$'()*+,;=:@", "AZaz09-._~!$'()*+,;=:@"},
        {"C#index.html", "C%23index.html"},
        {"What?tree.html", "What%3Ftree.html"},
        {"50% offcontent1.html", "50%25%20offcontent1.html"},
        {" My Notesindex.html", "%20My%20Notesindex.html"},
        {"a\\b\"c&d<e>f/g", "a%5Cb%22c%26d%3Ce%3Ef%2Fg"},
        {"Fish &amp; Chips", "Fish%20%26amp;%20Chips"},
        {"\xE6\x96\x87\x7F\x01\xFF", "%E6%96%87%7F%01%FF"},
        {std::string("a\0b", 3), "a%00b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The "<" already in out shows that the function appends and keeps earlier text; an empty
        // name must leave just that.
        std::string out = "<";
        AppendPageUrl(out, c.given);
        EXPECT_EQ(out, "<" + c.written) << c.given;
    }
}

TEST(StyleSheetUrlTest, EncodesOnlyWhatWouldLeadToAnotherFile)
{
    struct CodePageCase {
        CodePage cp;
        std::string given;
        std::string written;
    };
    // Spaces are encoded at either end but kept inside, and a % stays, so "%20" is not encoded
    // twice. The code page matters for 0x5C: after the lead byte 0x83 in Cp932 it is the second
    // half of a character and stays, while a lone backslash becomes %5C.
    const CodePageCase cases[] = {
        {CodePage::Utf8, "Guide.css", "Guide.css"},
        {CodePage::Utf8, "css/site.css", "css/site.css"},
        {CodePage::Utf8, "http://example.org/a.css", "http://example.org/a.css"},
        {CodePage::Utf8, "C# notes?.css", "C%23 notes%3F.css"},
        {CodePage::Utf8, "  My Notes.css ", "%20%20My Notes.css%20"},
        {CodePage::Utf8, "a\\b\tc\x7F.css", "a%5Cb%09c%7F.css"},
        {CodePage::Utf8, "50% off%20.css", "50% off%20.css"},
        {CodePage::Utf8, "\xE6\x96\x87 &\".css", "\xE6\x96\x87 &\".css"},
        {CodePage::Utf8, "   ", "%20%20%20"},
        {CodePage::Cp932, "\x83\x5C#.css", "\x83\x5C%23.css"},
        {CodePage::Cp932, "\\\x83.css", "%5C\x83.css"},
        {CodePage::Utf8, "", ""},
    };
    for (const CodePageCase& c : cases) {
        std::string out = "<";
        AppendStyleSheetUrl(out, c.cp, c.given);
        EXPECT_EQ(out, "<" + c.written) << c.given;
    }
}

TEST(AttributeValueTest, EscapesOnlyWhatCouldEndTheValueOrOpenMarkup)
{
    // An & is escaped even where it begins an entity, so the value reads back exactly as given.
    // The apostrophe stays as it is, which suits values in double quotes.
    const Case cases[] = {
        {"css/site.css", "css/site.css"},
        {"\"><script>alert(1)</script>", "&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"Q&A.css", "Q&amp;A.css"},
        {"&amp;.css", "&amp;amp;.css"},
        {"it's 50% #1 \xE6\x96\x87.css", "it's 50% #1 \xE6\x96\x87.css"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string out = "x";
        AppendAttributeValue(out, c.given);
        EXPECT_EQ(out, "x" + c.written) << c.given;
    }
}

} // namespace

} // namespace quillmere
