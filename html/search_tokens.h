#pragma once

#include "html/search_fold.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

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

class CSearchTokenizer {
public:
    // Calls token(std::uint32_t hash) for every token of text in order.
    template <typename Token>
    void ForEach(std::u32string_view text, Token token)
    {
        Fold(text);
        const std::u32string_view folded = m_folded;
        for (std::size_t i = 0; i < folded.size();) {
            const SearchClass kind = SearchClassOf(folded[i]);
            std::size_t end = i + 1;
            while (end < folded.size() && SearchClassOf(folded[end]) == kind) ++end;
            if (kind == SearchClass::Letter) {
                const std::u32string_view word = folded.substr(i, std::min(end - i, kLongestSearchWord));
                token(SearchTokenHash(SearchToken::Word, word));
                if (word.size() >= 3) token(SearchTokenHash(SearchToken::Prefix3, word.substr(0, 3)));
                if (word.size() >= 6) token(SearchTokenHash(SearchToken::Prefix6, word.substr(0, 6)));
            } else if (kind == SearchClass::Ideograph) {
                for (std::size_t k = i; k < end; ++k) {
                    token(SearchTokenHash(SearchToken::Ideograph, folded.substr(k, 1)));
                    if (k + 1 < end) token(SearchTokenHash(SearchToken::Pair, folded.substr(k, 2)));
                }
            }
            i = end;
        }
    }

private:
    void Fold(std::u32string_view text);

    std::u32string m_folded;
};
