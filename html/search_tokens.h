#pragma once

#include "html/search_fold.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillmere {

// The tokens the search index keys on, made from folded text (SearchFold, ComposeVoiced): each run of letters is a
// word, cut to kLongestSearchWord characters, and its first three and first six characters are prefixes of it (so
// that a word is found as it is typed); in each run of ideographs every character is a token and so is every two in
// a row. The index keeps no token itself, only its hash: the reader hashes the tokens of a query the same way
// (html/assets/search.js) and checks the texts of the sections found for the query itself.
enum class SearchToken : std::uint32_t { Word = 1, Prefix3 = 2, Prefix6 = 3, Ideograph = 4, Pair = 5 };

// FNV-1a over the token's code points, begun from its kind.
inline std::uint32_t SearchTokenHash(SearchToken kind, std::u32string_view characters)
{
    std::uint32_t hash = 2166136261U ^ static_cast<std::uint32_t>(kind);
    for (const char32_t c : characters) hash = (hash ^ static_cast<std::uint32_t>(c)) * 16777619U;
    return hash;
}

// Reads text one character at a time, so that however long a text is, the tokenizer holds no more than a word.
class CSearchTokenizer {
public:
    // Calls token(std::uint32_t hash) for every token of the UTF-8 text in order.
    template <typename Token>
    void ForEach(std::string_view utf8, Token token)
    {
        m_length = 0;
        m_class = SearchClass::Separator;
        // The folded character before, held back as a voiced mark may still join it.
        char32_t pending = 0;
        bool held = false;
        for (std::size_t i = 0; i < utf8.size();) {
            const auto byte = static_cast<unsigned char>(utf8[i]);
            char32_t c = byte;
            if (byte < 0x80) {
                ++i;
                if (byte >= 'A' && byte <= 'Z') c = byte + 0x20;
            } else {
                c = SearchFold(NextCodePoint(utf8, i));
                const char32_t composed = held && IsVoicedMark(c) ? ComposeVoiced(pending, c) : 0;
                if (composed != 0) {
                    pending = composed;
                    continue;
                }
            }
            if (held) Take(pending, token);
            pending = c;
            held = true;
        }
        if (held) Take(pending, token);
        EndRun(token);
    }

private:
    template <typename Token>
    void Take(char32_t c, Token& token)
    {
        const SearchClass kind = SearchClassOf(c);
        if (kind != m_class) {
            EndRun(token);
            m_class = kind;
            m_length = 0;
        }
        if (kind == SearchClass::Letter) {
            if (m_length < kLongestSearchWord) m_word[m_length] = c;
            ++m_length;
        } else if (kind == SearchClass::Ideograph) {
            token(SearchTokenHash(SearchToken::Ideograph, std::u32string_view(&c, 1)));
            if (m_length > 0) {
                const char32_t pair[2] = {m_word[0], c};
                token(SearchTokenHash(SearchToken::Pair, std::u32string_view(pair, 2)));
            }
            m_word[0] = c;
            m_length = 1;
        }
    }
    template <typename Token>
    void EndRun(Token& token)
    {
        if (m_class != SearchClass::Letter || m_length == 0) return;
        const std::u32string_view word(m_word, std::min(m_length, kLongestSearchWord));
        token(SearchTokenHash(SearchToken::Word, word));
        if (word.size() >= 3) token(SearchTokenHash(SearchToken::Prefix3, word.substr(0, 3)));
        if (word.size() >= 6) token(SearchTokenHash(SearchToken::Prefix6, word.substr(0, 6)));
        m_length = 0;
    }

    char32_t m_word[kLongestSearchWord] = {}; // the word so far, or the ideograph before
    std::size_t m_length = 0;                 // the letters of the run so far; 1 after an ideograph
    SearchClass m_class = SearchClass::Separator;
};

} // namespace quillmere
