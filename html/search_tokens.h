#pragma once

#include "html/search_fold.h"

#include <string>
#include <string_view>

// Cuts text into the tokens that the search index keys on, folded (SearchFold, ComposeVoiced): each run of letters
// is one word, cut to kLongestSearchWord characters; in each run of ideographs every two characters in a row are a
// token, and its last character is one too, so that every character of the run begins a token.
class CSearchTokenizer {
public:
    // Calls token(std::u32string_view folded) for every token of text in order.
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
                token(folded.substr(i, std::min(end - i, kLongestSearchWord)));
            } else if (kind == SearchClass::Ideograph) {
                for (std::size_t k = i; k + 1 < end; ++k) token(folded.substr(k, 2));
                token(folded.substr(end - 1, 1));
            }
            i = end;
        }
    }

private:
    void Fold(std::u32string_view text);

    std::u32string m_folded;
};
