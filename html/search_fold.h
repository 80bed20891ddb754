#pragma once

#include <string>
#include <string_view>

namespace quillmere {

// How the full-text search of the modern layout compares text: every character is folded, then the folded text is
// cut into tokens, at export for the index and in the reader's browser for a query, the same way on both sides
// (html/assets/search.js holds the same rules).

// Folds case (ASCII, Latin-1, Greek and Cyrillic letters), width (full-width ASCII to ASCII, half-width katakana to
// full width, the ideographic space to a space) and kana (hiragana to katakana). The half-width voiced marks become
// combining marks, which ComposeVoiced joins to the kana before them.
char32_t SearchFold(char32_t c);
// The kana that a folded kana and a combining voiced (U+3099) or semi-voiced (U+309A) mark make together, or 0.
char32_t ComposeVoiced(char32_t kana, char32_t mark);

enum class SearchClass {
    Separator, // spaces, punctuation, symbols: between tokens
    Letter,    // letters and digits of scripts that put spaces between words: words are tokens
    Ideograph, // kanji, kana and hangul: every two characters in a row are a token
};
SearchClass SearchClassOf(char32_t folded);

// Words longer than this are cut to it, in the index and in queries alike.
inline constexpr std::size_t kLongestSearchWord = 32;

// The code point of the UTF-8 character at s[i], and i moved past it; a byte that begins no well-formed character
// is U+FFFD, and i moves one byte on.
char32_t NextCodePoint(std::string_view s, std::size_t& i);
void AppendUtf8(std::string& out, char32_t c);

} // namespace quillmere
