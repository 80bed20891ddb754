#include "html/modern_text.h"

namespace quillmere {

namespace {

constexpr std::string_view kOpenCode = "<span class=\"qm-pre\">";
constexpr std::string_view kCloseCode = "</span>";

} // namespace

void CModernTextLayout::Scan(std::string& out, std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') {
            EndLine(out);
            ++i;
        } else if (c == '<') {
            // Markup is no text of the line: in a text item every "<" opens a mark of the passes, in an element a
            // tag, which may be such a mark.
            const std::size_t close = text.find('>', i);
            const std::size_t end = close == std::string_view::npos ? text.size() : close + 1;
            const std::string_view tag = text.substr(i, end - i);
            m_element = m_element || (tag != "<br>" && tag != "<p>" && tag != "</p>");
            m_line += tag;
            i = end;
        } else if (!m_content) {
            // Before the line's text: its indent.
            m_line += c;
            if (c == ' ') {
                m_indent = m_indent < 0 ? 1 : m_indent + 1;
            } else {
                m_tab = m_tab || c == '\t';
                if (m_indent < 0) m_indent = 0;
                m_content = true;
            }
            ++i;
        } else {
            // The rest of the line's text up to markup or its end goes at once.
            std::size_t end = i;
            while (end < text.size() && text[end] != '\n' && text[end] != '<') {
                m_tab = m_tab || text[end] == '\t';
                ++end;
            }
            m_line.append(text, i, end - i);
            i = end;
        }
    }
}

void CModernTextLayout::EndLine(std::string& out)
{
    const bool code = m_content && !m_element && (m_indent >= 2 || m_tab);
    if (code != m_code) out += code ? kOpenCode : kCloseCode;
    m_code = code;
    out += m_line;
    // The line end after "<br>" or "<p>" goes; the one after "</p>" stays, outside the paragraph.
    const std::string_view line = m_line;
    if (!line.ends_with("<br>") && !line.ends_with("<p>")) out += '\n';
    Reset();
}

void CModernTextLayout::Reset()
{
    m_line.clear();
    m_indent = -1;
    m_tab = false;
    m_content = false;
    m_element = false;
}

void CModernTextLayout::Finish(std::string& out)
{
    if (m_code) out += kCloseCode;
    m_code = false;
    out += m_line;
    Reset();
}

} // namespace quillmere
