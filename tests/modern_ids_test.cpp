// Heading ids, the page language and script strings of the modern layout.

#include "html/heading_ids.h"
#include "html/page_language.h"
#include "html/script_string.h"
#include "html/site_assets.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        std::string html;
        std::string literal;
    };
    const std::vector<Case> cases = {
        {CodePage::Utf8, "Q&amp;A", R"("Q&A")"},
        {CodePage::Utf8, "&quot;hi&quot; &lt;b&gt;", R"("\"hi\" <b>")"},
        {CodePage::Utf8, "&amp;amp; &copy;", R"("&amp; &copy;")"},
        {CodePage::Utf8, "a\\b\tc", R"("a\\b\u0009c")"},
        {CodePage::Utf8, "見出し", "\"見出し\""},
        {CodePage::Cp932, "\x83\x5C\\", "\"\x83\x5C\\\\\""},
    };
    for (const Case& c : cases) {
        std::string out;
        AppendScriptString(out, c.cp, c.html);
        EXPECT_EQ(out, c.literal) << c.html;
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
