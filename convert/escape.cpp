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
    // A run of body items between two headings opens with "<p>\n" and closes with "</p>\n". Each item's text is
    // rebuilt once at its exact size, so that a body does not keep twice the memory it needs.
    bool afterHeading = false;
    for (auto x = outline.m_items.begin(); x != outline.m_items.end(); ++x) {
        COutlineItem& item = **x;
        const bool heading = item.m_nKind == ITEM_HEADING;
        const bool opens = !heading && afterHeading;
        afterHeading = heading;
        if (heading) continue;
        const auto y = std::next(x);
        const bool closes = y == outline.m_items.end() || (*y)->m_nKind == ITEM_HEADING;
        if (!opens && !closes) continue;
        const std::string& text = item.m_strText.str();
        std::string marked;
        marked.reserve(text.size() + (opens ? 4 : 0) + (closes ? 5 : 0));
        if (opens) marked += "<p>\n";
        marked += text;
        if (closes) marked += "</p>\n";
        item.m_strText = CString(std::move(marked));
    }
}
