/*
 * Folds a whole text into m_folded, joining a character to the one before it where the two
 * compose.
 */
#include "html/search_tokens.h"

void CSearchTokenizer::Fold(std::u32string_view text)
{
    m_folded.clear();
    for (const char32_t c : text) {
        const char32_t folded = SearchFold(c);
        const char32_t composed = m_folded.empty() ? 0 : ComposeVoiced(m_folded.back(), folded);
        if (composed != 0) m_folded.back() = composed;
        else m_folded += folded;
    }
}
