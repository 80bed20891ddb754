// Heading ids, the page language and script strings of the modern layout.

#include "html/heading_ids.h"
#include "html/page_language.h"
#include "html/script_string.h"
#include "html/site_assets.h"
#include "platform/code_page_conversion.h"
#include "platform/code_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

struct IdCase {
    CodePage cp;
    std::string shown;
    bool numbered;
    std::string id;
};

TEST(HeadingIdBase, FromTheShownText)
{
    const std::vector<IdCase> cases = {
        {CodePage::Utf8, "Install", false, "install"},
        {CodePage::Utf8, "Getting Started", false, "getting-started"},
        {CodePage::Utf8, "  Q&amp;A  ", false, "q-a"},
        {CodePage::Utf8, "&quot;Quotes&quot; &lt;angles&gt;", false, "quotes-angles"},
        {CodePage::Utf8, "well-known -- dash_case", false, "well-known-dash_case"},
        {CodePage::Utf8, "C++ &amp; C#", false, "c-c"},
        {CodePage::Utf8, "&amp;amp;", false, "amp"},
        {CodePage::Utf8, "?!", false, "section"},
        {CodePage::Utf8, "", false, "section"},
        {CodePage::Utf8, "2.1 Options", true, "options"},
        {CodePage::Utf8, "2.1 Options", false, "2-1-options"},
        {CodePage::Utf8, "2024 plans", true, "plans"},
        {CodePage::Utf8, "2024plans", true, "2024plans"},
        {CodePage::Utf8, "文字コード", false, "文字コード"},
        {CodePage::Utf8, "1.2 分割　レベル", true, "分割-レベル"},
        {CodePage::Utf8, "ＡＢＣ Test", false, "ＡＢＣ-test"},
        // "ソ" is 0x83 0x5C in CP932 and "表" 0x95 0x5C: their trail bytes are no backslash, no punctuation.
        {CodePage::Cp932, "\x83\x5C\x83\x74\x83\x67 \x95\x5C", false, "\x83\x5C\x83\x74\x83\x67-\x95\x5C"},
        {CodePage::Cp932, "A\x81\x40" "B", false, "a-b"},
        {CodePage::Cp932, "\xB6\xC5", false, "\xB6\xC5"},
    };
    for (const IdCase& c : cases) EXPECT_EQ(HeadingIdBase(c.cp, c.shown, c.numbered), c.id) << c.shown;
}

TEST(PageIds, UniqueOnThePageAndClearOfReservedIds)
{
    CPageIds ids{"qm-nav", "qm-main"};
    ids.Reserve("000004");
    const std::vector<std::string> bases = {"usage", "usage", "usage-2", "usage", "qm-nav", "000004", "usage-3"};
    std::vector<std::string> given;
    for (const std::string& b : bases) given.push_back(ids.Unique(b));
    EXPECT_EQ(given, (std::vector<std::string>{"usage", "usage-2", "usage-2-2", "usage-3", "qm-nav-2", "000004-2",
                                               "usage-3-2"}));
}

TEST(PageIds, ManyEqualBasesStayDistinct)
{
    CPageIds ids{};
    std::vector<std::string> given;
    for (int i = 0; i < 20000; ++i) given.push_back(ids.Unique(i % 2 ? "a" : "a-" + std::to_string(i / 2 + 2)));
    std::sort(given.begin(), given.end());
    EXPECT_EQ(std::adjacent_find(given.begin(), given.end()), given.end());
}

TEST(HoldsJapanese, KanaAndKanjiInEitherCodePage)
{
    struct Case {
        CodePage cp;
        std::string text;
        bool japanese;
    };
    const std::vector<Case> cases = {
        {CodePage::Utf8, "Plain English, caf\xC3\xA9 and \xE2\x80\x94 dashes", false},
        {CodePage::Utf8, "Fullwidth \xEF\xBC\xA1 and \xE3\x80\x81 marks", false},
        {CodePage::Utf8, "see \xE3\x81\x82", true},             // あ
        {CodePage::Utf8, "\xE3\x82\xAB", true},                 // カ
        {CodePage::Utf8, "\xE6\xBC\xA2\xE5\xAD\x97", true},     // 漢字
        {CodePage::Utf8, "\xEF\xBD\xB6", true},                 // half-width カ
        {CodePage::Utf8, "\xF0\xA0\x80\x8B", true},             // an ideograph of extension B
        {CodePage::Utf8, "\xE3\x81", false},                    // a cut-off character
        {CodePage::Cp932, "\x82\xA0", true},                    // あ
        {CodePage::Cp932, "\x83\x5C", true},                    // ソ
        {CodePage::Cp932, "\x8A\xBF\x8E\x9A", true},            // 漢字
        {CodePage::Cp932, "\xB6", true},                        // half-width カ
        {CodePage::Cp932, "\x81\x41\x82\x60 ASCII", false},     // 、 and full-width A
        {CodePage::Cp932, "\x82", false},                       // a lone lead byte
    };
    for (const Case& c : cases) EXPECT_EQ(HoldsJapanese(c.cp, c.text), c.japanese) << c.text;
}

TEST(ScriptString, ShowsTheTextAsThePagesDo)
{
    struct Case {
        CodePage cp;
        std::string text;
        ScriptText form;
        std::string literal;
    };
    const std::vector<Case> cases = {
        {CodePage::Utf8, "Q&amp;A", ScriptText::Html, R"("Q\u0026A")"},
        {CodePage::Utf8, "&quot;hi&quot; &lt;/script&gt; it's", ScriptText::Html,
         R"("\u0022hi\u0022 \u003c/script\u003e it\u0027s")"},
        {CodePage::Utf8, "&amp;amp; &copy;", ScriptText::Html, R"("\u0026amp; \u0026copy;")"},
        {CodePage::Utf8, "Q&amp;A", ScriptText::Plain, R"("Q\u0026amp;A")"},
        {CodePage::Utf8, "a\\b\tc\x7F", ScriptText::Html, R"("a\u005cb\u0009c\u007f")"},
        {CodePage::Utf8, "見出し", ScriptText::Html, R"("\u898b\u51fa\u3057")"},
        {CodePage::Utf8, "\xF0\xA0\x80\x8B", ScriptText::Html, R"("\ud840\udc0b")"}, // beyond the BMP
        {CodePage::Utf8, "\xE3\x81\"", ScriptText::Plain, R"("\ufffd\u0022")"},       // a cut-off character
        {CodePage::Utf8, "\xC0\xAF\xED\xA0\x80", ScriptText::Plain,                  // overlong, a surrogate
         R"("\ufffd\ufffd\ufffd\ufffd\ufffd")"},
        {CodePage::Utf8, "\xF4\x90\x80\x80", ScriptText::Plain, R"("\ufffd\ufffd\ufffd\ufffd")"}, // past U+10FFFF
        {CodePage::Cp932, "\x83\x5C\\", ScriptText::Html, R"("\u30bd\u005c")"},   // ソ, a backslash
        {CodePage::Cp932, "\x85\x5C&quot;", ScriptText::Html, R"("\ufffd\u005c\u0022")"}, // a pair of no character
        {CodePage::Cp932, "\x85\x81x", ScriptText::Html, R"("\ufffdx")"},
        {CodePage::Cp932, "\x81\x7F\x81", ScriptText::Html, R"("\ufffd\u007f\ufffd")"}, // lone lead bytes
        {CodePage::Cp932, "\xB6\x80\xA0\xFD", ScriptText::Html, R"("\uff76\u0080\ufffd\ufffd")"},
        {CodePage::Cp932, "\xF0\x40", ScriptText::Html, R"("\ue000")"}, // the first user-defined character
    };
    for (const Case& c : cases) {
        std::string out;
        AppendScriptString(out, c.cp, c.text, c.form);
        EXPECT_EQ(out, c.literal) << c.text;
    }
}

// The code points of a script string literal made only of printable ASCII and \uXXXX escapes, surrogate pairs
// joined; nothing when the literal holds anything else.
std::optional<std::u32string> ReadLiteral(std::string_view literal)
{
    if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') return std::nullopt;
    std::u32string out;
    for (std::size_t i = 1; i + 1 < literal.size();) {
        const char c = literal[i];
        if (c != '\\') {
            if (c < 0x20 || c > 0x7E || std::string_view("\"<>&'").find(c) != std::string_view::npos)
                return std::nullopt;
            out += static_cast<char32_t>(c);
            ++i;
            continue;
        }
        if (i + 6 > literal.size() - 1 || literal[i + 1] != 'u') return std::nullopt;
        const char32_t unit = std::stoul(std::string(literal.substr(i + 2, 4)), nullptr, 16);
        if (unit >= 0xDC00 && unit <= 0xDFFF && !out.empty() && out.back() >= 0xD800 && out.back() <= 0xDBFF)
            out.back() = 0x10000 + ((out.back() - 0xD800) << 10) + (unit - 0xDC00);
        else out += unit;
        i += 6;
    }
    return out;
}

// The character of a CP932 pair as the system's converter reads it, or nothing when the pair is no character.
std::optional<char32_t> Cp932Pair(unsigned char lead, unsigned char trail)
{
    CCodePageConversion conversion(CodePage::Cp932, CodePage::Utf8);
    const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
    std::string utf8;
    if (conversion.ConvertStart(pair, utf8) != pair.size() || utf8.empty()) return std::nullopt;
    const DecodedChar decoded = DecodeChar(CodePage::Utf8, utf8, 0);
    if (decoded.length != utf8.size()) return std::nullopt;
    return decoded.codePoint;
}

// Every byte above 0x7F followed by every ASCII byte, then a quote: the literal is ASCII and holds what a browser
// decodes. A byte that begins no UTF-8 character, or a Shift_JIS lead byte whose pair makes no character, is U+FFFD
// and the ASCII byte after it is a character of its own, a backslash or a quote that ends nothing.
TEST(ScriptString, EveryLeadByteBeforeEveryAsciiByte)
{
    for (const CodePage cp : {CodePage::Utf8, CodePage::Cp932}) {
        for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
            for (unsigned ascii = 0; ascii < 0x80; ++ascii) {
                const std::string text = {static_cast<char>(lead), static_cast<char>(ascii), '"'};
                std::string out;
                AppendScriptString(out, cp, text, ScriptText::Plain);
                std::u32string expected;
                const bool isLead = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
                const std::optional<char32_t> pair =
                    cp == CodePage::Cp932 && isLead ? Cp932Pair(lead, ascii) : std::nullopt;
                if (pair) expected = {*pair, U'"'};
                else if (cp == CodePage::Cp932 && lead == 0x80) expected = {0x80, ascii, U'"'};
                else if (cp == CodePage::Cp932 && lead >= 0xA1 && lead <= 0xDF) expected = {0xFF61 + lead - 0xA1, ascii, U'"'};
                else expected = {0xFFFD, ascii, U'"'};
                EXPECT_EQ(ReadLiteral(out), expected) << (cp == CodePage::Utf8 ? "UTF-8 " : "CP932 ") << lead
                                                      << " " << ascii << ": " << out;
            }
        }
    }
}

// A Shift_JIS site reads the shared files in its own code page: a byte above 0x7F would turn into another character.
TEST(SiteAssets, AreAsciiOnly)
{
    for (const std::string_view asset : {kSiteStyleSheet, kTreeScript}) {
        ASSERT_GT(asset.size(), 1000U);
        EXPECT_TRUE(std::all_of(asset.begin(), asset.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    }
}

} // namespace
