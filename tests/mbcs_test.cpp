#include "outline/cstring.h"
#include "outline/encoding.h"
#include "outline/mbcs.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace quillmere {

namespace {

TEST(MbcsSearch, CharacterBoundaries)
{
    struct Case {
        CodePage cp;
        const char* text;
        std::vector<std::size_t> boundaries; // every boundary from 0 to the length
    };
    const Case cases[] = {
        {CodePage::Cp932, "x\x83\x41" "A", {0, 1, 3, 4}},   // "ア" (0x83 0x41) holds no "A"
        {CodePage::Cp932, "\x83<b>", {0, 1, 2, 3, 4}},      // a lead byte without a trail byte stands alone
        {CodePage::Cp932, "a\x83", {0, 1, 2}},              // so does one at the very end
        {CodePage::Cp932, "\x81\x81\x81", {0, 2, 3}},      // lead bytes that are trail bytes too pair up
        {CodePage::Utf8, "x\x83\x41", {0, 2, 3}},          // as UTF-8 the stray 0x83 begins nothing
        {CodePage::Utf8, "caf\xC3\xA9", {0, 1, 2, 3, 5}},
        {CodePage::Utf8, "\xE3\x81\x82" "a", {0, 3, 4}},
    };
    for (const Case& c : cases) {
        const std::string_view text(c.text);
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < text.size(); i += CharLength(c.cp, text, i)) found.push_back(i);
        found.push_back(text.size());
        EXPECT_EQ(found, c.boundaries) << c.text;
    }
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
        const int r = CompareMbcs(c.cp, c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        const int back = CompareMbcs(c.cp, c.b, c.a);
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

// Every three-byte sequence after a lead byte of the three-byte forms, against the code point it stands for: valid
// exactly when both bytes continue it, it is not an overlong form, and it is no surrogate.
TEST(MbcsUtf8, JudgesEveryThreeByteSequence)
{
    for (unsigned lead = 0xE0; lead <= 0xEF; ++lead) {
        for (unsigned second = 0; second < 0x100; ++second) {
            for (unsigned third = 0; third < 0x100; ++third) {
                const bool continued = (second & 0xC0) == 0x80 && (third & 0xC0) == 0x80;
                const unsigned cp = ((lead & 0x0F) << 12) | ((second & 0x3F) << 6) | (third & 0x3F);
                const bool valid = continued && cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF);
                const std::string text = {'a', static_cast<char>(lead), static_cast<char>(second),
                                          static_cast<char>(third)};
                ASSERT_EQ(IsValidUtf8(text), valid) << std::hex << lead << " " << second << " " << third;
            }
        }
    }
}

// The two-byte sequences, and the four-byte ones after every lead byte from F0 on with a last byte that continues or
// not, against the code point: valid exactly when the lead takes that length, every byte after it continues it, it
// is not an overlong form and not above U+10FFFF. Each is checked alone, in the ASCII run of a word and across the
// end of a run of stepped bytes.
TEST(MbcsUtf8, JudgesEveryTwoAndFourByteSequence)
{
    const auto continues = [](unsigned b) { return (b & 0xC0) == 0x80; };
    std::string accented; // 30 bytes of "é": a sequence after them straddles the end of the first 32 bytes stepped
    for (int i = 0; i < 15; ++i) accented += "\xC3\xA9";
    const auto check = [&accented](const std::string& sequence, bool valid) {
        for (const std::string& text : {sequence, "abcdefg" + sequence + "h", accented + sequence})
            ASSERT_EQ(IsValidUtf8(text), valid) << std::hex << static_cast<unsigned>(static_cast<unsigned char>(sequence[0]))
                                                << " in " << text.size() << " bytes";
    };
    for (unsigned lead = 0x80; lead < 0x100; ++lead) {
        for (unsigned second = 0; second < 0x100; ++second) {
            const unsigned cp = ((lead & 0x1F) << 6) | (second & 0x3F);
            const bool valid = lead >= 0xC0 && lead < 0xE0 && continues(second) && cp >= 0x80;
            check({static_cast<char>(lead), static_cast<char>(second)}, valid);
        }
    }
    for (unsigned lead = 0xF0; lead < 0x100; ++lead) {
        for (unsigned second = 0; second < 0x100; ++second) {
            for (unsigned third = 0; third < 0x100; ++third) {
                for (const unsigned fourth : {0x80U, 0xBFU, 0x41U}) {
                    const unsigned cp =
                        ((lead & 0x07) << 18) | ((second & 0x3F) << 12) | ((third & 0x3F) << 6) | (fourth & 0x3F);
                    const bool valid = lead < 0xF8 && continues(second) && continues(third) && continues(fourth) &&
                                       cp >= 0x10000 && cp <= 0x10FFFF;
                    check({static_cast<char>(lead), static_cast<char>(second), static_cast<char>(third),
                           static_cast<char>(fourth)},
                          valid);
                }
            }
        }
    }
}

TEST(MbcsUtf8, FindsTheOffendingByteAtEveryOffsetOfALongText)
{
    // ASCII is checked eight bytes at a time: a byte that spoils the text must be found wherever it stands, in the
    // first, a middle or the last word and in the tail shorter than a word.
    const std::string ascii(35, 'a');
    ASSERT_TRUE(IsValidUtf8(ascii));
    for (const std::string bad : {"\x83", "\xFF", "\xC3"}) {
        for (std::size_t at = 0; at < ascii.size(); ++at) {
            std::string text = ascii;
            text.replace(at, 1, bad);
            EXPECT_FALSE(IsValidUtf8(text)) << "byte " << static_cast<int>(static_cast<unsigned char>(bad[0]))
                                            << " at " << at;
        }
    }
    for (std::size_t at = 0; at + 2 <= ascii.size(); ++at) {
        std::string text = ascii;
        text.replace(at, 2, "\xC3\xA9"); // "é" is well-formed wherever it stands
        EXPECT_TRUE(IsValidUtf8(text)) << "at " << at;
    }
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

} // namespace quillmere
