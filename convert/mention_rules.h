#pragma once

#include "outline/mbcs.h"

#include <cstddef>
#include <string_view>

// Decides whether an occurrence of a heading's text in a text item is a mention that may become a link. It must
// begin and end on character boundaries, and neither its start nor its end may lie strictly inside markup: in an
// escaped text item every "&" begins an entity that runs through the next ";" and every "<" a mark that runs
// through the next ">", so a heading "br", "p" or "amp" never cuts "<br>\n" or "&amp;" apart. Queries must come in
// order of non-decreasing start; each check is then linear in the text overall.
class CMentionRules {
public:
    CMentionRules(CodePage cp, std::string_view text) : m_text(text), m_starts(cp, text), m_ends(cp, text),
        m_startMarkup(text), m_endMarkup(text)
    {
    }

    bool IsMention(std::size_t begin, std::size_t end)
    {
        return m_starts.IsBoundary(begin) && !m_startMarkup.IsInside(begin) && m_ends.IsBoundary(end) &&
               !m_endMarkup.IsInside(end);
    }

private:
    // Answers "does position i lie strictly inside an entity or mark?" for non-decreasing i.
    class MarkupCursor {
    public:
        explicit MarkupCursor(std::string_view text) : m_text(text) { m_next = m_text.find_first_of("&<"); }
        bool IsInside(std::size_t i)
        {
            while (m_next != std::string_view::npos && m_next < i) {
                m_begin = m_next;
                const std::size_t close = m_text.find(m_text[m_begin] == '&' ? ';' : '>', m_begin + 1);
                m_last = close == std::string_view::npos ? m_text.size() : close;
                m_next = close == std::string_view::npos ? std::string_view::npos
                                                         : m_text.find_first_of("&<", close + 1);
            }
            return m_begin != std::string_view::npos && m_begin < i && i <= m_last;
        }

    private:
        std::string_view m_text;
        std::size_t m_next = std::string_view::npos;
        std::size_t m_begin = std::string_view::npos;
        std::size_t m_last = 0;
    };

    std::string_view m_text;
    BoundaryCursor m_starts;
    BoundaryCursor m_ends;
    MarkupCursor m_startMarkup;
    MarkupCursor m_endMarkup;
};
