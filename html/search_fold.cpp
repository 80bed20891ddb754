/*
 * Maps characters to the forms that search compares, joins kana with their voiced marks, sorts
 * folded characters into token classes and writes code points as UTF-8. The functions keep no
 * state and depend on order: ComposeVoiced and SearchClassOfOther test for katakana and lower
 * case, so a character has to be folded first.
 */
#include "html/search_fold.h"

#include <array>

namespace quillmere {

namespace {

// Full-width forms of the half-width katakana U+FF61 to U+FF9F, from NFKC.
constexpr std::array<char16_t, 63> kFullWidthKana = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5,
    0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC,
    0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4,
    0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x3099, 0x309A};

bool Between(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

} // namespace

char32_t SearchFoldOther(char32_t c)
{
    if (Between(c, 0xC0, 0xDE) && c != 0xD7) return c + 0x20;
    // U+03A2 is unassigned, a gap in the capitals that matches the place of final sigma among the
    // small letters.
    if (Between(c, 0x391, 0x3A9) && c != 0x3A2) return c + 0x20;
    if (c == 0x3C2) return 0x3C3; // final sigma
    if (Between(c, 0x410, 0x42F)) return c + 0x20;
    if (Between(c, 0x400, 0x40F)) return c + 0x50;
    if (c == 0x3000) return ' ';
    if (Between(c, 0x3041, 0x3096) || c == 0x309D || c == 0x309E) return c + 0x60;
    // The difference lands in 0x21 to 0x7E, so the call goes one level deep and also folds case:
    // U+FF21 becomes 'A', then 'a'.
    if (Between(c, 0xFF01, 0xFF5E)) return SearchFold(c - 0xFEE0);
    if (Between(c, 0xFF61, 0xFF9F)) return kFullWidthKana[c - 0xFF61];
    return c;
}

char32_t ComposeVoiced(char32_t kana, char32_t mark)
{
    // Each of these five is followed by its voiced and then its semi-voiced form, hence steps of
    // three: U+30CF, U+30D0, U+30D1.
    const bool ha = Between(kana, 0x30CF, 0x30DB) && (kana - 0x30CF) % 3 == 0; // ハ ヒ フ ヘ ホ
    if (mark == 0x309A) return ha ? kana + 2 : 0;
    if (mark != 0x3099) return 0;
    // カ to ト, skipping the small ッ: every other code point, with ツ テ ト one further on.
    const bool kaToTo = (Between(kana, 0x30AB, 0x30C1) && (kana - 0x30AB) % 2 == 0) ||
                        kana == 0x30C4 || kana == 0x30C6 || kana == 0x30C8;
    if (kaToTo || ha || kana == 0x30FD) return kana + 1;
    if (kana == 0x30A6) return 0x30F4;                              // ヴ
    if (Between(kana, 0x30EF, 0x30F2)) return kana + 8;             // ヷ ヸ ヹ ヺ
    return 0;
}

SearchClass SearchClassOfOther(char32_t c)
{
    // Tested before the letters because the hangul jamo from U+1100 also lie inside the letter
    // range below. The katakana middle dot U+30FB is left out, so it separates tokens.
    if (Between(c, 0x3005, 0x3007) || Between(c, 0x3041, 0x309F) || (Between(c, 0x30A1, 0x30FF) && c != 0x30FB) ||
        Between(c, 0x31F0, 0x31FF) || Between(c, 0x3400, 0x4DBF) || Between(c, 0x4E00, 0x9FFF) ||
        Between(c, 0xF900, 0xFAFF) || Between(c, 0xAC00, 0xD7AF) || Between(c, 0x1100, 0x11FF) ||
        Between(c, 0x3130, 0x318F) || Between(c, 0x20000, 0x3FFFF))
        return SearchClass::Ideograph;
    if (Between(c, 0xC0, 0x1FFF) && c != 0xD7 && c != 0xF7) return SearchClass::Letter;
    return SearchClass::Separator;
}

// Shifts bind tighter than |, so each lead byte is its marker plus the top bits: U+30AB gives E3
// 82 AB.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace quillmere
