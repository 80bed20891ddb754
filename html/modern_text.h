#pragma once

#include "outline/text_link.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace quillmere {

// The body text of a page of the modern layout, laid out so that it keeps its runs of spaces and tabs and its line
// ends (white-space: pre-wrap). The line end that follows a paragraph's opening "<p>" or a line break "<br>" is
// left out, as the mark breaks the line already; and every run of lines that are indented by two spaces or more or
// hold a tab, and hold no element but those marks, is wrapped in <span class="qm-pre">, which the style sets in a
// monospace font that scrolls sideways instead of wrapping. The text and the elements passed through are read as
// one stream of bytes: a later export cuts the passes' own marks, even whole paragraphs, out as elements, and the
// page must come out the same. A line is held until its end is seen. One layout per page, fed its items in order.
class CModernTextLayout {
public:
    // A text item, each of its links written by appendLink(out, link, bytes of the link).
    template <typename AppendLink>
    void Text(std::string& out, std::string_view text, std::span<const CTextLink> links, AppendLink appendLink)
    {
        std::size_t from = 0;
        for (const CTextLink& link : links) {
            Scan(out, text.substr(from, link.begin - from));
            appendLink(m_line, link, text.substr(link.begin, link.length));
            m_content = true;
            m_indent = m_indent < 0 ? 0 : m_indent;
            from = link.end();
        }
        Scan(out, text.substr(from));
    }
    // An element passed through.
    void Element(std::string& out, std::string_view tag) { Scan(out, tag); }
    // Writes what is held, before a heading and at the end of the page.
    void Finish(std::string& out);

private:
    void Scan(std::string& out, std::string_view text);
    void EndLine(std::string& out);
    void Reset();

    std::string m_line;    // the output of the line so far
    int m_indent = -1;     // the spaces the line's text begins with, -1 while it has shown none of its text
    bool m_tab = false;    // the line's text holds a tab
    bool m_content = false; // the line holds text besides marks
    bool m_element = false; // the line holds an element other than the passes' marks
    bool m_code = false;   // a span of code lines is open
};

} // namespace quillmere
