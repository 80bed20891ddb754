#include "outline/outline_converter.h"

void COutlineConverter::ReplaceAll(COutlineItem& item, const CString& pattern, const CString& replacement)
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

void COutlineConverter::EscapeText()
{
    if (m_bConverted) return;
    for (const auto& item : m_items) {
        if (item->m_nKind != ITEM_TEXT && item->m_nKind != ITEM_HEADING) continue;
        // The ampersand goes first, so that the entities written next are not escaped again.
        ReplaceAll(*item, "&", "&amp;");
        ReplaceAll(*item, "\"", "&quot;");
        ReplaceAll(*item, "<", "&lt;");
        ReplaceAll(*item, ">", "&gt;");
    }
}

void COutlineConverter::BreakLines()
{
    if (m_bConverted) return;
    for (const auto& item : m_items) {
        if (item->m_nKind == ITEM_TEXT) ReplaceAll(*item, "\n", "<br>\n");
    }
}

void COutlineConverter::MarkParagraphs()
{
    if (m_bConverted) return;
    for (auto x = m_items.begin(); x != m_items.end(); ++x) {
        const auto y = std::next(x);
        if (y == m_items.end()) break;
        if ((*x)->m_nKind == ITEM_HEADING && (*y)->m_nKind != ITEM_HEADING)
            (*y)->m_strText.str().insert(0, "<p>\n");
    }
    for (auto y = m_items.rbegin(); y != m_items.rend(); ++y) {
        const auto x = std::next(y);
        if (x == m_items.rend()) break;
        if ((*y)->m_nKind == ITEM_HEADING && (*x)->m_nKind != ITEM_HEADING) (*x)->m_strText += "</p>\n";
    }
    if (!m_items.empty() && m_items.back()->m_nKind != ITEM_HEADING) m_items.back()->m_strText += "</p>\n";
}
