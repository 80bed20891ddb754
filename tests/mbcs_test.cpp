#include "outline/cstring.h"
#include "outline/encoding.h"
#include "outline/mbcs.h"

#include <gtest/gtest.h>

namespace {

TEST(MbcsSearch, TrailBytesAreNeverMatchedInCp932)
{
    // "ソ" is 0x83 0x5C: its second byte is no backslash. "ア" is 0x83 0x41: its second byte is no "A".
    const CString path("C:\\docs\\\x83\x5C.txt");
    EXPECT_EQ(path.ReverseFind('\\', CodePage::Cp932), 7);
    EXPECT_EQ(CString("x\x83\x41").Find("A", CodePage::Cp932), -1);
    EXPECT_EQ(CString("\x83\x41" "A").Find("A", CodePage::Cp932), 2);
    // Read as UTF-8 the same bytes are not CP932 characters, so the byte is found where it stands.
    EXPECT_EQ(CString("x\x83\x41").Find("A", CodePage::Utf8), 2);
}

TEST(MbcsSearch, BrokenCp932LeadBytesStandAlone)
{
    // A lead byte followed by a byte that cannot be a trail byte is a character of its own.
    EXPECT_EQ(CString("\x83<b>").Find("<", CodePage::Cp932), 1);
    EXPECT_EQ(CString("\x83").Find("x", CodePage::Cp932), -1);
    // A lead byte at the very end stands alone too.
    BoundaryCursor cursor(CodePage::Cp932, "a\x83");
    EXPECT_TRUE(cursor.IsBoundary(1));
    EXPECT_TRUE(cursor.IsBoundary(2));
}

TEST(MbcsSearch, Utf8ContinuationBytesAreNoBoundaries)
{
    // "é" is C3 A9; a search for its second byte must not match inside it.
    EXPECT_EQ(CString("caf\xC3\xA9").Find("\xA9", CodePage::Utf8), -1);
    EXPECT_EQ(CString("\xE3\x81\x82" "a").Find("a", CodePage::Utf8, 1), 3);
}

TEST(MbcsCompare, OrdersCharactersByValue)
{
    struct Case {
        CodePage cp;
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {CodePage::Utf8, "abc", "abd", -1},
        {CodePage::Utf8, "abc", "abc", 0},
        {CodePage::Utf8, "ab", "abc", -1},
        {CodePage::Utf8, "\xE3\x81\x82", "z", 1},          // bytes compare unsigned
        {CodePage::Cp932, "\x83\x41", "z", 1},             // a double-byte character sorts after every single byte
        {CodePage::Cp932, "\x83\x41", "\x83\x42", -1},
        {CodePage::Cp932, "\x82\xA0", "\x82\xA0", 0},
        {CodePage::Cp932, "\xB1", "\x81\x40", -1},         // half-width katakana is a single byte
    };
    for (const Case& c : cases) {
        const int r = _mbscmp(c.cp, c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        const int back = _mbscmp(c.cp, c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

TEST(MbcsUpper, ChangesAsciiLettersButNoTrailByte)
{
    // 0x83 0x61 is one CP932 character whose trail byte happens to be "a".
    CString s("/b\x83" "a>");
    s.MakeUpper(CodePage::Cp932);
    EXPECT_EQ(s.str(), "/B\x83" "a>");
    CString u("/font>\xC3\xA9");
    u.MakeUpper(CodePage::Utf8);
    EXPECT_EQ(u.str(), "/FONT>\xC3\xA9");
}

TEST(MbcsUtf8, ValidatesWholeText)
{
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("plain"));
    EXPECT_TRUE(IsValidUtf8("\xE9\x9A\x8E\xE5\xB1\xA4"));
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsValidUtf8("\x83\x5C"));          // CP932 "ソ"
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong "/"
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // a surrogate
    EXPECT_FALSE(IsValidUtf8("\xE3\x81"));          // cut short
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
}

TEST(MbcsEncoding, ConvertsAndReplacesWhatDoesNotFit)
{
    EXPECT_EQ(CodePageToUtf8(CodePage::Cp932, "\x83\x5C"), "\xE3\x82\xBD");        // ソ
    EXPECT_EQ(CodePageToUtf8(CodePage::Cp932, "a\x83"), "a_");                      // lone lead byte
    EXPECT_EQ(Utf8ToCodePage(CodePage::Cp932, "\xE3\x82\xBD.css"), "\x83\x5C.css");
    EXPECT_EQ(Utf8ToCodePage(CodePage::Cp932, "\xF0\x9F\x98\x80.css"), "_.css");    // no emoji in CP932
    EXPECT_EQ(Utf8ToCodePage(CodePage::Utf8, "\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}

} // namespace
