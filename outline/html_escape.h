#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quillmere {

// Escaping for HTML, the one table of it and the only code that writes or reads its entities: "&", "\"", "<" and
// ">" become "&amp;", "&quot;", "&lt;" and "&gt;". None of the four is ever the trail byte of a double-byte
// character, and neither is a line end, so every escaping and unescaping works on bytes alone.

struct CHtmlEntity {
    char character;
    std::string_view entity;
};
inline constexpr std::array<CHtmlEntity, 4> kHtmlEntities{
    {{'&', "&amp;"}, {'"', "&quot;"}, {'<', "&lt;"}, {'>', "&gt;"}}};

// Rewrites the bytes of a text by a table: with entities, the four characters as their entities; with lineBreaks,
// every line end as "<br>\n", which keeps a body's line breaks in a page. Every other byte stays as it stands.
class CHtmlEscaper {
public:
    constexpr CHtmlEscaper(bool entities, bool lineBreaks)
    {
        if (entities) {
            for (const CHtmlEntity& e : kHtmlEntities) Set(e.character, e.entity);
        }
        if (lineBreaks) Set('\n', "<br>\n");
    }

    // The index of the first byte that is rewritten, or text.size() when none is.
    std::size_t FirstRewritten(std::string_view text) const
    {
        std::size_t i = 0;
        while (i < text.size() && m_code[Byte(text[i])] == 0) ++i;
        return i;
    }
    // The size text has once rewritten.
    std::size_t RewrittenSize(std::string_view text) const
    {
        std::size_t size = text.size();
        for (const char c : text)
            if (m_code[Byte(c)] != 0) size += m_replacement[m_code[Byte(c)]].size() - 1;
        return size;
    }
    void Append(std::string& out, std::string_view text) const
    {
        std::size_t i = FirstRewritten(text);
        std::size_t from = 0;
        while (i < text.size()) {
            out.append(text, from, i - from);
            out += m_replacement[m_code[Byte(text[i])]];
            from = ++i;
            while (i < text.size() && m_code[Byte(text[i])] == 0) ++i;
        }
        out.append(text, from, std::string_view::npos);
    }

private:
    static constexpr unsigned char Byte(char c) { return static_cast<unsigned char>(c); }
    constexpr void Set(char c, std::string_view replacement)
    {
        m_replacement[++m_used] = replacement;
        m_code[Byte(c)] = m_used;
    }

    std::array<unsigned char, 256> m_code{}; // per byte: 0 when kept, else the number of its replacement
    std::array<std::string_view, kHtmlEntities.size() + 2> m_replacement{};
    unsigned char m_used = 0;
};

// Appends text escaped for HTML: the four characters as their entities.
void AppendHtmlEscaped(std::string& out, std::string_view text);

// The entity of escaping that begins at byte at of text: its length, 0 when none begins there, and the character
// it stands for.
struct CEntityAt {
    std::size_t length = 0;
    char character = 0;
};
CEntityAt EntityAt(std::string_view text, std::size_t at);

} // namespace quillmere
