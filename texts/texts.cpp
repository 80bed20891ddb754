/*
 * Finds English by a linear scan of a table fixed at compile time; a Japanese interface never
 * reaches the table.
 */
#include "texts/texts.h"

namespace {

struct CTranslation {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

// Made from translations/quillmere_en.ts by make_catalogue.
constexpr CTranslation kEnglish[] = {
#include "english_texts.inc"
};

} // namespace

std::string CTexts::Text(std::string_view context, std::string_view source) const
{
    if (m_language == UiLanguage::Japanese) return std::string(source);
    // Context and source must both match; the first such entry wins.
    for (const CTranslation& entry : kEnglish)
        if (entry.context == context && entry.source == source) return std::string(entry.translation);
    return std::string(source);
}
