#pragma once

#include <string>
#include <string_view>

namespace quillmere {

// How the full-text search of the modern layout compares text: every character is folded, then the folded text is
// cut into tokens, at export for the index and in the reader's browser for a query, the same way on both sides
// (html/assets/search.js holds the same rules).

// Folds case (ASCII, Latin-1, Greek and Cyrillic letters), width (full-width ASCII to ASCII, half-width katakana to
// full width, the ideographic space to a space) and kana (hiragana to katakana). The half-width voiced marks become
// combining marks, which ComposeVoiced joins to the kana before them. ASCII and the run from katakana to the
// half-width forms, kanji and hangul among them, are settled here, for they are most of any text.
char32_t SearchFoldOther(char32_t c);
inline char32_t SearchFold(char32_t c)
{
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
    if (c >= 0x30A0 && c < 0xFF01) return c;
    return SearchFoldOther(c);
}
// The kana that a folded kana and a combining voiced (U+3099) or semi-voiced (U+309A) mark make together, or 0.
char32_t ComposeVoiced(char32_t kana, char32_t mark);
inline bool IsVoicedMark(char32_t c)
{
    return c == 0x3099 || c == 0x309A;
}

enum class SearchClass {
    Separator, // spaces, punctuation, symbols: between tokens
    Letter,    // letters and digits of scripts that put spaces between words: words are tokens
    Ideograph, // kanji, kana and hangul: every two characters in a row are a token
};
SearchClass SearchClassOfOther(char32_t folded);
inline SearchClass SearchClassOf(char32_t folded)
{
    if (folded < 0x80)
        return (folded >= 'a' && folded <= 'z') || (folded >= '0' && folded <= '9') ? SearchClass::Letter
                                                                                   : SearchClass::Separator;
    if (folded >= 0x4E00 && folded <= 0x9FFF) return SearchClass::Ideograph; // kanji
    return SearchClassOfOther(folded);
}

// Words longer than this are cut to it, in the index and in queries alike.
inline constexpr std::size_t kLongestSearchWord = 32;

// The code point of the UTF-8 character at s[i], and i moved past it; a byte that begins no well-formed character
// is U+FFFD, and i moves one byte on.
inline char32_t NextCodePoint(std::string_view s, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80 ? 1 : b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF5 ? 4 : 0;
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1FU) : n == 3 ? (b & 0x0FU) : (b & 0x07U);
    bool ok = n > 0 && i + n <= s.size();
    for (std::size_t k = 1; ok && k < n; ++k) {
        const auto t = static_cast<unsigned char>(s[i + k]);
        ok = (t & 0xC0) == 0x80;
        c = c << 6 | (t & 0x3FU);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no characters either.
    ok = ok && !(n == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) && !(n == 4 && (c < 0x10000 || c > 0x10FFFF));
    i += ok ? n : 1;
    return ok ? c : 0xFFFD;
}

void AppendUtf8(std::string& out, char32_t c);

} // namespace quillmere
