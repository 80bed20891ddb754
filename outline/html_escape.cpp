/*
 * Escapes text through a table built without line breaks, and recognises the same four entities in
 * escaped text.
 */
#include "outline/html_escape.h"

namespace quillmere {

namespace {
constexpr CHtmlEscaper kEntitiesOnly(true, false);
} // namespace

void AppendHtmlEscaped(std::string& out, std::string_view text)
{
    kEntitiesOnly.Append(out, text);
}

CEntityAt EntityAt(std::string_view text, std::size_t at)
{
    // The bounds check comes first because text[at] needs a valid index.
    if (at >= text.size() || text[at] != '&') return {};
    for (const CHtmlEntity& e : kHtmlEntities) {
        if (text.compare(at, e.entity.size(), e.entity) == 0) return {e.entity.size(), e.character};
    }
    return {};
}

} // namespace quillmere
