#include "convert/escape.h"

void ReplaceAll(COutlineItem& item, const CString& pattern, const CString& replacement)
{
    // The pattern is one byte that is never the trail byte of a double-byte character, so a plain byte search finds
    // exactly its characters. The result is built in one pass and the replacement is never searched again.
    const std::string& text = item.m_strText.str();
    const char ch = pattern[0];
    std::size_t p = text.find(ch);
    if (p == std::string::npos) return;
    std::string result;
    result.reserve(text.size() + text.size() / 8);
    std::size_t from = 0;
    for (; p != std::string::npos; p = text.find(ch, from)) {
        result.append(text, from, p - from);
        result += replacement.str();
        from = p + 1;
    }
    result.append(text, from, std::string::npos);
    item.m_strText = CString(std::move(result));
}

void EscapeText(COutline& outline)
{
    if (outline.m_bEscaped) return;
    for (const auto& item : outline.m_items) {
        if (item->m_nKind != ITEM_TEXT && item->m_nKind != ITEM_HEADING) continue;
        // The ampersand goes first, so that the entities written next are not escaped again.
        ReplaceAll(*item, "&", "&amp;");
        ReplaceAll(*item, "\"", "&quot;");
        ReplaceAll(*item, "<", "&lt;");
        ReplaceAll(*item, ">", "&gt;");
    }
}

void BreakLines(COutline& outline)
{
    if (outline.m_bEscaped) return;
    for (const auto& item : outline.m_items) {
        if (item->m_nKind == ITEM_TEXT) ReplaceAll(*item, "\n", "<br>\n");
    }
}

void MarkParagraphs(COutline& outline)
{
    if (outline.m_bEscaped) return;
    for (auto x = outline.m_items.begin(); x != outline.m_items.end(); ++x) {
        const auto y = std::next(x);
        if (y == outline.m_items.end()) break;
        if ((*x)->m_nKind == ITEM_HEADING && (*y)->m_nKind != ITEM_HEADING)
            (*y)->m_strText.str().insert(0, "<p>\n");
    }
    for (auto y = outline.m_items.rbegin(); y != outline.m_items.rend(); ++y) {
        const auto x = std::next(y);
        if (x == outline.m_items.rend()) break;
        if ((*y)->m_nKind == ITEM_HEADING && (*x)->m_nKind != ITEM_HEADING) (*x)->m_strText += "</p>\n";
    }
    if (!outline.m_items.empty() && outline.m_items.back()->m_nKind != ITEM_HEADING)
        outline.m_items.back()->m_strText += "</p>\n";
}
