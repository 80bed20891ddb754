#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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
        // The slots of the bytes not rewritten repeat the first one, so that a search compares with all five.
        for (std::size_t i = m_used; i < m_bytes.size(); ++i) m_bytes[i] = m_bytes[0];
    }

    // The index of the first byte at or after from that is rewritten, or text.size() when none is.
    std::size_t NextRewritten(std::string_view text, std::size_t from) const { return CScan(*this).Next(text, from); }
    std::size_t FirstRewritten(std::string_view text) const { return NextRewritten(text, 0); }
    // The size text has once rewritten.
    std::size_t RewrittenSize(std::string_view text) const
    {
        const CScan scan(*this);
        std::size_t size = text.size();
        for (std::size_t i = scan.Next(text, 0); i < text.size(); i = scan.Next(text, i + 1))
            size += m_replacement[m_code[Byte(text[i])]].size() - 1;
        return size;
    }
    void Append(std::string& out, std::string_view text) const
    {
        const CScan scan(*this);
        std::size_t from = 0;
        for (std::size_t i = scan.Next(text, 0); i < text.size(); i = scan.Next(text, from)) {
            out.append(text, from, i - from);
            out += m_replacement[m_code[Byte(text[i])]];
            from = i + 1;
        }
        out.append(text, from, std::string_view::npos);
    }

private:
    static constexpr unsigned char Byte(char c) { return static_cast<unsigned char>(c); }
    constexpr void Set(char c, std::string_view replacement)
    {
        m_bytes[m_used] = Byte(c);
        m_replacement[++m_used] = replacement;
        m_code[Byte(c)] = m_used;
    }

    // Texts are searched 16 bytes at a time, as vectors of the compiler's (SSE2 on x86-64, NEON on ARM): most of a
    // text is rewritten nowhere, and a byte at a time through the table would cost several times as much. A scan
    // holds each byte rewritten in every lane of a vector, made once per text rather than once per byte found.
    static constexpr std::size_t kVectorBytes = 16;
    using Vector = unsigned char __attribute__((vector_size(kVectorBytes)));
    class CScan {
    public:
        explicit CScan(const CHtmlEscaper& escaper) : m_escaper(escaper)
        {
            for (std::size_t k = 0; k < m_bytes.size(); ++k) m_bytes[k] = Vector{} + escaper.m_bytes[k];
        }
        std::size_t Next(std::string_view text, std::size_t from) const
        {
            if (m_escaper.m_used == 0) return text.size();
            std::size_t i = from;
            if constexpr (std::endian::native == std::endian::little) {
                for (; i + kVectorBytes <= text.size(); i += kVectorBytes) {
                    const std::size_t found = FirstMatchIn(text.data() + i);
                    if (found < kVectorBytes) return i + found;
                }
            }
            while (i < text.size() && m_escaper.m_code[Byte(text[i])] == 0) ++i;
            return i;
        }

    private:
        // The place of the first byte of the 16 at bytes that is rewritten, or 16 when none is.
        std::size_t FirstMatchIn(const char* bytes) const
        {
            Vector v;
            std::memcpy(&v, bytes, sizeof v);
            const auto hit = (v == m_bytes[0]) | (v == m_bytes[1]) | (v == m_bytes[2]) | (v == m_bytes[3]) |
                             (v == m_bytes[4]);
            // Each byte of hit is 0 or all ones; the first byte is the lowest of the first half.
            std::uint64_t half[2];
            std::memcpy(half, &hit, sizeof half);
            if (half[0] != 0) return static_cast<std::size_t>(std::countr_zero(half[0])) / 8;
            if (half[1] != 0) return 8 + static_cast<std::size_t>(std::countr_zero(half[1])) / 8;
            return kVectorBytes;
        }

        const CHtmlEscaper& m_escaper;
        std::array<Vector, kHtmlEntities.size() + 1> m_bytes;
    };

    std::array<unsigned char, 256> m_code{}; // per byte: 0 when kept, else the number of its replacement
    std::array<std::string_view, kHtmlEntities.size() + 2> m_replacement{};
    std::array<unsigned char, kHtmlEntities.size() + 1> m_bytes{}; // the bytes rewritten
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
